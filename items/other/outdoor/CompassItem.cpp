/*
 * A touch fills a table of needle angles, and the frame step walks through it, one second for each
 * pair of neighbours. Seven angles make six steps. A touch during the walk is ignored, so the
 * table does not change under it.
 */
#include "items/other/outdoor/CompassItem.hpp"

#include "core/util/MathUtil.hpp"
#include "host/core/random.hpp"
#include "host/core/world.hpp"

namespace {

constexpr int MIN_SWING = 60;
constexpr int MAX_SWING = 180;
constexpr float SWING_TIME = 1.0f;

}  // namespace

void CompassItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) pole = modelTrans->findChild("Pole");
}

void CompassItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isPlayAnim) return;
    const int last = static_cast<int>(animAngles.size()) - 1;
    if (curIndex >= last) {
        isPlayAnim = false;
        return;
    }
    animTimer = std::min(animTimer + object().world().time().deltaTime, SWING_TIME);
    const float angle =
        MathUtil::LerpAngle(animAngles[curIndex], animAngles[curIndex + 1], animTimer / SWING_TIME);
    if (host::Transform* needle = pole.get()) needle->setLocalRotation(angle);
    // The timer is held at SWING_TIME, so the needle lands exactly on each angle before the index
    // moves on.
    if (animTimer < SWING_TIME) return;
    ++curIndex;
    animTimer = 0.0f;
}

void CompassItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    if (isPlayAnim) return;
    host::Random& random = host::random();
    // Out and back by a new swing each time, ending at 0.
    float angle = 0.0f;
    // Swings of 90, 120 and 70 give the entries 90, -30 and 40.
    for (std::size_t i = 0; i + 1 < animAngles.size(); ++i) {
        const auto swing = static_cast<float>(random.range(MIN_SWING, MAX_SWING));
        angle += i % 2 == 0 ? swing : -swing;
        animAngles[i] = angle;
    }
    animAngles.back() = 0.0f;
    curIndex = 0;
    animTimer = 0.0f;
    isPlayAnim = true;
}
