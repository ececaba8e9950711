/*
 * Turns two hand transforms to the device's local time, once in Init and again whenever sixty
 * seconds of frame time have added up. Init has to find the hands and read difVal before it calls
 * ShowLocalTime, which passes the time on to UpdateTime.
 */
#include "items/place/lamps/ClockAItem.hpp"

#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "host/device.hpp"
#include "items/framework/ScriptParams.hpp"

namespace {
constexpr float REFRESH_SECONDS = 60.0f;
constexpr float HOURS_ROUND = 12.0f;
// Negative z turns clockwise.
constexpr float FULL_TURN = -360.0f;
}  // namespace

void ClockAItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    hour = modelTrans ? modelTrans->findChild("Hour") : nullptr;
    minute = modelTrans ? modelTrans->findChild("Minute") : nullptr;
    if (const ItemData* row = itemData(); row && !ScriptParams::Parse(row->scriptParams, difVal)) difVal = 0;
    ShowLocalTime();
}

void ClockAItem::ShowLocalTime() {
    const host::device::LocalTime now = host::device::localTime();
    UpdateTime(static_cast<float>(now.hour % 12), static_cast<float>(now.minute));
}

void ClockAItem::UpdateTime(float hourVal, float minuteVal) {
    // The hour hand creeps with the minutes: at 15:30 h is 3 and f is 0.5, so it stands at 3.5 /
    // 12 * -360 = -105 degrees and the minute hand at -180.
    const float f = minuteVal / 60.0f;
    float h = hourVal;
    if (difVal >= 1) {
        h += static_cast<float>(difVal);
        // With difVal 10, 3 o'clock gives 13, which wraps to 1.
        if (h > HOURS_ROUND) h -= HOURS_ROUND;
    }
    VelTransform::SetLocalRotationZ(hour.get(), (f + h) / HOURS_ROUND * FULL_TURN);
    VelTransform::SetLocalRotationZ(minute.get(), f * FULL_TURN);
}

void ClockAItem::AfterFrameStep() {
    timer += object().world().time().deltaTime;
    if (timer < REFRESH_SECONDS) return;
    timer = 0.0f;
    ShowLocalTime();
}
