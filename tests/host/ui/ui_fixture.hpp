#pragma once
// A world with the start scene's UI objects on a 1024 x 768 screen: the 2048 x 1536 canvas is drawn at
// half size, so one canvas unit is half a screen pixel and the canvas centre is screen (512, 384).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/core/object.hpp"
#include "host/core/world.hpp"
#include "host/device.hpp"
#include "host/ui/event_system.hpp"
#include "host/ui/event_trigger.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/ui_root.hpp"

namespace host::test {

class UiFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        device::setScreenSize(1024, 768);
        world = std::make_unique<World>();
        root = ui::createUiRoot(*world);
        events = root.eventSystem->getComponent<ui::EventSystem>();
    }
    void TearDown() override { world.reset(); }

    // A w x h box centred at (x, y) from its parent's centre, with an image that takes pointers.
    Object* box(const char* name, Object* parent, Vec2 centre, Vec2 size, bool raycastTarget = true) {
        Object* object = world->createObject(name, parent ? parent : root.uiLayer);
        auto* rect = object->addComponent<ui::RectTransform>();
        rect->setSizeDelta(size);
        rect->setAnchoredPosition(centre);
        object->addComponent<ui::Image>()->setRaycastTarget(raycastTarget);
        return object;
    }

    // The screen pixel of a canvas point given from the canvas centre.
    static Vec2 screen(Vec2 canvas) { return {512.0f + canvas.x * 0.5f, 384.0f + canvas.y * 0.5f}; }

    // Logs "<object>:<kind>" for each listed kind on the object.
    void listen(Object* object, std::initializer_list<ui::PointerEventKind> kinds) {
        auto* trigger = object->getComponent<ui::EventTrigger>();
        if (!trigger) trigger = object->addComponent<ui::EventTrigger>();
        for (ui::PointerEventKind kind : kinds) {
            std::string entry = object->name() + ":" + kindName(kind);
            trigger->addListener(kind, [this, entry](ui::PointerEventData&) { log.push_back(entry); });
        }
    }

    static const char* kindName(ui::PointerEventKind kind) {
        using K = ui::PointerEventKind;
        switch (kind) {
            case K::Enter:
                return "enter";
            case K::Exit:
                return "exit";
            case K::Down:
                return "down";
            case K::Up:
                return "up";
            case K::Click:
                return "click";
            case K::InitializePotentialDrag:
                return "init";
            case K::BeginDrag:
                return "begin";
            case K::Drag:
                return "drag";
            case K::EndDrag:
                return "end";
        }
        return "?";
    }

    // One frame per touch phase, positions in canvas units from the centre.
    void press(Vec2 canvas, int finger = 0) {
        world->input().press(finger, screen(canvas));
        world->step();
    }
    void moveTo(Vec2 canvas, int finger = 0) {
        world->input().move(finger, screen(canvas));
        world->step();
    }
    void release(Vec2 canvas, int finger = 0) {
        world->input().release(finger, screen(canvas));
        world->step();
    }
    void tap(Vec2 canvas) {
        press(canvas);
        release(canvas);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) world->step();
    }

    std::unique_ptr<World> world;
    ui::UiRoot root;
    ui::EventSystem* events = nullptr;
    std::vector<std::string> log;
};

}  // namespace host::test
