/*
 * Feeds hand-made SDL events to a headless window and checks what reaches the world: touches,
 * focus changes, drawn frames and the request to quit. The events go straight to handleEvent, not
 * through SDL's queue. Touches are read only after input.sample() or world.step(), so each test
 * controls which events fall into one sample.
 */
#include "host/window/sdl_window.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "host/core/capture.hpp"
#include "host/core/object.hpp"
#include "host/core/object_templates.hpp"
#include "host/device.hpp"
#include "host/render/camera.hpp"
#include "host/render/sprite_renderer.hpp"

namespace host {
namespace {

class SdlWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL chooses its video driver when video starts, so this must come before the window is
        // opened.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_TRUE(window.open(world, 320, 240));
    }

    // SDL gives finger positions as fractions of the window from the top left, whereas mouse
    // positions are whole pixels.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        // SDL_Event is a union: zero it first, then fill only the member that belongs to the type.
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event mouse(Uint32 type, Uint32 which, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event windowEvent(Uint8 kind) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        return e;
    }

    // Declared before the window so that it is destroyed after it; the window is opened on this
    // world.
    World world;
    SdlWindow window{WindowOptions{.headless = true}};
};

TEST_F(SdlWindowTest, FingersAndTheMouseBecomeTouchesAndSyntheticMouseEventsAreDropped) {
    EXPECT_EQ(device::screenWidth(), 320);
    EXPECT_EQ(device::screenHeight(), 240);
    Input& input = world.input();
    // On the 320 x 240 window this is x 160 and y 60 from the top, which becomes 240 - 60 = 180
    // from the bottom.
    window.handleEvent(world, finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    // SDL's mouse copy of that touch.
    window.handleEvent(world, mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 160, 60));
    // A real mouse press takes the next free finger id, 1. Had the synthetic copy been accepted,
    // there would be three touches.
    window.handleEvent(world, mouse(SDL_MOUSEBUTTONDOWN, 0, 10, 20));
    input.sample();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).fingerId, 0);
    EXPECT_EQ(input.touch(0).position, (Vec2{160, 180})) << "touches count from the lower left";
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(1).fingerId, 1);
    EXPECT_EQ(input.touch(1).position, (Vec2{10, 220}));

    window.handleEvent(world, finger(SDL_FINGERMOTION, 77, 0.25f, 0.5f));
    window.handleEvent(world, finger(SDL_FINGERMOTION, 12345, 0.9f, 0.9f));  // a finger never pressed
    input.sample();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).position, (Vec2{80, 120}));
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);

    // A lifted finger still shows up in the next sample, with the phase Ended.
    window.handleEvent(world, finger(SDL_FINGERUP, 77, 0.25f, 0.5f));
    input.sample();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlWindowTest, FocusLossCancelsEveryTouchAndReportsTheChange) {
    Input& input = world.input();
    window.handleEvent(world, finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
    window.handleEvent(world, finger(SDL_FINGERDOWN, 2, 0.2f, 0.2f));
    input.sample();
    window.handleEvent(world, windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    input.sample();
    // Cancelled touches stay listed for this sample, so the game can react to them; they are gone
    // by the count after the later steps.
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Cancelled);
    EXPECT_EQ(input.touch(1).phase, TouchPhase::Cancelled);
    // The focus change is read after a world step; input.sample() alone is not relied on for it.
    world.step();
    EXPECT_FALSE(world.hasFocus());
    // The fingers are forgotten: lifting them later reports nothing.
    window.handleEvent(world, finger(SDL_FINGERUP, 1, 0.1f, 0.1f));
    window.handleEvent(world, windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    world.step();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(world.hasFocus());
}

TEST_F(SdlWindowTest, FramesAreDrawnAndScreenshotsWritten) {
    Object* eye = world.createObject("Main Camera");
    eye->setPosition({0, 0, -6});
    auto* camera = eye->addComponent<Camera>();
    camera->setBackgroundColor({0, 0.5f, 0, 1});
    // Stepping the world also draws the open window's frame, so the statistics already count one
    // camera.
    world.step();
    EXPECT_EQ(window.renderer()->lastStats().cameras, 1);

    ASSERT_TRUE(capture::canScreenshot());
    std::filesystem::create_directories("screenshots");
    // The folder has to exist by now; the call below shows that a path in a missing folder returns
    // false.
    ASSERT_TRUE(capture::screenshot("screenshots/window_frame.png"));
    EXPECT_TRUE(std::filesystem::exists("screenshots/window_frame.png"));
    EXPECT_FALSE(capture::screenshot("/nonexistent-folder/frame.png"));

    window.close();
    // Closing the window withdraws the screenshot ability it provided.
    EXPECT_FALSE(capture::canScreenshot());
    world.step();  // no window any more: nothing draws
}

TEST_F(SdlWindowTest, QuitIsRequestedByTheWindowClosing) {
    EXPECT_FALSE(window.quitRequested());
    SDL_Event quit{};
    // SDL sends this event when the last window is closed; the window answers by raising a flag
    // that can be polled.
    quit.type = SDL_QUIT;
    window.handleEvent(world, quit);
    EXPECT_TRUE(window.quitRequested());
}

}  // namespace
}  // namespace host
