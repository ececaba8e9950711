#pragma once
// The mask maker and the T-shirt printer in the behaviour world: buttons on the button layer, picture lists
// of named sprites, and a place scene that removes what an item asks it to remove.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/anim/SpriteAssets.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "host/render/sprite.hpp"
#include "host/render/texture.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {

class PrintersFixture : public BehaviourFixture {
  protected:
    // Removes the items named on the bus at once, as the place scene does, and lists their indexes.
    class Remover final : public host::Component {
      public:
        Remover() : Component(host::Calls::None) {}
        PrintersFixture* fixture = nullptr;
        std::vector<std::uint32_t> removed;
        void OnRemove(const BaseEvent& evt) {
            const auto* index = evt.Param<std::uint32_t>();
            if (!index) return;
            removed.push_back(*index);
            BaseItem* item = fixture->scene.GetItem(*index);
            if (!item) return;
            if (BaseItem* creator = fixture->scene.GetItem(item->archiveData->createParentIndex))
                creator->RemoveCreateItem(item);
            fixture->scene.Forget(item);
            item->DestroySelf();
        }
    };

    void SetUp() override {
        BehaviourFixture::SetUp();
        remover = world.createObject("Remover")->addComponent<Remover>();
        remover->fixture = this;
        removeHandler = EventObjectHandler(remover, &Remover::OnRemove);
        GlobalEventSystem::Bind(GameEvent::REMOVE_ITEM, removeHandler);
    }
    void TearDown() override { GlobalEventSystem::UnBind(GameEvent::REMOVE_ITEM, removeHandler); }

    // A picture list of sprites named "<prefix>0" to "<prefix><count - 1>" on the object.
    SpriteAssets* Pictures(host::Object* on, const std::string& prefix, int count) {
        std::vector<std::shared_ptr<host::Sprite>> sprites;
        for (int i = 0; i < count; ++i)
            sprites.push_back(
                host::Sprite::create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}, 100.0f, prefix + std::to_string(i))
                    .value());
        auto* assets = on->addComponent<SpriteAssets>();
        assets->data = std::make_shared<host::AtlasData>("pictures", std::move(sprites));
        return assets;
    }

    // The name of the sprite the object shows; "" for none.
    static std::string ShownSprite(const host::Object* on) {
        const auto* renderer = on->getComponent<host::SpriteRenderer>();
        return renderer && renderer->sprite() ? renderer->sprite()->name() : std::string();
    }

    // A button on the button layer with a pressed and a released look.
    static host::Object* Button(host::Object* parent, const std::string& name, host::Vec2 at) {
        host::Object* button = Child(parent, name, at);
        button->addComponent<host::BoxCollider>()->setTrigger(true);
        button->getComponent<host::BoxCollider>()->setSize({0.4f, 0.4f});
        button->setLayer(LayerConst::ITEM_CHECK_AREA);
        Child(button, "Down")->setActive(false);
        Child(button, "Up");
        return button;
    }

    // A press and release of the finger on that object.
    void Tap(BaseItem* item, const host::Object* on) {
        ForgetSounds();
        const host::Vec3 at = on->position();
        touch.curPos = {at.x, at.y};
        item->TouchDown(touch);
        item->TouchUp(touch);
    }

    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    std::shared_ptr<host::Texture> texture = host::Texture::createRenderTarget(4, 2, "pictures").value();
    Remover* remover = nullptr;
    EventObjectHandler removeHandler;
};

}  // namespace items_test
