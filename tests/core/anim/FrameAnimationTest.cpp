/*
 * Drives FrameAnimation by hand through Advance, and once through a running world, and checks the
 * frame index, the play flag, the timer left over and the sprite that reaches the renderer.
 * Sprites come from a small bundle built in memory, so the atlas passes through the same loading
 * as real content. The fixture puts a renderer and an animation on one object and gives it five
 * frames. The last tests cover SpriteAssets lookups and a template that creates both components
 * from JSON fields.
 */
#include "core/anim/FrameAnimation.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "core/anim/AnimComponentTypes.hpp"
#include "core/anim/SpriteAssets.hpp"
#include "host/bundle/asset_bundle.hpp"
#include "host/bundle/bundle_writer.hpp"
#include "host/bundle/template.hpp"
#include "host/core/object.hpp"
#include "host/core/world.hpp"
#include "tests/host/bundle/bundle_fixture.hpp"

namespace {

using host::bundle::AssetType;

// Sprites "f0".."f(n-1)" and the atlas "frames" listing them, in one bundle made in memory.
host::bundle::Writer FramesBundle(int count) {
    host::bundle::Writer writer;
    writer.add("frames.png", AssetType::Texture, host::testing::kRedPng);
    std::string refs;
    for (int i = 0; i < count; ++i) {
        std::string name = "f" + std::to_string(i);
        // The x position cycles through 0 to 3, so f4 has the same rectangle as f0. Frames are
        // told apart by their sprite objects, not by their pixels.
        writer.addText(name, AssetType::Sprite,
                       R"({"texture": "frames.png", "rect": [)" + std::to_string(i % 4) + R"(, 0, 1, 1]})");
        // The separator goes in front of each entry but the first, which keeps the JSON list valid
        // for any count, including 0.
        refs += (i ? ", " : "") + std::string(R"({"asset": ")") + name + R"(", "type": "sprite"})";
    }
    writer.addText("frames", AssetType::Atlas, R"({"sprites": [)" + refs + "]}");
    return writer;
}

// Builds the bundle, opens it from bytes and returns its atlas as a shared pointer, so the caller
// holds the sprites after the local bundle handle is gone. Both steps must succeed, since the
// results are used without a check.
std::shared_ptr<AtlasData> Atlas(int count) {
    auto bundle = host::AssetBundle::fromBytes("frames", FramesBundle(count).finish());
    auto atlas = bundle.value()->loadAsset("frames");
    return host::assetAs<AtlasData>(atlas.value());
}

// GoogleTest makes a new fixture for each test, so a test starts with a fresh world and an
// animation whose valid indexes are 0 to 4.
class FrameAnimationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        object_ = world_.createObject("Anim");
        renderer_ = object_->addComponent<host::SpriteRenderer>();
        anim_ = object_->addComponent<FrameAnimation>();
        anim_->SetAssets(Atlas(5));
    }
    // Works back from the sprite on the renderer to its index in the atlas, which shows what was
    // really drawn rather than what curFrame claims. Gives -1 when the renderer holds none of the
    // five.
    int Shown() const {
        for (int i = 0; i < 5; ++i) {
            if (renderer_->sprite() == anim_->assets->sprites[static_cast<std::size_t>(i)]) return i;
        }
        return -1;
    }

    // The world owns the object and its components; the raw pointers below are valid just as long
    // as it lives.
    host::World world_;
    host::Object* object_ = nullptr;
    host::SpriteRenderer* renderer_ = nullptr;
    FrameAnimation* anim_ = nullptr;
};

TEST_F(FrameAnimationTest, StepsOneFramePerIntervalAndKeepsTheRemainder) {
    struct Case {
        const char* what;
        std::function<void(FrameAnimation&)> start;
        std::vector<float> frameTimes;
        int frame;
        bool playing;
        float timer;
    };
    // A run without loop stops consuming time at the last frame: 2.0 s pays for four steps (0.8 s)
    // and leaves 1.2 in the timer. With loop, 1.0 s is five steps, 1, 2, 3, 4 and back to 0.
    const Case cases[] = {
        {"once, 0.2 s", [](FrameAnimation& a) { a.Play(false); }, {0.2f}, 1, true, 0.0f},
        {"once, 0.8 s reaches the end",
         [](FrameAnimation& a) { a.Play(false); },
         {0.2f, 0.2f, 0.2f, 0.2f},
         4,
         false,
         0.0f},
        {"once, 0.45 s in one step", [](FrameAnimation& a) { a.Play(false); }, {0.45f}, 2, true, 0.05f},
        {"under one interval", [](FrameAnimation& a) { a.Play(false); }, {0.1f}, 0, true, 0.1f},
        {"once stops early in a long step", [](FrameAnimation& a) { a.Play(false); }, {2.0f}, 4, false, 1.2f},
        {"loop wraps after the last", [](FrameAnimation& a) { a.Play(true); }, {1.0f}, 0, true, 0.0f},
        {"reversed loop wraps below 0",
         [](FrameAnimation& a) {
             a.Play(true);
             // The direction is turned after Play has set the loop, so one step back from frame 0
             // lands on 4.
             a.PlayReversed();
         },
         {0.2f},
         4,
         true,
         0.0f},
        {"reversed once stops on 0",
         [](FrameAnimation& a) {
             // Two steps back from 2 reach 0. The third time step must change neither the frame
             // nor the timer.
             a.JumpToFrame(2);
             a.IsLoop(false);
             a.PlayReversed();
         },
         {0.2f, 0.2f, 0.2f},
         0,
         false,
         0.0f},
        {"stopped does not step",
         [](FrameAnimation& a) {
             a.Play(true);
             a.Stop();
         },
         {1.0f},
         0,
         false,
         0.0f},
        {"slower interval",
         [](FrameAnimation& a) {
             // Set inside the start function because the loop below puts the interval back to 0.2
             // before each case. At 0.5, a step of 0.6 s gives one frame and leaves 0.1.
             a.interval = 0.5f;
             a.Play(true);
         },
         {0.6f},
         1,
         true,
         0.1f},
    };
    for (const Case& c : cases) {
        // The cases share one animation, so what an earlier case left behind is reset first.
        // isLoop and isPlaying are left to the start function.
        anim_->timer = 0.0f;
        anim_->isReversed = false;
        anim_->interval = 0.2f;
        anim_->curFrame = 0;
        c.start(*anim_);
        for (float dt : c.frameTimes) anim_->Advance(dt);
        EXPECT_EQ(anim_->curFrame, c.frame) << c.what;
        EXPECT_EQ(anim_->isPlaying, c.playing) << c.what;
        // Taking 0.2f off repeatedly is not exact in float, hence the tolerance.
        EXPECT_NEAR(anim_->timer, c.timer, 1e-5) << c.what;
        // A single time step that ends on frame 0 may have drawn nothing, and the renderer then
        // still shows the previous case. "under one interval", for example, follows a case that
        // drew frame 2.
        if (c.frameTimes.size() > 1 || c.frame != 0) {
            EXPECT_EQ(Shown(), c.frame) << c.what;
        }
    }
}

// Continue resumes from the current frame instead of starting over, so the next step is already at
// the end: it has to stay on 4 and clear isPlaying again.
TEST_F(FrameAnimationTest, ContinueAfterTheEndStepsOnceMoreAndStopsAgain) {
    anim_->Play(false);
    for (int i = 0; i < 4; ++i) anim_->Advance(0.2f);
    ASSERT_FALSE(anim_->isPlaying);
    anim_->Continue();
    anim_->Advance(0.2f);
    EXPECT_EQ(anim_->curFrame, 4);
    EXPECT_FALSE(anim_->isPlaying);
}

// No Advance is called here, so each sprite seen must have been set by the jump itself. Out of
// range indexes go to the nearest end: -3 to 0 and 99 to 4.
TEST_F(FrameAnimationTest, JumpsAreClampedAndShownAtOnce) {
    anim_->JumpToFrame(-3);
    EXPECT_EQ(Shown(), 0);
    anim_->JumpToFrame(99);
    EXPECT_EQ(anim_->curFrame, 4);
    EXPECT_EQ(Shown(), 4);
    anim_->GotoFirstFrame();
    EXPECT_EQ(Shown(), 0);
    anim_->GotoLastFrame();
    EXPECT_EQ(Shown(), 4);
    EXPECT_FALSE(anim_->isPlaying);
}

TEST_F(FrameAnimationTest, PlayDoesNotRedrawAndTheFrameLoopDrivesIt) {
    anim_->JumpToFrame(3);
    anim_->Play(true);
    EXPECT_EQ(Shown(), 3) << "the first step shows frame 1";
    // A world of its own is needed because the frame time is given at construction. One world step
    // is then one interval, and three steps show frame 3 without a call to Advance.
    host::World stepped(host::WorldConfig{.frameDt = 0.2f});
    auto* object = stepped.createObject("Anim");
    auto* renderer = object->addComponent<host::SpriteRenderer>();
    auto* anim = object->addComponent<FrameAnimation>();
    anim->SetAssets(anim_->assets);
    anim->Play(true);
    stepped.run(3);
    EXPECT_EQ(anim->curFrame, 3);
    EXPECT_EQ(renderer->sprite(), anim->assets->sprites[3]);
}

TEST_F(FrameAnimationTest, WithoutSpritesEveryOperationDoesNothing) {
    // Covers both ways to have no frames: no atlas at all, and an atlas with an empty list.
    // maxFrame is the last valid index, so it is -1 for both.
    for (auto atlas : {std::shared_ptr<AtlasData>(),
                       std::make_shared<AtlasData>("none", std::vector<std::shared_ptr<host::Sprite>>{})}) {
        auto* object = world_.createObject("Empty");
        auto* renderer = object->addComponent<host::SpriteRenderer>();
        auto* anim = object->addComponent<FrameAnimation>();
        anim->SetAssets(atlas);
        EXPECT_EQ(anim->maxFrame, -1);
        anim->Play(true);
        anim->Advance(1.0f);
        anim->JumpToFrame(2);
        anim->GotoLastFrame();
        anim->GotoFirstFrame();
        anim->PlayReversed();
        anim->Continue();
        EXPECT_EQ(anim->curFrame, 0);
        EXPECT_FALSE(anim->isPlaying);
        EXPECT_FALSE(renderer->sprite());
    }
}

// A loop that takes the interval off the timer would not end with an interval of 0, and looping
// playback would not stop it either. Advance has to return without a step.
TEST_F(FrameAnimationTest, NonPositiveIntervalDoesNotSpin) {
    anim_->interval = 0.0f;
    anim_->Play(true);
    anim_->Advance(1.0f);
    EXPECT_EQ(anim_->curFrame, 0);
}

TEST(SpriteAssets, FindsSpritesByNameAndIndex) {
    SpriteAssets assets;
    EXPECT_FALSE(assets.GetSprite("f0"));
    EXPECT_FALSE(assets.GetSprite(0));
    EXPECT_EQ(assets.GetSpriteCount(), 0);

    assets.data = Atlas(7);
    // After this and the next line the list is null, f0 to f5: still seven places, with each
    // sprite moved up by one. So f3 is at index 4, index 6 holds f5, and a search by name must get
    // past the null entry.
    assets.data->sprites.insert(assets.data->sprites.begin(), nullptr);
    assets.data->sprites.pop_back();
    EXPECT_EQ(assets.GetSpriteCount(), 7);
    EXPECT_EQ(assets.GetSprite("f3"), assets.data->sprites[4]);
    EXPECT_FALSE(assets.GetSprite("f6")) << "dropped";
    EXPECT_FALSE(assets.GetSprite(""));
    EXPECT_FALSE(assets.GetSprite(0)) << "an empty place";
    EXPECT_EQ(assets.GetSprite(6), assets.data->sprites[6]);
    EXPECT_FALSE(assets.GetSprite(7));
    EXPECT_FALSE(assets.GetSprite(-1));
}

TEST(AnimComponentTypes, TemplatesCarryBothComponentsWithTheirFields) {
    AnimComponentTypes::Register();
    // Registering a second time must be harmless, since several callers may do it in one process.
    AnimComponentTypes::Register();
    host::bundle::Writer writer = FramesBundle(3);
    // FrameAnimation listed before the renderer still finds it when it shows a frame.
    writer.addText("lamp.prefab", AssetType::Template,
                   R"({"version": 1, "root": {"name": "Lamp", "components": [
        {"type": "FrameAnimation", "enabled": true, "fields": {"assets": {"asset": "frames", "type": "atlas"},
            "interval": 0.5, "isLoop": true, "isPlaying": true}},
        {"type": "SpriteRenderer", "enabled": true, "fields": {}},
        {"type": "SpriteAssets", "enabled": true, "fields": {"data": {"asset": "frames", "type": "atlas"}}}]}})");
    auto bundle = host::AssetBundle::fromBytes("lamp", writer.finish());
    ASSERT_TRUE(bundle);
    auto lamp = host::assetAs<host::Template>(bundle.value()->loadAsset("lamp.prefab").value());
    ASSERT_TRUE(lamp);
    host::World world;
    host::Object* made = lamp->instantiate(world);
    auto* anim = made->getComponent<FrameAnimation>();
    auto* assets = made->getComponent<SpriteAssets>();
    ASSERT_TRUE(anim && assets);
    // The test does not call SetAssets, so a maxFrame of 2 shows that instantiating the template
    // also prepared the animation for its three frames.
    EXPECT_EQ(anim->maxFrame, 2);
    EXPECT_FLOAT_EQ(anim->interval, 0.5f);
    EXPECT_TRUE(anim->isLoop);
    EXPECT_TRUE(anim->isPlaying);
    EXPECT_EQ(assets->GetSpriteCount(), 3);
    anim->JumpToFrame(2);
    // Both components name the atlas "frames" and must get the same loaded sprites, or this
    // comparison would fail.
    EXPECT_EQ(made->getComponent<host::SpriteRenderer>()->sprite(), assets->GetSprite("f2"));
}

}  // namespace
