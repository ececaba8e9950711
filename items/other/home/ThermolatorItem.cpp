/*
 * Keeps a temperature that is changed by button presses and passed through one clamp before it is
 * displayed. Init wires the digits and buttons, reads the bounds and then restores the saved
 * value; TouchDown steps it and TouchUp lets the buttons rise.
 */
#include "items/other/home/ThermolatorItem.hpp"

#include <algorithm>
#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/core/world.hpp"
#include "items/framework/ScriptParams.hpp"
#include "items/framework/TouchEventData.hpp"

void ThermolatorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    numTrans = modelTrans ? modelTrans->findChild("Num") : nullptr;
    spriteAssets = modelTrans ? modelTrans->getComponent<SpriteAssets>() : nullptr;
    numRenders.Init(numTrans.get(), spriteAssets.get());
    btnUp = modelTrans ? modelTrans->findChild("BtnUp") : nullptr;
    btnDown = modelTrans ? modelTrans->findChild("BtnDown") : nullptr;
    buttons.Init(btnDown.get(), btnUp.get());
    // Must come before the restore, which clamps: with a row of 10 to 15, a saved 12 would
    // otherwise become 20.
    ReadBounds();
    // A state of 0 counts as never set, so nothing is sent to the digits.
    if (archiveData && archiveData->state != 0) SetNumber(archiveData->state);
}

void ThermolatorItem::ReadBounds() {
    const ItemData* row = itemData();
    if (!row || row->scriptParams.empty()) return;
    std::vector<std::string_view> parts;
    // The parts are views into the row's string and are used only within this method.
    ScriptParams::ForEachPart(row->scriptParams, [&](std::string_view part) { parts.push_back(part); });
    // Anything but two parts keeps the defaults without a log entry.
    if (parts.size() != 2) return;
    int low = 0;
    int high = 0;
    // Bounds that are no numbers, or the wrong way round, would make every press jump: keep the defaults.
    if (!ScriptParams::Parse(parts[0], low) || !ScriptParams::Parse(parts[1], high) || low > high) {
        Trace::LogError(row->id + " 温度配置错误：" + row->scriptParams, &object());
        return;
    }
    MIN_TEMPATURE = low;
    MAX_TEMPATURE = high;
}

void ThermolatorItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    const int step = buttons.Press(object().world(), touchEventData.curPos);
    // A touch beside the buttons changes nothing and makes no sound.
    if (step == 0) return;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    // With the default bounds, 40 plus 1 stays 40, and the first press from the unset 0 lands on
    // 20 in either direction.
    SetNumber(temprature + step);
}

void ThermolatorItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    buttons.Release();
}

void ThermolatorItem::SetNumber(int num) {
    temprature = std::clamp(num, MIN_TEMPATURE, MAX_TEMPATURE);
    numRenders.SetNumber(temprature);
}

void ThermolatorItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(temprature));
}
