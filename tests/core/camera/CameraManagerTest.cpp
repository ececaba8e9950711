/*
 * Tests how the camera's view size, travel range and far plane follow from the screen and the
 * width of the place. The manager works out its half width wSize from the screen, SetBorder then
 * fixes the right limit maxX, and each move is held between the two. Moves are announced through
 * CAMERA_POS_CHANGED as a fraction of the travel, which the listener records. The order matters:
 * the screen size and camera come first, then the manager, then the border, then the moves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/camera/CameraManager.hpp"
#include "core/events/EventTarget.hpp"
#include "core/events/GameEvent.hpp"
#include "host/device.hpp"
#include "tests/core/client/CoreTestKit.hpp"

namespace {

struct Listener : EventTarget {
    std::vector<float> fractions;
    void OnPos(const BaseEvent& evt) {
        const float* value = evt.Param<float>();
        // A missing value is stored as NAN, which fails the later comparisons and avoids reading
        // through a null pointer.
        fractions.push_back(value ? *value : NAN);
    }
};

struct CameraManagerTest : ::testing::Test {
    host::World world;
    host::Camera* camera = coretest::makeMainCamera(world);
    Listener listener;

    // Runs before the test body builds its manager, so the sizes are derived from this 16:9
    // screen.
    CameraManagerTest() { host::device::setScreenSize(1920, 1080); }

    void Listen(CameraManager& cameras) {
        cameras.Bind(GameEvent::CAMERA_POS_CHANGED, EventObjectHandler(&listener, &Listener::OnPos));
    }
};

TEST_F(CameraManagerTest, SizesOfA16By9Screen) {
    CameraManager cameras;
    // The half height is 5.12, so the half width is 5.12 * 16 / 9 = 9.1022. The full width, twice
    // that, spread over 1920 pixels gives pixelWSize.
    EXPECT_NEAR(cameras.wSize, 9.1022f, 1e-4f);
    EXPECT_NEAR(cameras.whScale, 16.0f / 9.0f, 1e-5f);
    EXPECT_NEAR(cameras.pixelWSize, 2.0f * 9.1022f / 1920.0f, 1e-6f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.12f);
    EXPECT_FLOAT_EQ(camera->farClip(), 15.0f);
}

TEST_F(CameraManagerTest, TravelIsClampedAndReportedAsAFraction) {
    CameraManager cameras;
    Listen(cameras);
    cameras.SetBorder(40.0f);
    // The view may not pass the right edge, so its centre stops one half width short: 40 - 9.1022
    // = 30.8978.
    EXPECT_NEAR(cameras.maxX, 30.8978f, 1e-4f);
    struct Case {
        float asked, x, fraction;
    };
    // The travel runs from 9.1022 to 30.8978, a length of 21.7956. A request for 20 is inside it
    // and gives (20 - 9.1022) / 21.7956 = 0.5, while 0 and 100 are held at the two ends.
    for (const Case& c :
         {Case{0.0f, 9.1022f, 0.0f}, Case{100.0f, 30.8978f, 1.0f}, Case{20.0f, 20.0f, 0.5f}}) {
        cameras.SetPositionX(c.asked);
        EXPECT_NEAR(cameras.GetPosition().x, c.x, 1e-4f) << c.asked;
        EXPECT_FLOAT_EQ(cameras.GetPosition().z, CameraManager::CAMERA_Z);
        ASSERT_FALSE(listener.fractions.empty());
        EXPECT_NEAR(listener.fractions.back(), c.fraction, 1e-5f) << c.asked;
    }
    cameras.ResetPosition();
    EXPECT_NEAR(cameras.GetPosition().x, cameras.wSize, 1e-5f);
    EXPECT_FLOAT_EQ(cameras.GetPosition().y, 5.12f);
}

// A place no wider than the view has no travel: the camera stands at its start, reported as 0.
TEST_F(CameraManagerTest, NoTravelReportsZero) {
    CameraManager cameras;
    Listen(cameras);
    // The first border leaves a travel of exactly zero, where the fraction would divide by zero.
    // The second is narrower than the view, which would put the right limit below the left one.
    for (float border : {2.0f * cameras.wSize, cameras.wSize}) {
        cameras.SetBorder(border);
        cameras.SetPositionX(50.0f);
        ASSERT_FALSE(listener.fractions.empty());
        EXPECT_EQ(listener.fractions.back(), 0.0f) << border;
    }
}

TEST_F(CameraManagerTest, CalculateXHoldsTheRange) {
    CameraManager cameras;
    cameras.SetBorder(40.0f);
    EXPECT_FLOAT_EQ(cameras.CalculateX(-3.0f), cameras.wSize);
    EXPECT_FLOAT_EQ(cameras.CalculateX(12.5f), 12.5f);
    EXPECT_FLOAT_EQ(cameras.CalculateX(31.0f), cameras.maxX);
}

TEST_F(CameraManagerTest, TheCameraNeverTakesANonFinitePosition) {
    CameraManager cameras;
    cameras.SetBorder(40.0f);
    cameras.SetPositionX(20.0f);
    const float y = cameras.GetPosition().y;
    cameras.SetPositionX(NAN);
    cameras.SetPositionY(NAN);
    EXPECT_EQ(cameras.GetPosition().x, 20.0f) << "a position without a value is refused";
    EXPECT_EQ(cameras.GetPosition().y, y);
    // Unlike NAN, an infinite request may move the camera, as long as the place it ends up is
    // finite.
    for (float bad : {INFINITY, -INFINITY}) {
        cameras.SetPositionX(bad);
        cameras.SetPositionY(bad);
        EXPECT_TRUE(std::isfinite(cameras.GetPosition().x)) << bad;
        EXPECT_TRUE(std::isfinite(cameras.GetPosition().y)) << bad;
    }
}

TEST_F(CameraManagerTest, FarPlane) {
    CameraManager cameras;
    // Zero and negative distances fall back to 15, while a small positive one such as 0.1 is taken
    // as it is.
    for (auto [asked, far] : {std::pair{0.0f, 15.0f}, {-1.0f, 15.0f}, {0.1f, 0.1f}, {15.0f, 15.0f}}) {
        cameras.SetCameraFar(asked);
        EXPECT_FLOAT_EQ(camera->farClip(), far) << asked;
    }
}

TEST_F(CameraManagerTest, InCameraTestsXOnly) {
    CameraManager cameras;
    cameras.SetBorder(40.0f);
    cameras.SetPositionX(20.0f);
    // The point lies 0.5 beyond the right edge, within the margin of 1, and its y of 99 plays no
    // part. The next one is 1.5 beyond the left edge and so falls outside.
    EXPECT_TRUE(cameras.InCamera({20.0f + cameras.wSize + 0.5f, 99.0f, 0.0f}, 1.0f));
    EXPECT_FALSE(cameras.InCamera({20.0f - cameras.wSize - 1.5f, 0.0f, 0.0f}, 1.0f));
}

TEST(CameraManagerNoCamera, MovesDoNothing) {
    host::World world;
    CameraManager cameras;
    cameras.SetPositionX(3.0f);
    cameras.SetCameraFar(1.0f);
    // With no camera to read, the position is the zero vector.
    EXPECT_EQ(cameras.GetPosition(), host::Vec3{});
}

}  // namespace
