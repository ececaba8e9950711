/*
 * Declares a per-frame component that holds handles to the two end transforms and to the line
 * renderer on its own object.
 */
#pragma once
// A thin line between two objects, following them every frame.
#include "host/core/component.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/render/line_renderer.hpp"

class Line final : public host::Copyable<Line> {
  public:
    static constexpr float WIDTH = 0.04f;

    host::Handle<host::Transform> point1;
    host::Handle<host::Transform> point2;

    Line() : Copyable(host::Calls::Frame) {}

  protected:
    void onStart() override;
    void onFrame() override;
    // Passes both ends through the copy map; lineRenderer is left out, as onStart looks it up on
    // the object itself.
    void remapAfterCopy(const host::CopyMap& map) override {
        map.remap(point1);
        map.remap(point2);
    }

  private:
    host::Handle<host::LineRenderer> lineRenderer;
};
