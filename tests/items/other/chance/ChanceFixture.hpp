#pragma once
// The games of chance on hand-made models: prize sprites named by their prize's id (a blank's name begins
// "roulette"), the makeable prizes and boxes, and a copy of the world's generator to foresee a game's draws.
#include <memory>
#include <string>
#include <vector>

#include "core/anim/AtlasData.hpp"
#include "host/render/texture.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {

class ChanceFixture : public BehaviourFixture {
  protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        texture = host::Texture::createRenderTarget(4, 4, "chance").value();
        for (const char* id : {"hat", "cap", "ball", "box"}) MakeableRow(id);
    }

    static bool Played(const char* sound) { return SoundsAndPool::Played(sound); }

    std::shared_ptr<host::Sprite> NamedSprite(const std::string& name) {
        return host::Sprite::fromTexture(texture, {0.5f, 0.5f}, name).value();
    }

    static host::Object* WithSprite(host::Object* object, std::shared_ptr<host::Sprite> sprite) {
        object->addComponent<host::SpriteRenderer>()->setSprite(std::move(sprite));
        return object;
    }

    static std::string SpriteName(const host::Object* object) {
        const auto* renderer = object ? object->getComponent<host::SpriteRenderer>() : nullptr;
        return renderer && renderer->sprite() ? renderer->sprite()->name() : std::string();
    }

    std::shared_ptr<ItemData> GameRow(const std::string& id, std::vector<std::string> prizes, int amount) {
        auto row = Row(id);
        if (!prizes.empty()) row->createIds = std::move(prizes);
        row->createAmount = amount;
        return row;
    }

    // The world's generator as it stands now, to replay what a game will draw.
    host::Random Foresee(std::uint64_t seed) {
        world.random().reseed(seed);
        return host::Random(seed);
    }

    // Frames until done() holds, at most limit; the frames run.
    template <class Done>
    int RunUntil(Done done, int limit = 2000) {
        int frames = 0;
        while (!done() && frames < limit) {
            world.step();
            ++frames;
        }
        return frames;
    }

    BaseItem* Made(const BaseItem* maker, std::size_t i = 0) {
        const auto& made = maker->archiveData->createIndexs;
        return i < made.size() ? scene.GetItem(made[i]) : nullptr;
    }

    std::shared_ptr<host::Texture> texture;
};

}  // namespace items_test
