/*
 * Turns each drag step over a board into a wipe. The board is looked up under the finger, but the
 * wiped area follows the item's position.
 */
#include "items/other/drawing/BoardEraserItem.hpp"

#include "items/framework/TouchEventData.hpp"
#include "items/other/drawing/PaintBoardItem.hpp"

void BoardEraserItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (const host::BoxCollider* box = coll.get()) {
        width = box->size().x;
        height = box->size().y;
    }
}

void BoardEraserItem::TouchMove(TouchEventData& touchEventData) {
    BaseItem::TouchMove(touchEventData);
    if (!coll.get()) return;
    PaintBoardItem* board = PaintBoardItem::BoardAt(object().world(), touchEventData.curPos, false, hits_);
    if (!board) return;
    const host::Vec3 at = object().position();
    // Centred on x but rising from y: at (2, 1), a box of 1 by 0.5 wipes from (1.5, 1) to (2.5,
    // 1.5).
    board->Eraser({at.x - width / 2.0f, at.y}, {at.x + width / 2.0f, at.y + height});
}
