#pragma once
// The shop's items in the behaviour fixture: digit sprites "0" to "9" for the displays, and a log of the
// items asked to be removed.
#include <memory>
#include <string>
#include <vector>

#include "core/anim/SpriteAssets.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "host/render/sprite.hpp"
#include "host/render/texture.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {

class RemovalLog final : public host::Component {
  public:
    RemovalLog() : Component(host::Calls::None) {}
    std::vector<std::uint32_t> removed;
    void OnRemove(const BaseEvent& evt) {
        if (const auto* index = evt.Param<std::uint32_t>()) removed.push_back(*index);
    }
};

class ShopFixture : public BehaviourFixture {
  protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        removals = world.createObject("Removals")->addComponent<RemovalLog>();
        removeHandler = EventObjectHandler(removals, &RemovalLog::OnRemove);
        GlobalEventSystem::Bind(GameEvent::REMOVE_ITEM, removeHandler);
    }
    void TearDown() override { GlobalEventSystem::UnBind(GameEvent::REMOVE_ITEM, removeHandler); }

    // The digit sprites on that object.
    void AddDigits(host::Object* on) {
        if (!digitTexture) digitTexture = host::Texture::createRenderTarget(4, 4, "digits").value();
        std::vector<std::shared_ptr<host::Sprite>> sprites;
        for (int d = 0; d < 10; ++d) {
            sprites.push_back(
                host::Sprite::create(digitTexture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, std::to_string(d))
                    .value());
        }
        on->addComponent<SpriteAssets>()->data = std::make_shared<AtlasData>("digits", sprites);
    }

    // A display child "Num" of the model with that many places.
    static host::Object* AddDisplay(host::Object* root, int places) {
        host::Object* display = Child(root->findChild("Model"), "Num");
        for (int i = 0; i < places; ++i)
            Child(display, std::to_string(i))->addComponent<host::SpriteRenderer>();
        return display;
    }

    // The digits the display shows, left to right ("_" for a place without a sprite).
    static std::string Shown(const host::Object* display) {
        std::string out;
        for (std::size_t i = 0; i < display->childCount(); ++i) {
            const host::SpriteRenderer* renderer = display->child(i)->getComponent<host::SpriteRenderer>();
            out += renderer->sprite() ? renderer->sprite()->name() : "_";
        }
        return out;
    }

    std::shared_ptr<host::Texture> digitTexture;
    RemovalLog* removals = nullptr;
    EventObjectHandler removeHandler;
};

}  // namespace items_test
