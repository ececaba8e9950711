/*
 * Turns two sliding knobs into the sharpness of a chart. A press chooses the knob, moves shift it
 * by the finger's steps, and each shift recomputes the blur from how far both knobs stand from
 * their hidden targets. Choosing a chart draws new targets from the knobs' current places, so a
 * fresh chart starts blurred. The screen picture and the chart inside it are switched separately:
 * one follows the seated character, the other the card.
 */
#include "items/medical/eyetest/EyeMachineDisplayerItem.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {
constexpr const char* BLUR = "_Offset";
// The blur per unit of the knobs' distance from their right positions, and its most.
constexpr float BLUR_PER_UNIT = 0.006f;
constexpr float MAX_BLUR = 0.01f;
// Just in front of the picture.
constexpr float CHART_Z = -0.00001f;

}  // namespace

void EyeMachineDisplayerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    displayer = modelTrans ? modelTrans->findChild("Displayer") : nullptr;
    VelTransform::SetObjectActive(displayer, false);
    btnLeft = modelTrans ? modelTrans->findChild("BtnLeft") : nullptr;
    btnRight = modelTrans ? modelTrans->findChild("BtnRight") : nullptr;
    buttons.Init({btnLeft.get(), btnRight.get()});
    leftScale = btnLeft ? btnLeft->findChild("Scale") : nullptr;
    rightScale = btnRight ? btnRight->findChild("Scale") : nullptr;
    host::Transform* chart = displayer ? displayer->findChild("BlurImage") : nullptr;
    VelTransform::SetLocalZ(chart, CHART_Z);
    blurImage = chart ? chart->getComponent<host::SpriteRenderer>() : nullptr;
    spriteAssets = modelTrans ? modelTrans->getComponent<SpriteAssets>() : nullptr;
    // The knobs are set last because their setters also refresh the blur, which needs the chart
    // found above. Without saved data both start at 0, the middle of their range.
    SetLeftScaleY(archiveData ? archiveData->floatParam1 : 0.0f);
    SetRightScaleY(archiveData ? archiveData->floatParam2 : 0.0f);
}

void EyeMachineDisplayerItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    touchType = TouchType::Static;
    const int hit =
        buttons.IndexOf(ItemButtons::HitAt(object().world(), touchEventData.curPos, buttons.Layer()));
    // Index 0 is the left knob because Init lists it first. A negative index means no button was
    // hit, and touchType stays Static, so the moves that follow slide nothing.
    if (hit >= 0) {
        touchType = hit == 0 ? TouchType::LeftTouch : TouchType::RightTouch;
        AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    }
    lastTouchY = touchEventData.curPos.y;
}

void EyeMachineDisplayerItem::TouchMove(TouchEventData& touchEventData) {
    BaseItem::TouchMove(touchEventData);
    // Only the step since the last event is added, so a knob does not jump to the finger when
    // pressed. At the end of the range the surplus is dropped, and turning the finger back moves
    // the knob at once.
    const float dy = touchEventData.curPos.y - lastTouchY;
    if (touchType == TouchType::LeftTouch) {
        SetLeftScaleY(leftScaleY + dy);
    } else if (touchType == TouchType::RightTouch) {
        SetRightScaleY(rightScaleY + dy);
    }
    lastTouchY = touchEventData.curPos.y;
}

void EyeMachineDisplayerItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::FLOAT_PARAM_1, JsonValue(leftScaleY));
    obj.Set(AttributeName::FLOAT_PARAM_2, JsonValue(rightScaleY));
}

void EyeMachineDisplayerItem::SetImageId(int id) {
    host::SpriteRenderer* chart = blurImage.get();
    if (id == 0) {
        if (chart) VelTransform::SetObjectActive(&chart->object(), false);
        return;
    }
    const SpriteAssets* charts = spriteAssets.get();
    if (chart) chart->setSprite(charts ? charts->GetSprite(std::to_string(id)) : nullptr);
    targetLeftY = DrawTarget(leftScaleY);
    targetRightY = DrawTarget(rightScaleY);
    if (chart) VelTransform::SetObjectActive(&chart->object(), true);
    // The targets have changed while the knobs have not moved, so no setter has refreshed the blur
    // yet.
    CheckBlurImage();
}

void EyeMachineDisplayerItem::SetDisplayerActive(bool val) {
    VelTransform::SetObjectActive(displayer, val);
}

void EyeMachineDisplayerItem::SetLeftScaleY(float y) {
    leftScaleY = std::clamp(y, SCALE_MIN_Y, SCALE_MAX_Y);
    VelTransform::SetLocalY(leftScale, leftScaleY);
    CheckBlurImage();
}

void EyeMachineDisplayerItem::SetRightScaleY(float y) {
    rightScaleY = std::clamp(y, SCALE_MIN_Y, SCALE_MAX_Y);
    VelTransform::SetLocalY(rightScale, rightScaleY);
    CheckBlurImage();
}

void EyeMachineDisplayerItem::CheckBlurImage() {
    host::SpriteRenderer* chart = blurImage.get();
    if (!chart) return;
    const float distance = std::abs(targetLeftY - leftScaleY) + std::abs(targetRightY - rightScaleY);
    // On a fresh chart both knobs are 0.8 off, which gives 0.006 * 1.6 = 0.0096, just under the
    // limit. Sliding both away to a total distance of 2 would give 0.012 and is cut to 0.01.
    chart->material().setFloat(BLUR, std::clamp(BLUR_PER_UNIT * distance, 0.0f, MAX_BLUR));
}

// The range reaches exactly one step to each side of 0, so the coin decides only for a knob
// standing at 0. From 0.3, down gives -0.5, while up would give 1.1 and is turned back to -0.5 as
// well. A knob above the middle thus gets a target below it, and one below the middle a target
// above it.
float EyeMachineDisplayerItem::DrawTarget(float v) {
    const bool down = object().world().random().range(0, 2) != 0;
    if (down) return v - SCALE_Y >= SCALE_MIN_Y ? v - SCALE_Y : v + SCALE_Y;
    return v + SCALE_Y <= SCALE_MAX_Y ? v + SCALE_Y : v - SCALE_Y;
}
