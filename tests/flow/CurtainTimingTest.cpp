// The curtain's fades at the fixed frame time of 1/60 s.
#include "tests/flow/ControllerFixture.hpp"
#include "views/MainView.hpp"

namespace scenetest {
namespace {

using CurtainTimingTest = ControllerFixture;

TEST_F(CurtainTimingTest, FadesInInOneSecondThenIconAloneForAThirdOfThatThenBothForHalfASecond) {
    const float frame = world_.config().frameDt;
    Start();
    ASSERT_TRUE(FramesUntil([&] { return Curtain()->IsOpen(); }));

    // Each frame after which the curtain is in a phase counts to that phase.
    int fadeIn = 1, opaque = 0, iconAlone = 0, together = 0;
    float lastAlpha = Curtain()->canvasAlpha;
    while (Curtain() && fadeIn + opaque + iconAlone + together < 600) {
        Frame();
        LoadingView* curtain = Curtain();
        if (!curtain) {
            ++together;
            break;
        }
        if (curtain->isAppear) {
            EXPECT_GT(curtain->canvasAlpha, lastAlpha);
            ++fadeIn;
        } else if (!curtain->isClosing) {
            ++opaque;
        } else if (curtain->canvasAlpha >= 1.0f) {
            EXPECT_LT(curtain->iconAlpha, 1.0f);
            ++iconAlone;
        } else {
            ++together;
        }
        lastAlpha = curtain->canvasAlpha;
        EXPECT_FLOAT_EQ(curtain->canvasGroup->alpha(), curtain->canvasAlpha);
    }
    struct Phase {
        const char* name;
        int frames;
        float seconds;
    };
    // The last fade-in step makes the curtain opaque, so it counts as the frame that left the phase.
    for (const Phase& p : {Phase{"fade in", fadeIn + 1, 1.0f}, Phase{"icon alone", iconAlone, 0.3f},
                           Phase{"icon and curtain", together, 0.5f}}) {
        EXPECT_NEAR(p.frames * frame, p.seconds, frame * 1.01f) << p.name;
    }
    EXPECT_GT(opaque, 0) << "the title loads while the curtain is opaque";
    EXPECT_TRUE(clr_->mainView->IsOpen());
}

}  // namespace
}  // namespace scenetest
