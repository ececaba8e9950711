/*
 * Decides what the eye-test screen shows from two pieces of state, the seated character and the
 * list of cards. Each change to either ends in CheckDisplayer, which finds the screen if needed
 * and then switches it off, or sets the chart and switches it on. The chart id is read from the
 * last card's row each time and not stored.
 */
#include "items/medical/eyetest/EyeMachineItem.hpp"

#include <algorithm>
#include <string_view>

#include "core/base/Trace.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ScriptParams.hpp"
#include "items/medical/eyetest/EyeMachineDisplayerItem.hpp"

namespace {
// A card's scriptParams: the chart id and two numbers the machine does not use.
constexpr int CARD_PARTS = 3;
}  // namespace

void EyeMachineItem::SetTargetCharacter(BaseItem* item) {
    targetCharacter = item;
    CheckDisplayer();
}

void EyeMachineItem::AddEyeTestTool(BaseItem* item) {
    if (item && std::ranges::find(eyeTestTools, host::Handle<BaseItem>(item)) == eyeTestTools.end())
        eyeTestTools.emplace_back(item);
    CheckDisplayer();
}

void EyeMachineItem::RemoveEyeTestTool(BaseItem* item) {
    std::erase(eyeTestTools, host::Handle<BaseItem>(item));
    CheckDisplayer();
}

void EyeMachineItem::CheckDisplayer() {
    if (!displayer) {
        displayer = dynamic_cast<EyeMachineDisplayerItem*>(
            ItemScene().GetItemByScriptType(ItemScriptTypeConst::EYE_MACHINE_DISPLAYER));
    }
    EyeMachineDisplayerItem* screen = displayer.get();
    if (!screen) return;
    if (!targetCharacter) {
        screen->SetDisplayerActive(false);
        return;
    }
    // The chart is set before the screen goes on, so the old one is not shown first. Every pass
    // through here with a chart id other than 0 also draws new knob targets, even when the card is
    // the same.
    screen->SetImageId(ChartId());
    screen->SetDisplayerActive(true);
}

int EyeMachineItem::ChartId() const {
    const BaseItem* card = eyeTestTools.empty() ? nullptr : eyeTestTools.back().get();
    const ItemData* row = card ? card->itemData() : nullptr;
    if (!row || row->scriptParams.empty()) return 0;
    int parts = 0;
    std::string_view first;
    ScriptParams::ForEachPart(row->scriptParams, [&](std::string_view part) {
        if (parts++ == 0) first = part;
    });
    int id = 0;
    // A row with a wrong number of parts or an unreadable first part is logged and counts as 0,
    // which hides the chart but leaves the screen on.
    if (parts != CARD_PARTS || !ScriptParams::Parse(first, id)) {
        Trace::LogError("视力表卡片 " + card->ConfigId() + " scriptParams 错误：" + row->scriptParams,
                        &object());
        return 0;
    }
    return id;
}
