/*
 * Sets up the splinter panel and passes the finger to one held splinter. SetUp copies the template
 * into randomly drawn wounds, and every copy gets a NeedleObject that points back to the panel. A
 * press on a splinter marks it as held, moves hand it the step since the last stored point, and a
 * release or the next press lets it go. Once a splinter has faded out it calls Complete, which
 * shows the sparkle.
 */
#include "items/medical/operating/panels/Game7Component.hpp"

#include <string>
#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/medical/operating/panels/NeedleObject.hpp"

namespace Operation {

void Game7Component::SetUp() {
    host::Transform* demo = object().findChild("Needle");
    needleDemo = demo;
    std::vector<int> numbers;
    // The wounds are counted, not listed: 12 children would mean Wound1 to Wound9. A further child
    // that is not a wound needs OTHER_CHILDREN raised with it.
    const int woundCount = static_cast<int>(object().childCount()) - OTHER_CHILDREN;
    for (int number = 1; number <= woundCount; ++number) numbers.push_back(number);
    host::Random& random = object().world().random();
    const int count = random.range(MIN_NEEDLES, MAX_NEEDLES);
    if (!demo || static_cast<int>(numbers.size()) < count) {
        Trace::LogError("手术游戏7 刺模板或伤口不足：需要 " + std::to_string(count) + " 个伤口，只有 " +
                            std::to_string(numbers.size()),
                        &object());
        return;
    }
    for (int i = 0; i < count; ++i) {
        const int index = random.range(0, static_cast<int>(numbers.size()));
        const std::string name = "Wound" + std::to_string(numbers[static_cast<std::size_t>(index)]);
        // Erasing the drawn number keeps the wounds distinct: from {1, 2, 3, 4}, index 1 picks
        // Wound2 and leaves {1, 3, 4}.
        numbers.erase(numbers.begin() + index);
        if (host::Transform* wound = object().findChild(name))
            PlaceNeedle(*wound, *demo);
        else
            Trace::LogError("手术游戏7 缺少伤口 " + name, &object());
    }
}

void Game7Component::PlaceNeedle(host::Transform& wound, const host::Transform& demo) {
    wound.setActive(true);
    host::Transform* needle = object().world().copy(demo, &wound, false);
    needle->setLocalRotation(0.0f);
    needle->setLocalPosition(NEEDLE_AT);
    needle->setActive(true);
    // Added only after the copy is in place, because NeedleObject takes its rest height from the
    // local position as it is created.
    needle->addComponent<NeedleObject>()->component = this;
}

void Game7Component::TouchDown(TouchEventData& touch) {
    ResetTouchNeedle();
    host::Object* hit = BeginPress(touch);
    NeedleObject* needle = hit && hit->name() == "Needle" ? hit->getComponent<NeedleObject>() : nullptr;
    if (needle) {
        AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
        touchNeedle = needle;
        needle->IsTouch(true);
    }
    // Stored even when no splinter was hit, so the first move is measured from this press.
    StoreTouchPoint(touch);
}

void Game7Component::TouchMove(TouchEventData& touch) {
    if (NeedleObject* needle = touchNeedle.get()) {
        difX = touch.curPos.x - lastTouchPoint.x;
        difY = touch.curPos.y - lastTouchPoint.y;
        needle->AddProgress(difX, difY);
    }
    StoreTouchPoint(touch);
}

void Game7Component::TouchUp(TouchEventData& touch) {
    ResetTouchNeedle();
}

void Game7Component::Complete(host::Vec3 pos) {
    PlayCompleteEfc(pos);
}

void Game7Component::ResetTouchNeedle() {
    if (NeedleObject* needle = touchNeedle.get()) needle->IsTouch(false);
    touchNeedle = {};
}

}  // namespace Operation
