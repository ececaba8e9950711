/*
 * Checks the loading curtain's fades and its choice of icon, reading the alpha values right after
 * each call so that no frame can move them in between.
 */
#include "views/LoadingView.hpp"

#include "tests/views/ViewFixture.hpp"

namespace viewtest {
namespace {

using LoadingViewTest = ViewFixture;

// Gives 0 before the template has loaded, as there is no icon group yet.
int ActiveIcons(const LoadingView& curtain) {
    int active = 0;
    const host::Transform* icon = curtain.iconTrans.get();
    for (std::size_t i = 0; icon && i < icon->childCount(); ++i) active += icon->child(i)->activeSelf();
    return active;
}

TEST_F(LoadingViewTest, LoadedCurtainFindsItsGroupsAndShowsOneIcon) {
    LoadingView curtain(nullptr);
    // Asked for before the template exists, so the fade has to be remembered and applied on
    // loading.
    curtain.IsAppear(true, 1.0f);
    curtain.Open();
    ASSERT_TRUE(FramesUntil([&] { return curtain.IsOpen(); }));
    ASSERT_TRUE(curtain.canvasGroup);
    ASSERT_TRUE(curtain.iconCanvas);
    // With a single icon, "exactly one active" would prove nothing about hiding the others; the
    // repeated picks below show that the previous icon is switched off.
    ASSERT_GT(curtain.iconTrans->childCount(), 1u);
    EXPECT_LT(curtain.canvasGroup->alpha(), 0.1f) << "fading in from transparent";
    for (int i = 0; i < 10; ++i) {
        curtain.RandomIcon();
        EXPECT_EQ(ActiveIcons(curtain), 1);
    }
}

TEST_F(LoadingViewTest, AppearingAgainLeavesTheClosingStateAndShowsTheIconAgain) {
    LoadingView curtain(nullptr);
    curtain.Open();
    ASSERT_TRUE(FramesUntil([&] { return curtain.IsOpen(); }));
    // A curtain caught halfway through closing, set up by hand. Appearing must reset the lot: the
    // icon from 0.3 to 1, the canvas from 0.6 to 0.
    curtain.isClosing = true;
    curtain.iconAlpha = 0.3f;
    curtain.canvasAlpha = 0.6f;
    curtain.iconCanvas->setAlpha(0.3f);

    curtain.IsAppear(true, 1.0f);
    EXPECT_TRUE(curtain.isAppear);
    EXPECT_FALSE(curtain.isClosing);
    EXPECT_FLOAT_EQ(curtain.iconAlpha, 1.0f);
    EXPECT_FLOAT_EQ(curtain.iconCanvas->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(curtain.canvasAlpha, 0.0f);
    EXPECT_FLOAT_EQ(curtain.canvasGroup->alpha(), 0.0f);

    curtain.IsAppear(false, 1.0f);
    EXPECT_FALSE(curtain.isAppear);
    // Disappearing starts from fully opaque, the opposite end.
    EXPECT_FLOAT_EQ(curtain.canvasGroup->alpha(), 1.0f);
}

}  // namespace
}  // namespace viewtest
