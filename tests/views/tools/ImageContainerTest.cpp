/*
 * Follows ImageContainer from Init through its asynchronous load to completeAction, once with an
 * image that already exists, once with an object it makes itself and once with nothing to load.
 * Frames have to run for a picture to arrive, so the tests wait on the callback before they look
 * at the sprite.
 */
#include "views/tools/ImageContainer.hpp"

#include "host/ui/rect_transform.hpp"
#include "tests/views/ViewFixture.hpp"

namespace viewtest {
namespace {

using ImageContainerTest = ViewFixture;

TEST_F(ImageContainerTest, ATargetsImageWaitsDisabledForItsPictureThenShowsItAtNativeSize) {
    host::Object* target = world_.createObject("Picture", ui_.uiLayer);
    target->addComponent<host::ui::RectTransform>();
    auto* image = target->addComponent<host::ui::Image>();
    ImageContainer container("assets/sprite/ui", "ui", target, "btn_round", ImageContainer::DEFAULT_LAYER);
    EXPECT_FALSE(image->enabled());
    int completed = 0;
    container.completeAction = [&] { ++completed; };
    // Set before there is any picture; the check on green further down shows that the tint
    // survives the load.
    container.SetColor({1.0f, 0.5f, 0.5f, 1.0f});
    container.Init();
    ASSERT_TRUE(FramesUntil([&] { return completed == 1; }));
    EXPECT_TRUE(image->enabled());
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->name(), "btn_round");
    EXPECT_FLOAT_EQ(image->color().g, 0.5f);
    EXPECT_FALSE(container.loader) << "the loader goes once the picture is in";

    // The same picture again only reports completion; another one loads.
    container.SetImage("assets/sprite/ui", "ui", "btn_round", 5);
    // No frame has run since the call, so completion is reported from inside SetImage when the
    // picture is already shown.
    EXPECT_EQ(completed, 2);
    container.SetImage("assets/sprite/ui", "ui", "btn_back", 5);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f) << "transparent until it arrives";
    ASSERT_TRUE(FramesUntil([&] { return completed == 3; }));
    EXPECT_EQ(image->sprite()->name(), "btn_back");
}

TEST_F(ImageContainerTest, WithoutATargetItMakesItsOwnObjectUnderTheParent) {
    // With no target, the second argument names the new object and the last one gives its layer.
    // The empty picture name leaves the choice to the container.
    ImageContainer container("assets/sprite/ui", "Badge", nullptr, "", 5);
    container.parent = ui_.uiLayer;
    bool done = false;
    container.completeAction = [&] { done = true; };
    container.Init();
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    host::Object* made = ui_.uiLayer->findChild("Badge");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->layer(), 5);
    const auto* image = made->getComponent<host::ui::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->sprite()) << "the first sprite of the bundle";
}

TEST_F(ImageContainerTest, AnEmptyPathLoadsNothing) {
    ImageContainer container(nullptr);
    bool done = false;
    container.completeAction = [&] { done = true; };
    container.Init();
    // Gives a load that was started by mistake ten frames to show itself; neither a completion nor
    // a loader may appear.
    Frames(10);
    EXPECT_FALSE(done);
    EXPECT_FALSE(container.loader);
}

}  // namespace
}  // namespace viewtest
