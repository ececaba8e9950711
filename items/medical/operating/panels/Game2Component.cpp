/*
 * Lays three wounds out at random and counts the stitches tapped onto each. SetUp deals the wounds
 * into places; TouchDown matches the pressed object to a wound and hands CheckWound that wound's
 * own stitch list and limit. The size of that list is the wound's whole progress, so no separate
 * counter or finished flag exists.
 */
#include "items/medical/operating/panels/Game2Component.hpp"

#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/medical/operating/panels/WoundSlots.hpp"

namespace Operation {

namespace {

// The four places of a wound: x and y ranges, both ends included.
constexpr WoundSlot SLOTS[] = {
    {-0.9f, -0.7f, 1.8f, 2.3f},
    {0.7f, 0.9f, 1.8f, 2.3f},
    {-0.9f, -0.7f, -1.2f, -0.8f},
    {0.7f, 0.9f, -1.2f, -0.8f},
};

}  // namespace

void Game2Component::SetUp() {
    wound1 = object().findChild("Wound1");
    wound2 = object().findChild("Wound2");
    wound3 = object().findChild("Wound3");
    sutureDemo = object().findChild("SutureDemo");
    host::Random& random = object().world().random();
    std::vector<int> slots{0, 1, 2, 3};
    // Dropping one of the four places at random leaves exactly one for each of the three wounds.
    slots.erase(slots.begin() + random.range(0, static_cast<int>(slots.size())));
    std::vector<int> wounds{1, 2, 3};
    for (int slot : slots) {
        const int index = random.range(0, static_cast<int>(wounds.size()));
        const int number = wounds[static_cast<std::size_t>(index)];
        wounds.erase(wounds.begin() + index);
        // A wound the template lacks is named and skipped.
        if (host::Transform* wound = GetWound(number))
            PlaceWound(*wound, GetWoundPosition(slot), random);
        else
            Trace::LogError("手术游戏2 缺少伤口 Wound" + std::to_string(number), &object());
    }
}

void Game2Component::TouchDown(TouchEventData& touch) {
    host::Object* hit = BeginPress(touch);
    // Leaving on an empty press also matters for the comparisons below: the handle of a missing
    // wound gives null, and a null hit would match it.
    if (!hit) return;
    if (hit == wound1.get())
        CheckWound(hit, wound1Sutures, WOUND_1_NUM, touch.curPos);
    else if (hit == wound2.get())
        CheckWound(hit, wound2Sutures, WOUND_2_NUM, touch.curPos);
    else if (hit == wound3.get())
        CheckWound(hit, wound3Sutures, WOUND_3_NUM, touch.curPos);
}

host::Transform* Game2Component::GetWound(int index) const {
    return index == 2 ? wound2.get() : index == 3 ? wound3.get() : wound1.get();
}

host::Vec2 Game2Component::GetWoundPosition(int index) {
    return RandomPointIn(SLOTS, index, object().world().random());
}

void Game2Component::CheckWound(host::Transform* wound, std::vector<host::Handle<host::Transform>>& sutures,
                                int woundNum, host::Vec2 position) {
    // A full list means the wound is finished, so further taps add no stitch, sound or sparkle.
    if (static_cast<int>(sutures.size()) >= woundNum) return;
    AudioManager::Instance().PlaySound(AudioConst::SUTURE, 0);
    // An entry is added even when CreateSuture returns null for lack of a template, so the wound
    // still finishes after the same number of taps.
    sutures.emplace_back(CreateSuture(position, wound));
    // Passed once per wound, by the tap that fills the list: for wound 3, taps one and two return
    // here and the third goes on.
    if (static_cast<int>(sutures.size()) < woundNum) return;
    if (auto* sprite = wound->getComponent<host::SpriteRenderer>()) sprite->setEnabled(false);
    if (host::Transform* complete = wound->findChild("Complete")) complete->setActive(true);
    PlayCompleteEfc(wound->position());
}

host::Transform* Game2Component::CreateSuture(host::Vec2 position, host::Transform* parent) {
    host::Transform* demo = sutureDemo.get();
    if (!demo) return nullptr;
    host::Transform* suture = object().world().copy(*demo, parent, false);
    // The tap gives x and y in world terms, so the world position is set first; the local z set
    // next then replaces just the depth.
    suture->setPosition({position.x, position.y, parent->position().z});
    // Just in front of its wound, wherever the screen stands in depth.
    suture->setLocalZ(-0.00001f);
    // The integer range leaves out its upper end, so the turn is a whole number from 80 to 99.
    suture->setLocalRotation(static_cast<float>(object().world().random().range(80, 100)));
    suture->setActive(true);
    return suture;
}

}  // namespace Operation
