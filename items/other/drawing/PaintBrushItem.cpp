/*
 * Passes the touches of a dragged brush on to one board as a stroke, after the base item has
 * handled the drag. The board is looked up until one is hit, then kept in targetBoard until the
 * finger lifts.
 */
#include "items/other/drawing/PaintBrushItem.hpp"

#include "items/framework/TouchEventData.hpp"
#include "items/other/drawing/PaintBoardItem.hpp"

namespace {
Color32 ColorOf(const BaseItem& item) {
    const ItemData* row = item.itemData();
    return row ? row->color : Color32{};
}
}  // namespace

void PaintBrushItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    CheckPaintBoard(touchEventData);
}

void PaintBrushItem::TouchMove(TouchEventData& touchEventData) {
    BaseItem::TouchMove(touchEventData);
    CheckPaintBoard(touchEventData);
}

void PaintBrushItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    if (PaintBoardItem* board = targetBoard.get()) board->PaintUp(touchEventData, ColorOf(*this));
    targetBoard.reset();
}

void PaintBrushItem::CheckPaintBoard(TouchEventData& touch) {
    // The stroke stays with its board even when the finger leaves it; the board clamps such points
    // to its edge.
    if (PaintBoardItem* board = targetBoard.get()) {
        board->PaintMove(touch, ColorOf(*this));
        return;
    }
    PaintBoardItem* board = PaintBoardItem::BoardAt(object().world(), touch.curPos, true, hits_);
    if (!board) return;
    // Kept even if the board is busy with another finger and ignores the press; the board then
    // ignores this finger's moves and release too, as the finger ids differ.
    targetBoard = board;
    board->PaintDown(touch, ColorOf(*this));
}
