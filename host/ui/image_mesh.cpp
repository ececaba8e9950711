/*
 * Cuts an image quad down to its filled part and sends the pieces to the batch. Straight fills
 * shrink the rectangle and its texture window together, so the picture is revealed and not
 * squeezed. A radial fill becomes a fan of triangles around the centre. In both cases pointAt
 * derives the texture coordinates from the positions.
 */
#include "host/ui/image_mesh.hpp"

#include <algorithm>
#include <array>
#include <numbers>
#include <utility>

namespace host::ui {
namespace {

struct Point {
    Vec2 position;
    Vec2 uv;
};

// Uses the point's fraction across the rectangle; a side of zero length gives fraction 0 and
// avoids the division.
Point pointAt(const ImageQuad& q, Vec2 local) {
    const float fx = q.rect.width != 0.0f ? (local.x - q.rect.x) / q.rect.width : 0.0f;
    const float fy = q.rect.height != 0.0f ? (local.y - q.rect.y) / q.rect.height : 0.0f;
    return {local, {q.uv.x + fx * q.uv.width, q.uv.y + fy * q.uv.height}};
}

// The quad comes in by value, so the corners written here leave the caller's base unchanged for
// the next piece.
void emitQuad(const std::array<Point, 4>& points, const Affine2& toScreen, QuadDraw quad, DrawBatch& batch) {
    for (int i = 0; i < 4; ++i) quad.corners[i] = {toScreen.apply(points[i].position), points[i].uv};
    batch.draw(quad);
}

// Degrees clockwise from straight up where each origin starts.
float originDegrees(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Bottom:
            return 180.0f;
        case FillOrigin::Right:
            return 90.0f;
        case FillOrigin::Top:
            return 0.0f;
        case FillOrigin::Left:
            return 270.0f;
    }
    return 0.0f;
}

float folded(float degrees) {
    return normaliseDegrees(degrees);
}

// The point where a ray from the centre at `degrees` (clockwise from up) leaves the rectangle.
Vec2 edgePoint(const UiRect& r, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    // Sine feeds x and cosine y because the angle runs clockwise from up: 90 degrees gives (1, 0),
    // the right edge.
    const Vec2 dir{std::sin(radians), std::cos(radians)};
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    float t = INFINITY;
    // The nearer crossing wins. A component close to zero is left out, as the ray runs along that
    // pair of edges and the division would blow up.
    if (std::fabs(dir.x) > 1e-6f) t = std::min(t, hw / std::fabs(dir.x));
    if (std::fabs(dir.y) > 1e-6f) t = std::min(t, hh / std::fabs(dir.y));
    const Vec2 c = r.center();
    return {c.x + dir.x * t, c.y + dir.y * t};
}

void drawRadial(const ImageQuad& q, const Image& image, const Affine2& toScreen, const QuadDraw& base,
                DrawBatch& batch) {
    const float sweep = image.fillAmount() * 360.0f;
    const float start = originDegrees(image.fillOrigin());
    const float sign = image.fillClockwise() ? 1.0f : -1.0f;
    const UiRect& r = q.rect;
    const Vec2 corners[4] = {{r.xMax(), r.yMax()}, {r.xMax(), r.y}, {r.x, r.y}, {r.x, r.yMax()}};
    // The swept angle of each corner, measured from the start in the fill's direction.
    struct Stop {
        float along;
        Vec2 point;
    };
    // Room for the start, four corners and the end.
    std::array<Stop, 6> stops{};
    int count = 0;
    stops[count++] = {0.0f, edgePoint(r, start)};
    for (const Vec2& corner : corners) {
        const Vec2 c = r.center();
        const float degrees = std::atan2(corner.x - c.x, corner.y - c.y) * 180.0f / std::numbers::pi_v<float>;
        const float along = folded(sign * (degrees - start));
        // For a square filled 0.25 clockwise from the top, the sweep is 90 and only the top right
        // corner, at 45, lies inside: the stops 0, 45 and 90 give two triangles. The strict bounds
        // drop a corner that falls on the start or the end, which have their own stops.
        if (along > 0.0f && along < sweep) stops[count++] = {along, corner};
    }
    // At most four corners follow the start: an insertion sort in place.
    for (int i = 2; i < count; ++i) {
        for (int j = i; j > 1 && stops[j].along < stops[j - 1].along; --j) std::swap(stops[j], stops[j - 1]);
    }
    stops[count++] = {sweep, edgePoint(r, start + sign * sweep)};
    const Point centre = pointAt(q, r.center());
    for (int i = 0; i + 1 < count; ++i) {
        const Point a = pointAt(q, stops[i].point), b = pointAt(q, stops[i + 1].point);
        // Repeating the last corner folds the quad into the triangle centre, a, b.
        emitQuad({centre, a, b, b}, toScreen, base, batch);
    }
}

}  // namespace

void drawImageMesh(const ImageQuad& quad, const Image& image, const Affine2& toScreen, const QuadDraw& base,
                   DrawBatch& batch) {
    ImageQuad q = quad;
    if (image.type() == ImageType::Filled) {
        const float fill = image.fillAmount();
        if (fill <= 0.0f) return;
        switch (image.fillMethod()) {
            case FillMethod::Horizontal: {
                const bool fromRight = image.fillOrigin() == FillOrigin::Right;
                // Fill 0.25 on a width of 200 cuts 150 and leaves 50; from the right, x also moves
                // by 150 so the right edge stays put.
                const float cut = q.rect.width * (1.0f - fill), cutUv = q.uv.width * (1.0f - fill);
                if (fromRight) {
                    q.rect.x += cut;
                    q.uv.x += cutUv;
                }
                q.rect.width -= cut;
                q.uv.width -= cutUv;
                break;
            }
            case FillMethod::Vertical: {
                const bool fromTop = image.fillOrigin() == FillOrigin::Top;
                const float cut = q.rect.height * (1.0f - fill), cutUv = q.uv.height * (1.0f - fill);
                if (fromTop) {
                    q.rect.y += cut;
                    q.uv.y += cutUv;
                }
                q.rect.height -= cut;
                q.uv.height -= cutUv;
                break;
            }
            case FillMethod::Radial360:
                // A full circle needs no fan; it falls through to the plain quad below.
                if (fill < 1.0f) {
                    drawRadial(q, image, toScreen, base, batch);
                    return;
                }
                break;
        }
    }
    const UiRect& r = q.rect;
    emitQuad({pointAt(q, {r.x, r.y}), pointAt(q, {r.xMax(), r.y}), pointAt(q, {r.xMax(), r.yMax()}),
              pointAt(q, {r.x, r.yMax()})},
             toScreen, base, batch);
}

}  // namespace host::ui
