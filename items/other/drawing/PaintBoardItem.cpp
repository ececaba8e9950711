/*
 * Turns touches into pixels of a byte buffer and the buffer into a texture. A world point goes
 * through ToPixel to clamped pixel coordinates, Paint chooses between one disc and a line of
 * discs, and SetPixel writes the bytes. Drawing only marks the buffer as changed; the upload waits
 * for AfterFrameStep. Init has to run first, because it sets the texture size, the scale and the
 * buffer length on which the index arithmetic rests. Fingers and brushes share one stroke state
 * (clrFingerId, oldUV, curUV), so a board follows one stroke at a time.
 */
#include "items/other/drawing/PaintBoardItem.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "core/base/Trace.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/save/Compressor.hpp"
#include "core/save/JsonValue.hpp"
#include "host/physics/physics_world.hpp"
#include "host/render/sprite.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/other/drawing/PaintColorKeys.hpp"
#include "items/place/camera/ImageDataItem.hpp"

namespace {
// Used both for the board's world size and for the sprite made in UpdateTexture; the two must
// agree, or paint would appear beside the finger.
constexpr float kPixelsPerUnit = 100.0f;
// The alpha of 0 has no effect, since SetPixel copies only red, green and blue.
constexpr Color32 kWhite{255, 255, 255, 0};

// Truncation towards 0 that stays defined for any float (a far touch, a zero scale).
int Truncate(float value) {
    // Half the int range: 1073741823 becomes 1073741824 as a float and still fits an int, whereas
    // the full maximum would round up to 2147483648 and overflow the cast.
    constexpr float limit = static_cast<float>(std::numeric_limits<int>::max() / 2);
    if (std::isnan(value)) return 0;
    if (value > limit) return static_cast<int>(limit);
    if (value < -limit) return -static_cast<int>(limit);
    return static_cast<int>(value);
}
}  // namespace

void PaintBoardItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    const host::SpriteRenderer* render =
        modelTrans ? modelTrans->getComponent<host::SpriteRenderer>() : nullptr;
    const host::Sprite* sprite = render ? render->sprite().get() : nullptr;
    if (sprite) {
        texWidth = static_cast<int>(sprite->rect().width);
        texHeight = static_cast<int>(sprite->rect().height);
    } else {
        Trace::LogWarning("画板没有图片", &object());
    }
    if (modelTrans) {
        scaleX = modelTrans->localScale().x;
        scaleY = modelTrans->localScale().y;
    }
    // The size in screen pixels, then in units: a texture 400 wide at scale 0.5 gives boardWidth
    // 200 and boardX 2.
    boardWidth = Truncate(scaleX * static_cast<float>(texWidth));
    boardHeight = Truncate(scaleY * static_cast<float>(texHeight));
    boardX = static_cast<float>(boardWidth) / kPixelsPerUnit;
    boardY = static_cast<float>(boardHeight) / kPixelsPerUnit;
    if (archiveData) paintColor = archiveData->color;

    const std::string text = archiveData ? archiveData->pixels : std::string();
    if (!text.empty()) {
        host::Result<Bytes> decoded = Compressor::UncompressToBytes(text);
        if (!decoded) {
            Trace::LogError("画板像素无法解压：" + decoded.error(), &object());
        } else if (!ImageDataItem::FitsSize(decoded.value(), texWidth, texHeight)) {
            Trace::LogError("画板像素与尺寸不符：" + std::to_string(decoded.value().size()) + " " +
                                std::to_string(texWidth) + "x" + std::to_string(texHeight),
                            &object());
        } else {
            pixels = std::move(decoded).value();
            // A restored picture is uploaded at once. A blank board uploads nothing here, so the
            // model's own drawing stays until the first change.
            textureNeedsUpdate = true;
            UpdateTexture();
            return;
        }
    }
    // Reached without a saved picture and after a rejected one: three bytes of 255 make each pixel
    // white. With no sprite the size is 0 and the buffer empty, and SetPixel then turns down every
    // point.
    pixels.assign(static_cast<std::size_t>(texWidth) * static_cast<std::size_t>(texHeight) * 3u, 255);
}

void PaintBoardItem::AfterFrameStep() {
    UpdateTexture();
}

void PaintBoardItem::UpdateTexture() {
    if (!textureNeedsUpdate) return;
    // Cleared before the upload is tried, so a failing upload is logged once per change and not on
    // every frame.
    textureNeedsUpdate = false;
    if (texWidth <= 0 || texHeight <= 0) return;
    // From the second upload on only the bytes are replaced; the sprite already refers to this
    // texture.
    if (texture) {
        if (host::Status s =
                texture->setPixelsRgb24(texWidth, texHeight, pixels, host::RowOrder::BottomFirst);
            !s)
            Trace::LogError("画板像素与尺寸不符：" + s.error(), &object());
        return;
    }
    // The board's own texture, in place of the drawing it shares with every board of its kind.
    host::Result<std::shared_ptr<host::Texture>> made =
        host::Texture::fromRgb24(texWidth, texHeight, pixels, host::RowOrder::BottomFirst, "paint_board");
    if (!made) {
        Trace::LogError("画板像素与尺寸不符：" + made.error(), &object());
        return;
    }
    texture = std::move(made).value();
    // The sprite covers the whole texture with its pivot in the middle, which is why ToPixel adds
    // half the board's size.
    host::Result<std::shared_ptr<host::Sprite>> sprite = host::Sprite::create(
        texture, {0.0f, 0.0f, static_cast<float>(texWidth), static_cast<float>(texHeight)}, {0.5f, 0.5f},
        kPixelsPerUnit, "paint_board");
    host::Transform* modelTrans = model.get();
    host::SpriteRenderer* render = modelTrans ? modelTrans->getComponent<host::SpriteRenderer>() : nullptr;
    if (render && sprite) render->setSprite(sprite.value());
}

void PaintBoardItem::TouchDown(TouchEventData& touchEventData) {
    PaintDown(touchEventData, paintColor);
}

void PaintBoardItem::TouchMove(TouchEventData& touchEventData) {
    PaintMove(touchEventData, paintColor);
}

void PaintBoardItem::TouchUp(TouchEventData& touchEventData) {
    PaintUp(touchEventData, paintColor);
}

void PaintBoardItem::PaintDown(TouchEventData& touch, Color32 color) {
    if (clrFingerId >= 0) return;
    clrFingerId = touch.fingerId;
    curUV = ToPixel(touch.curPos);
    // Both ends are the same point, so the distance is 0 and a mere tap leaves one disc.
    oldUV = curUV;
    Paint(oldUV, curUV, color);
}

void PaintBoardItem::PaintMove(TouchEventData& touch, Color32 color) {
    if (touch.fingerId != clrFingerId) return;
    Paint(touch, color);
}

void PaintBoardItem::PaintUp(TouchEventData& touch, Color32 color) {
    if (touch.fingerId != clrFingerId) return;
    // Frees the board for the next finger. The last piece up to the release point is still
    // painted, as Paint does not look at clrFingerId.
    clrFingerId = -1;
    Paint(touch, color);
}

void PaintBoardItem::Paint(TouchEventData& touch, Color32 color) {
    // The previous end becomes the new start, so successive moves join into one unbroken stroke.
    oldUV = curUV;
    curUV = ToPixel(touch.curPos);
    Paint(oldUV, curUV, color);
}

void PaintBoardItem::Paint(host::Vec2 startPoint, host::Vec2 endPoint, Color32 color) {
    const float ddx = endPoint.x - startPoint.x;
    const float ddy = endPoint.y - startPoint.y;
    // Up to one radius apart, the new disc overlaps the previous one and is enough; a longer move
    // would leave gaps and needs the line.
    if (std::sqrt(ddx * ddx + ddy * ddy) > static_cast<float>(brushSize)) {
        DrawLine(startPoint, endPoint, color);
    } else {
        DrawCircle(static_cast<int>(endPoint.x), static_cast<int>(endPoint.y), color);
    }
    textureNeedsUpdate = true;
}

void PaintBoardItem::Eraser(host::Vec2 start, host::Vec2 end) {
    // ToPixel may return texWidth or texHeight, and DrawRect leaves out its end, so a rectangle
    // reaching past the edge still wipes the last column and row. Corners given in the wrong order
    // wipe nothing.
    DrawRect(ToPixel(start), ToPixel(end), kWhite);
    textureNeedsUpdate = true;
}

void PaintBoardItem::DrawRect(host::Vec2 start, host::Vec2 end, Color32 color) {
    x0 = static_cast<int>(start.x);
    y0 = static_cast<int>(start.y);
    x1 = static_cast<int>(end.x);
    y1 = static_cast<int>(end.y);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) SetPixel(x, y, color);
    }
}

void PaintBoardItem::DrawLine(host::Vec2 start, host::Vec2 end, Color32 color) {
    x0 = static_cast<int>(start.x);
    y0 = static_cast<int>(start.y);
    x1 = static_cast<int>(end.x);
    y1 = static_cast<int>(end.y);
    dx = std::abs(x1 - x0);
    dy = std::abs(y1 - y0);
    sx = x0 < x1 ? 1 : -1;
    sy = y0 < y1 ? 1 : -1;
    err = dx - dy;
    // With brushSize 5 this is 2, so each third point gets a disc. A line from (0,0) to (10,0)
    // puts discs at x 2, 5 and 8; the last one reaches x 12 and so covers the end.
    minDistance = brushSize / 2;
    pixelCount = 0;
    loopDraw = true;
    while (loopDraw) {
        pixelCount += 1;
        if (pixelCount > minDistance) {
            pixelCount = 0;
            DrawCircle(x0, y0, color);
        }
        // Tested before the step, so the end point is still counted. The step below may move x0
        // and y0 once more, which does no harm: DrawLine and DrawRect set them afresh.
        if (x0 == x1 && y0 == y1) loopDraw = false;
        // Both tests below use this one value, although the first may change err; that lets a
        // single pass step in x and y together on a diagonal.
        e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x0 += sx;
        }
        if (e2 < dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void PaintBoardItem::DrawCircle(int x, int y, Color32 color) {
    rr = brushSize;
    r2 = rr * rr;
    area = 4 * r2;
    // Walks the square around the centre with one counter. With radius 5, i = 37 gives tx = 2 and
    // ty = -2, and 8 < 25 is painted. The strict comparison leaves out the offset -5, so the disc
    // is symmetric, from -4 to 4. A radius of 0 makes area 0, and the division by 2 * rr is never
    // reached.
    for (int i = 0; i < area; ++i) {
        tx = (i % (2 * rr)) - rr;
        ty = (i / (2 * rr)) - rr;
        if (tx * tx + ty * ty < r2) SetPixel(x + tx, y + ty, color);
    }
}

void PaintBoardItem::SetPixel(int x, int y, Color32 color) {
    // Needed because discs stick out over the edge and ToPixel can return one past the last
    // column; x = texWidth would otherwise colour the first pixel of the next row.
    if (x < 0 || x >= texWidth || y < 0 || y >= texHeight) return;
    // Three bytes a pixel, row after row: in a texture 400 wide, (10, 2) starts at byte (2 * 400 +
    // 10) * 3 = 2430.
    pixel = (y * texWidth + x) * 3;
    pixels[static_cast<std::size_t>(pixel)] = color.r;
    pixels[static_cast<std::size_t>(pixel) + 1] = color.g;
    pixels[static_cast<std::size_t>(pixel) + 2] = color.b;
}

int PaintBoardItem::CheckPixelX(int x) const {
    return x < 0 ? 0 : (x > texWidth ? texWidth : x);
}

int PaintBoardItem::CheckPixelY(int y) const {
    return y < 0 ? 0 : (y > texHeight ? texHeight : y);
}

host::Vec2 PaintBoardItem::ToPixel(host::Vec2 world) const {
    const host::Transform* modelTrans = model.get();
    const host::Vec3 at = modelTrans ? modelTrans->position() : host::Vec3{};
    // Shifts the origin from the model's centre to the lower-left corner, then converts units to
    // pixels. With boardX 2 and scale 0.5, a touch on the centre gives 1 * 100 / 0.5 = 200, the
    // middle of 400 columns. A scale of 0 yields infinity or NaN, which Truncate makes fit for
    // clamping.
    const int u = CheckPixelX(Truncate((world.x - at.x + boardX * 0.5f) * kPixelsPerUnit / scaleX));
    const int v = CheckPixelY(Truncate((world.y - at.y + boardY * 0.5f) * kPixelsPerUnit / scaleY));
    return {static_cast<float>(u), static_cast<float>(v)};
}

PaintBoardItem* PaintBoardItem::BoardAt(host::World& world, host::Vec2 point, bool last,
                                        std::vector<host::PhysicsHit>& hits) {
    host::PhysicsWorld* physics = host::PhysicsWorld::of(world);
    if (!physics) return nullptr;
    physics->pointQueryAll(point, LayerConst::ITEM, hits);
    PaintBoardItem* found = nullptr;
    for (const host::PhysicsHit& hit : hits) {
        const host::Object* parent = hit.parent.get();
        auto* item = parent ? parent->getComponent<BaseItem>() : nullptr;
        auto* board = item && item->ScriptType() == ItemScriptTypeConst::PAINT_BOARD
                          ? dynamic_cast<PaintBoardItem*>(item)
                          : nullptr;
        if (!board) continue;
        found = board;
        // With last set, the loop runs on and each later board replaces the one found before.
        if (!last) break;
    }
    return found;
}

void PaintBoardItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    if (!pixels.empty()) obj.Set(AttributeName::PIXELS, JsonValue(Compressor::CompressToString(pixels)));
    PackPaintColor(obj, paintColor);
}
