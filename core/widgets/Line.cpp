/*
 * Copies the world positions of two objects into the ends of a line renderer that onStart looks up
 * and gives its width.
 */
#include "core/widgets/Line.hpp"

void Line::onStart() {
    lineRenderer = getComponent<host::LineRenderer>();
    if (!lineRenderer) return;
    lineRenderer->setStartWidth(WIDTH);
    lineRenderer->setEndWidth(WIDTH);
}

void Line::onFrame() {
    host::LineRenderer* line = lineRenderer.get();
    host::Transform* from = point1.get();
    host::Transform* to = point2.get();
    // While an end is missing, the line keeps the positions it was last given.
    if (!line || !from || !to) return;
    line->setPosition(0, from->position());
    line->setPosition(1, to->position());
}
