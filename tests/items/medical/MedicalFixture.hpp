#pragma once
// Medical devices in the behaviour world: digit sprites "0" to "9" for their screens, two-digit displays,
// buttons on the button layer, and the digits a display shows.
#include <memory>
#include <string>
#include <vector>

#include "core/anim/SpriteAssets.hpp"
#include "core/constants/LayerConst.hpp"
#include "host/render/sprite.hpp"
#include "host/render/texture.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {

class MedicalFixture : public BehaviourFixture {
  protected:
    // A sprite list of those names on the object.
    SpriteAssets* Sprites(host::Object* on, const std::vector<std::string>& names) {
        std::vector<std::shared_ptr<host::Sprite>> sprites;
        for (const std::string& name : names)
            sprites.push_back(
                host::Sprite::create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}, 100.0f, name).value());
        auto* assets = on->addComponent<SpriteAssets>();
        assets->data = std::make_shared<host::AtlasData>("sprites", std::move(sprites));
        return assets;
    }
    SpriteAssets* Digits(host::Object* on) {
        return Sprites(on, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    }

    // Displays "Num1" .. "Num<count>" under the screen, each with digit children "0" and "1".
    static void Displays(host::Object* screen, int count) {
        for (int i = 1; i <= count; ++i) {
            host::Object* display = Child(screen, "Num" + std::to_string(i));
            Child(display, "0")->addComponent<host::SpriteRenderer>();
            Child(display, "1")->addComponent<host::SpriteRenderer>();
        }
    }

    // The two digits a display shows; "?" for a digit without a sprite.
    static std::string Shown(host::Object* screen, int display) {
        host::Object* num = screen->findChild("Num" + std::to_string(display));
        std::string text;
        for (const char* digit : {"0", "1"}) {
            const auto* renderer = num->findChild(digit)->getComponent<host::SpriteRenderer>();
            text += renderer->sprite() ? renderer->sprite()->name() : "?";
        }
        return text;
    }

    // A button on the button layer: a 0.4-unit box at that local point.
    static host::Object* Button(host::Object* parent, const std::string& name, host::Vec2 at) {
        host::Object* button = Child(parent, name, at);
        button->addComponent<host::BoxCollider>()->setTrigger(true);
        button->getComponent<host::BoxCollider>()->setSize({0.4f, 0.4f});
        button->setLayer(LayerConst::ITEM_CHECK_AREA);
        return button;
    }

    // A stand-in character: a plain item of script type 1.
    BaseItem* Patient(const std::string& name, host::Vec2 at = {}) {
        auto row = Row(name);
        row->scriptType = 1;
        return Add(MakePlain(name, row, at));
    }

    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    std::shared_ptr<host::Texture> texture = host::Texture::createRenderTarget(4, 2, "digits").value();
};

}  // namespace items_test
