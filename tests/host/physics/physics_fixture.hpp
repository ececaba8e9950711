#pragma once
// A world with physics stepping once per frame, and small builders of items and zones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/world.hpp"
#include "host/host.hpp"
#include "host/physics/physics.hpp"

namespace host::test {

// Writes every contact it hears as "<own object>+<other object>" (enter) or "<own>-<other>" (exit).
class ContactLog final : public Component, public ContactReceiver {
  public:
    explicit ContactLog(std::vector<std::string>& lines) : Component(Calls::None), lines_(lines) {}
    void onContactEnter(const Contact& c) override { lines_.push_back(object().name() + "+" + otherName(c)); }
    void onContactExit(const Contact& c) override { lines_.push_back(object().name() + "-" + otherName(c)); }

  private:
    std::string otherName(const Contact& c) const {
        if (Object* o = c.otherObject.get()) return o->name();
        return "gone@" + std::to_string(c.otherLayer);
    }
    std::vector<std::string>& lines_;
};

class PhysicsTest : public ::testing::Test {
  protected:
    static WorldConfig oneStepPerFrame() {
        WorldConfig config;
        config.frameDt = 0.02f;
        config.fixedDt = 0.02f;
        return config;
    }

    // An item as the system builds one: a root with a kinematic body and a "Model" child with the box.
    Object* item(const std::string& name, Vec2 at, Vec2 size = {1.0f, 1.0f}, bool trigger = false,
                 int layer = 9) {
        Object* root = world.createObject(name);
        root->setPosition({at.x, at.y, 0.0f});
        root->addComponent<Rigidbody>(BodyType::Kinematic);
        Object* model = world.createObject(name + ".Model", root);
        model->setLayer(layer);
        auto* box = model->addComponent<BoxCollider>();
        box->setSize(size);
        box->setTrigger(trigger);
        return root;
    }
    // A collider with no body anywhere above it (a level's ground, a still decoration).
    Object* still(const std::string& name, Vec2 at, Vec2 size = {1.0f, 1.0f}, bool trigger = false,
                  int layer = 8) {
        Object* object = world.createObject(name);
        object->setPosition({at.x, at.y, 0.0f});
        object->setLayer(layer);
        auto* box = object->addComponent<BoxCollider>();
        box->setSize(size);
        box->setTrigger(trigger);
        return object;
    }
    static BoxCollider* boxOf(Object* object) {
        if (auto* box = object->getComponent<BoxCollider>()) return box;
        return object->getComponentInChildren<BoxCollider>(true);
    }
    void listen(Object* object) { object->addComponent<ContactLog>(heard); }
    // Runs frames and hands back what was heard meanwhile.
    std::vector<std::string> frames(int count = 1) {
        heard.clear();
        world.run(static_cast<std::uint64_t>(count));
        return heard;
    }

    World world{oneStepPerFrame()};
    PhysicsWorld physics{world};
    std::vector<std::string> heard;
};

}  // namespace host::test
