// Picking a brush: it lifts, every other brush goes down, and the drawing board paints in its colour.
#include <vector>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/PlaceItemSeams.hpp"
#include "scene/Scene.hpp"

void Scene::ChangeBrush(const std::string& id) {
    // No brush with that id leaves the board transparent.
    Color32 color{0, 0, 0, 0};
    std::vector<BaseItem*> brushes;
    GetItemsByScriptType(ItemScriptTypeConst::BRUSH, brushes);
    for (BaseItem* item : brushes) {
        auto* brush = dynamic_cast<IBrushItem*>(item);
        if (!brush) continue;
        const bool picked = item->ConfigId() == id;
        brush->SetBrushUp(picked);
        if (picked) color = brush->PaintColor();
    }
    if (auto* board = dynamic_cast<IPaintBoardItem*>(GetItemByScriptType(ItemScriptTypeConst::PAINT_BOARD))) {
        board->SetPaintColor(color);
    }
}
