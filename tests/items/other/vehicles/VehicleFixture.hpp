#pragma once
// Vehicles in a world with physics and a stand-in scene, and a listener that notes, in order, the bus
// events a departure fires: touch switched off and the change of place.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/constants/LayerConst.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "host/physics/physics.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {

struct BusNote {
    std::string name;
    int value = 0;
    bool operator==(const BusNote&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const BusNote& note) {
        return out << note.name << "(" << note.value << ")";
    }
};

class BusListener final : public host::Component {
  public:
    BusListener() : Component(host::Calls::None) {}
    std::vector<BusNote> fired;
    void OnEvent(const BaseEvent& evt) {
        int value = 0;
        if (const bool* flag = evt.Param<bool>()) value = *flag ? 1 : 0;
        if (const int* number = evt.Param<int>()) value = *number;
        fired.push_back({std::string(evt.EventName()), value});
    }
};

inline const char* const DEPARTURE_EVENTS[] = {
    GameEvent::CAN_TOUCH_UI, GameEvent::CAN_TOUCH_SCENE, GameEvent::CHANGE_SCENE_BY_ELEVATOR,
    GameEvent::CHANGE_SCENE_BY_ESTATE_CAR, GameEvent::CHANGE_SCENE_BY_CABLE_CAR};

class VehicleFixture : public BehaviourFixture {
  protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        bus = world.createObject("Bus")->addComponent<BusListener>();
        for (const char* name : DEPARTURE_EVENTS) GlobalEventSystem::Bind(name, Handler());
    }
    void TearDown() override {
        for (const char* name : DEPARTURE_EVENTS) GlobalEventSystem::UnBind(name, Handler());
        BehaviourFixture::TearDown();
    }
    EventObjectHandler Handler() const { return EventObjectHandler(bus, &BusListener::OnEvent); }

    // The two touch-off events and then the change of place.
    static std::vector<BusNote> Departure(const char* changeEvent, int place) {
        return {{GameEvent::CAN_TOUCH_UI, 0}, {GameEvent::CAN_TOUCH_SCENE, 0}, {changeEvent, place}};
    }
    static std::vector<BusNote> TouchOff() {
        return {{GameEvent::CAN_TOUCH_UI, 0}, {GameEvent::CAN_TOUCH_SCENE, 0}};
    }

    // A button child named by its place number, with a collider the finger can hit and its two looks.
    host::Object* PlaceButton(host::Object* btns, int place, float x) {
        host::Object* button = Child(btns, std::to_string(place), {x, 0.0f});
        button->addComponent<host::BoxCollider>()->setSize({0.5f, 0.5f});
        Child(button, "Normal");
        Child(button, "Selected")->setActive(false);
        return button;
    }
    static bool Selected(const host::Object* button) { return button->findChild("Selected")->activeSelf(); }

    void FingerAt(host::Vec2 at) { touch.curPos = at; }
    // Seconds of frames.
    void Run(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    BusListener* bus = nullptr;
};

}  // namespace items_test
