// The runtime every run is built on: one world whose frames step the physics, the tweens, the downloads and
// the full-screen video without anyone pumping them by hand.
#include "host/runtime/runtime.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "host/net/download.hpp"
#include "host/net/net_settings.hpp"
#include "host/physics/physics.hpp"
#include "host/video/video_screen.hpp"
#include "tests/host/video/clip_folder.hpp"
#include "tests/support/local_http_server.hpp"

namespace host {
namespace {

TEST(RuntimeTest, FramesStepPhysicsAndTweens) {
    Runtime runtime;
    World& world = runtime.world();
    EXPECT_EQ(PhysicsWorld::of(world), &runtime.physics());
    EXPECT_EQ(Tweens::of(world), &runtime.tweens());

    Object* falling = world.createObject("Falling");
    falling->setPosition({0.0f, 5.0f, 0.0f});
    falling->addComponent<Rigidbody>(BodyType::Dynamic);
    falling->addComponent<BoxCollider>();
    Object* moved = world.createObject("Moved");
    bool arrived = false;
    TweenOptions tween;
    tween.duration = 0.25f;
    tween.onComplete = [&] { arrived = true; };
    runtime.tweens().moveTo(*moved, {2.0f, 1.0f, 0.0f}, tween);

    world.run(30);
    EXPECT_LT(falling->position().y, 4.0f);
    EXPECT_TRUE(arrived);
    EXPECT_FLOAT_EQ(moved->position().x, 2.0f);
}

// A routine waits on a download and nothing else: the runtime's frames carry the transfer.
TEST(RuntimeTest, RoutinesWaitingOnADownloadResume) {
    net::NetSettings settings;
    settings.allowLoopbackHttp = true;
    net::setNetSettings(settings);
    net::testing::LocalHttpServer server;
    server.route("/hello", net::testing::CannedReply::text("hello"));

    Runtime runtime;
    World& world = runtime.world();
    Object* owner = world.createObject("Owner");
    std::string got;
    auto fetch = [](std::string url, std::string& out) -> Routine {
        std::shared_ptr<net::Download> download = net::Download::start(url);
        co_await waitFor(download);
        out = download->succeeded() ? std::string(download->text()) : "failed: " + download->error();
    };
    owner->startRoutine(fetch(server.url("/hello"), got));
    for (int frame = 0; frame < 2000 && got.empty(); ++frame) {
        world.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(got, "hello");
    net::setNetSettings({});
}

using RuntimeVideoTest = video::testing::ClipFolder;

// The video screen runs in the runtime's frames: a tap cancels the clip; a runtime that ends stops it.
TEST_F(RuntimeVideoTest, ATapCancelsTheVideoAndTheEndStopsIt) {
    ASSERT_TRUE(makeClip("intro.mp4"));
    {
        Runtime runtime;
        ASSERT_TRUE(video::videoScreen().play("intro.mp4"));
        runtime.world().run(3);
        EXPECT_TRUE(video::videoScreen().playing());
        runtime.world().input().press(0, {10.0f, 10.0f});
        runtime.world().run(1);
        EXPECT_FALSE(video::videoScreen().playing());
        ASSERT_TRUE(video::videoScreen().play("intro.mp4"));
    }
    EXPECT_FALSE(video::videoScreen().playing());
}

// The world's own objects go last, with the services already gone: colliders and a tween target destroyed
// then must not reach a dead physics world or tween list.
TEST(RuntimeTest, EndsWithLiveCollidersAndTweens) {
    {
        Runtime runtime;
        Object* box = runtime.world().createObject("Box");
        box->addComponent<BoxCollider>()->setTrigger(true);
        runtime.world().createObject("Other")->addComponent<BoxCollider>();
        runtime.tweens().scaleTo(*box, {2.0f, 2.0f, 1.0f}, {});
        runtime.world().run(3);
    }
    Runtime again;
    again.world().run(1);
    EXPECT_EQ(again.physics().colliderCount(), 0u);
    EXPECT_EQ(again.tweens().runningCount(), 0u);
}

}  // namespace
}  // namespace host
