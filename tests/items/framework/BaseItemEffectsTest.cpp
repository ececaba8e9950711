// The drag effect (spawned once, looped by every drag, placed by its sort type, back to the pool with its
// item) and the sound hooks choosing from the row's lists.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/constants/PathConst.hpp"
#include "host/anim/particle_system.hpp"
#include "tests/core/client/CoreTestKit.hpp"
#include "tests/items/framework/ItemFixture.hpp"
#include "tests/items/framework/MotionFixture.hpp"

namespace items_test {
namespace {

constexpr const char* kSparkles = "efc_sparkle";

class ItemEffects : public ItemFixture {
  protected:
    ItemEffects() { SoundsAndPool::Register(std::string(PathConst::EFFECT) + kSparkles); }

    // An item whose row names the drag effect; withAnchor gives its model the "DragEfc" child.
    BaseItem* Sparkler(bool withAnchor, const ModelSpec& spec = {}) {
        auto row = Row();
        row->dragEfc = kSparkles;
        host::Object* root = MakeModel("Sparkler", spec);
        if (withAnchor) world.createObject("DragEfc", root->findChild("Model"));
        auto* item = root->addComponent<BaseItem>();
        item->Init(Record(row));
        return item;
    }

    static host::ParticleSystem* Particles(BaseItem* item) {
        host::Transform* efc = item->dragEfc.get();
        return efc ? efc->getComponent<host::ParticleSystem>() : nullptr;
    }

    const PrefabPool& EffectRecord() {
        return *GamePoolManager::Instance().pool->GetPrefabPool(std::string(PathConst::EFFECT) + kSparkles);
    }

    SoundsAndPool sounds;
};

TEST_F(ItemEffects, DragEffectSitsInFrontOfBehindOrAtItsZ) {
    struct Case {
        int sortType;
        float z;
    };
    // One child in front and one behind, each a plain node 0.001 thick; the effect asked at -0.0004.
    for (const Case& c :
         {Case{0, -0.0004f}, Case{1, -0.0005f - 0.001f - 0.0004f}, Case{2, 0.001f + 0.0005f - 0.0004f}}) {
        BaseItem* item = Sparkler(true);
        BaseItem* front = MakeItem("Front child");
        BaseItem* back = MakeItem("Back child");
        item->depthSystem->AddChildNode(front->depthSystem.get(), DepthType::Front, false);
        item->depthSystem->AddChildNode(back->depthSystem.get(), DepthType::Back, false);
        item->PlayDragEffect(-0.0004f, c.sortType);
        host::Transform* efc = item->dragEfc.get();
        ASSERT_NE(efc, nullptr) << c.sortType;
        EXPECT_EQ(efc->parent(), item->model->findChild("DragEfc"));
        EXPECT_FLOAT_EQ(efc->localPosition().z, c.z) << c.sortType;
        EXPECT_EQ(efc->localPosition().xy(), (host::Vec2{}));
        EXPECT_EQ(efc->localScale(), (host::Vec3{1.0f, 1.0f, 1.0f}));
        // A depth sort keeps the placement.
        item->depthSystem->SortSelf(true);
        EXPECT_FLOAT_EQ(efc->localPosition().z, c.z) << c.sortType;
        item->object().destroyNow();
    }
}

TEST_F(ItemEffects, NoAnchorNoEffect) {
    BaseItem* item = Sparkler(false);
    item->PlayDragEffect(-0.0004f, 0);
    EXPECT_FALSE(item->dragEfc);
    EXPECT_EQ(SoundsAndPool::Spawned(), 0u);
    // Nor without an effect in the row.
    BaseItem* plain = MakeItem("Plain");
    world.createObject("DragEfc", plain->model.get());
    plain->PlayDragEffect(-0.0004f, 0);
    EXPECT_FALSE(plain->dragEfc);
}

TEST_F(ItemEffects, SecondDragReusesTheEffectAndLoopsItAgain) {
    BaseItem* item = Sparkler(true);
    item->PlayDragEffect(-0.0004f, 0);
    host::Transform* first = item->dragEfc.get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(Particles(item), nullptr);
    EXPECT_TRUE(Particles(item)->isLooping());
    EXPECT_TRUE(Particles(item)->isEmitting());

    // The release stops the looping; the effect stays under the item.
    item->StopDragEffect();
    EXPECT_FALSE(Particles(item)->isLooping());
    world.run(3);
    EXPECT_EQ(item->dragEfc.get(), first);

    item->PlayDragEffect(-0.0004f, 2);
    EXPECT_EQ(item->dragEfc.get(), first);
    EXPECT_EQ(SoundsAndPool::Spawned(), 1u);
    EXPECT_TRUE(Particles(item)->isLooping());
    EXPECT_TRUE(Particles(item)->isEmitting());
    // The first drag's placement stands.
    EXPECT_EQ(item->dragEfcSortType, 0);
}

TEST_F(ItemEffects, DestroyedItemReturnsItsDragEffectToThePool) {
    BaseItem* item = Sparkler(true);
    item->PlayDragEffect(-0.0004f, 0);
    host::Handle<host::Transform> efc = item->dragEfc.get();
    item->DestroySelf();
    world.run(1);
    // Kept by the pool, not taken along with the item.
    ASSERT_TRUE(efc);
    EXPECT_EQ(efc->parent(), GamePoolManager::Instance().poolRoot.get());
    EXPECT_FALSE(efc->activeSelf());
    EXPECT_EQ(EffectRecord().spawned.size(), 0u);
    EXPECT_EQ(EffectRecord().despawned.size(), 1u);
    // The next drag of another item gets the same instance.
    BaseItem* other = Sparkler(true);
    other->PlayDragEffect(-0.0004f, 0);
    EXPECT_EQ(other->dragEfc.get(), efc.get());
}

class ItemSounds : public ItemFixture {
  protected:
    // Every name that count presses through hook chose, one press at a time.
    std::set<std::string> Chosen(BaseItem* item, void (BaseItem::*hook)(), int count) {
        std::set<std::string> names;
        for (int i = 0; i < count; ++i) {
            AudioManager::Instance().playTimes.clear();
            (item->*hook)();
            for (const auto& [name, time] : AudioManager::Instance().playTimes) names.insert(name);
        }
        return names;
    }

    SoundsAndPool sounds;
};

TEST_F(ItemSounds, PressAndTapSoundsComeFromTheRowsLists) {
    using List = std::optional<std::vector<std::string>>;
    struct Case {
        List ItemData::*list;
        void (BaseItem::*hook)();
        const char* what;
    };
    for (const Case& c :
         {Case{&ItemData::clickSound, &BaseItem::PlayClickSound, "click"},
          Case{&ItemData::quicklyClickSound, &BaseItem::PlayQuicklyClickSound, "quick click"}}) {
        auto row = Row();
        row.get()->*c.list = std::vector<std::string>{"sound_a", "sound_b", "sound_c"};
        BaseItem* item = MakeItem("Item", Record(row));
        // Each name of the list, and nothing else.
        EXPECT_EQ(Chosen(item, c.hook, 60), (std::set<std::string>{"sound_a", "sound_b", "sound_c"}))
            << c.what;
        row.get()->*c.list = std::vector<std::string>{"sound_only"};
        EXPECT_EQ(Chosen(item, c.hook, 10), (std::set<std::string>{"sound_only"})) << c.what;
        row.get()->*c.list = std::vector<std::string>{};
        EXPECT_TRUE(Chosen(item, c.hook, 3).empty()) << c.what;
        row.get()->*c.list = std::nullopt;
        EXPECT_TRUE(Chosen(item, c.hook, 3).empty()) << c.what;
    }
}

TEST_F(ItemSounds, DragSoundLoopsOnTheItemsOwnVoiceUntilTheRelease) {
    coretest::ScratchContent content{"item-drag-sound"};
    for (const char* name : {"sound_drag_a", "sound_drag_b"}) content.writeClip(name, 0.5);
    AudioManager::Instance().camera = coretest::makeMainCamera(world);

    auto row = Row();
    row->dragSound = std::vector<std::string>{"sound_drag_a", "sound_drag_b"};
    BaseItem* item = MakeItem("Item", Record(row));
    std::set<std::string> chosen;
    for (int i = 0; i < 20; ++i) {
        item->PlayDragSound();
        ASSERT_TRUE(item->audioPlayer);
        host::AudioSource* voice = item->audioPlayer->source.get();
        ASSERT_NE(voice, nullptr);
        ASSERT_TRUE(voice->clip());
        EXPECT_TRUE(voice->loop());
        EXPECT_TRUE(voice->isPlaying());
        EXPECT_EQ(item->audioPlayer->owner.get(), &item->object());
        chosen.insert(voice->clip()->name());
        std::shared_ptr<AudioPlayer> player = item->audioPlayer;
        item->StopDragSound();
        EXPECT_FALSE(item->audioPlayer);
        EXPECT_FALSE(player->inUse);
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"sound_drag_a", "sound_drag_b"}));

    // Without drag sounds the release leaves the item's voice alone.
    BaseItem* quiet = MakeItem("Quiet");
    quiet->PlayAudio("sound_drag_a", false);
    ASSERT_TRUE(quiet->audioPlayer);
    quiet->StopDragSound();
    EXPECT_TRUE(quiet->audioPlayer);
}

}  // namespace
}  // namespace items_test
