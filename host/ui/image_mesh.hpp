#pragma once
// The quads that draw an image: its rectangle, cut down by a straight or a radial fill.
#include <cmath>

#include "host/core/math.hpp"
#include "host/render/draw_batch.hpp"
#include "host/ui/image.hpp"

namespace host::ui {

struct ImageQuad {
    UiRect rect;  // local units
    UiRect uv;    // texture coordinates of the rectangle (v up)
};

// Sends the image's visible part to the batch; `base` carries texture and colour, corners are mapped
// through `toScreen`.
void drawImageMesh(const ImageQuad& quad, const Image& image, const Affine2& toScreen, const QuadDraw& base,
                   DrawBatch& batch);

}  // namespace host::ui
