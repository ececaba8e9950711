#pragma once
// A drawing board: a finger paints on it in the board's colour, a paint brush in its own, an eraser wipes
// it white. The picture is a buffer of red, green and blue bytes, bottom row first, shown on a texture the
// board owns (so two boards never paint on each other) and kept in the record, gzip-compressed as Base64
// text ("61"); the finger's colour is kept in "30" to "32".
#include <cstdint>
#include <memory>
#include <vector>

#include "core/config/Color32.hpp"
#include "host/core/math.hpp"
#include "host/physics/physics_hit.hpp"
#include "host/render/texture.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/PlaceItemSeams.hpp"

class PaintBoardItem : public BaseItem, public IPaintBoardItem {
  public:
    using Bytes = std::vector<std::uint8_t>;

    // Made at the first upload; until then the model shows its own drawing.
    std::shared_ptr<host::Texture> texture;
    int texWidth = 0;
    int texHeight = 0;
    int boardWidth = 0;
    int boardHeight = 0;
    // The disc radius in pixels.
    int brushSize = 5;
    // The board's size in world units, the picture centred on the model.
    float boardX = 0.0f;
    float boardY = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    Bytes pixels;
    bool textureNeedsUpdate = false;
    // The finger that paints now, -1 for none.
    int clrFingerId = -1;
    Color32 paintColor;
    host::Vec2 oldUV;
    host::Vec2 curUV;
    // Work fields of the line.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0, dx = 0, dy = 0, sx = 0, sy = 0, err = 0, minDistance = 0,
        pixelCount = 0, e2 = 0;
    bool loopDraw = false;
    // Work fields of the disc.
    int r2 = 0, area = 0, rr = 0, tx = 0, ty = 0, pixel = 0;

    // A saved picture that does not decode, or whose size is not the board's, is dropped (logged): the
    // board starts white.
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Only uploads the picture: the board runs none of the base item's animations.
    void AfterFrameStep() override;
    // A finger paints; the board is never dragged.
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchMove(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;
    void SetPaintColor(Color32 color) override { paintColor = color; }

    // At most one upload a frame, and only after a change.
    void UpdateTexture();
    // A stroke of one finger; a second finger is ignored while one paints.
    void PaintDown(TouchEventData& touch, Color32 color);
    void PaintMove(TouchEventData& touch, Color32 color);
    void PaintUp(TouchEventData& touch, Color32 color);
    void Paint(TouchEventData& touch, Color32 color);
    void Paint(host::Vec2 startPoint, host::Vec2 endPoint, Color32 color);
    // Wipes the world rectangle from the lower-left to the upper-right corner white.
    void Eraser(host::Vec2 start, host::Vec2 end);
    void DrawRect(host::Vec2 start, host::Vec2 end, Color32 color);
    // Bresenham's line with a disc on every third point.
    void DrawLine(host::Vec2 start, host::Vec2 end, Color32 color);
    void DrawCircle(int x, int y, Color32 color);
    int CheckPixelX(int x) const;
    int CheckPixelY(int y) const;

    // The pixel coordinates of a world point, clamped to the board (one past the last column or row).
    host::Vec2 ToPixel(host::Vec2 world) const;
    // The first or the last board among the items under the world point, or null; hits is the caller's
    // reused buffer.
    static PaintBoardItem* BoardAt(host::World& world, host::Vec2 point, bool last,
                                   std::vector<host::PhysicsHit>& hits);

  private:
    void SetPixel(int x, int y, Color32 color);
};
