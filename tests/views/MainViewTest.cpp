/*
 * Checks the title view: its idle motion, the start button's press and the promotion button fed by
 * a local server. Each test starts the controller at the title and steps frames, with the variant
 * that also waits for the server where downloads are involved. The start button leads to the map
 * and the promotion button to a gate, behind which the list opens.
 */
#include "views/MainView.hpp"

#include <cmath>
#include <string>

#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/text.hpp"
#include "tests/views/promo/PromoControllerFixture.hpp"

namespace viewtest {
namespace {

using Kind = host::ui::PointerEventKind;
using promotest::CannedReply;

// Compared with the stored promoTxt character for character, so spacing matters.
const char* const kList = R"([{"id": "a.one", "title": "One", "icon": "", "star": 3, "url": "https://u/1"}])";

class MainViewTest : public promotest::PromoControllerFixture {
  protected:
    // Valid only while the title is up: the controller drops the view when it moves on to the map.
    MainView& Title() { return *clr_->mainView; }
    host::Object* Child(const char* name) { return Title().GetChild(name); }
    static float X(const host::Object* object) { return object->localPosition().x; }
    static float Scale(const host::Object* object) { return object->localScale().x; }
};

TEST_F(MainViewTest, LogoAndPictureSwayApartAndTheStartButtonPulses) {
    StartAtTitle();
    MainView& view = Title();
    const float logoStart = X(Child("Logo"));
    const float startScale = Scale(Child("BtnStart"));
    Frames(30);
    // Half a second of a 3 s sweep from the centre: the logo left, the picture right, 1.5 times as far.
    EXPECT_LT(X(Child("Logo")), logoStart);
    // Opposite directions: a logo at -20 puts the picture at 30.
    EXPECT_NEAR(X(Child("BGIcon")), -1.5f * X(Child("Logo")), 1e-3f);
    EXPECT_GT(Scale(Child("BtnStart")), startScale);
    // A whole sweep later the logo has turned at its left end.
    Frames(180);
    EXPECT_TRUE(view.isLogoMoveLeft);
    EXPECT_GE(X(Child("Logo")), MainView::MIN_LOGO_X);
    // Checked on every frame, since a pulse that overshoots for a single frame would slip past a
    // check at the end. The small margin is for float rounding.
    for (int i = 0; i < 200; ++i) {
        Frame();
        ASSERT_GE(Scale(Child("BtnStart")), MainView::BTN_START_MIN_VAL - 1e-4f);
        ASSERT_LE(Scale(Child("BtnStart")), MainView::BTN_START_MAX_VAL + 1e-4f);
    }
    EXPECT_FALSE(Child("Mask")->activeSelf());
    EXPECT_FALSE(Child("BtnRecommend")->activeSelf()) << "no endpoint, no promotion";
}

TEST_F(MainViewTest, ThePressedStartButtonGrowsToTheTargetAsksForTheMapOnceAndShrinks) {
    StartAtTitle();
    host::Object* button = Child("BtnStart");
    // The idle pulse leaves the button at some size in between, so growth is measured from here.
    const float pressedAt = Scale(button);
    Pointer(button, Kind::Down);
    EXPECT_TRUE(Child("Mask")->activeSelf());
    EXPECT_FALSE(Title().isStartAnimPlaying);
    const float dt = host::time().deltaTime;
    EXPECT_NEAR(Scale(button), pressedAt + dt, 1e-4f) << "the first step runs within the press";
    // A second finger in the same frame starts nothing more.
    Pointer(button, Kind::Down);
    Frames(6);
    // One step in the press and six frames make 7 steps, about 0.117 at 60 frames a second. A
    // second press that counted, or a pulse still running, would give another size.
    EXPECT_NEAR(Scale(button), pressedAt + 7 * dt, 1e-3f) << "1 per second";
    EXPECT_EQ(clr_->sceneType, SceneType::MAIN_VIEW);
    ASSERT_TRUE(FramesUntil([&] { return clr_->sceneType == SceneType::MAP_VIEW; }, 60));
    // Exactly the target: the last step is capped, and shrinking has not begun in the frame that
    // asks for the map.
    EXPECT_FLOAT_EQ(Scale(button), MainView::BTN_START_TARGET_VAL);
    ASSERT_TRUE(Curtain());
    Frames(10);
    EXPECT_NEAR(Scale(button), MainView::BTN_START_TARGET_VAL - 10 * dt, 1e-3f);
    EXPECT_TRUE(Child("Mask")->activeSelf()) << "the mask stays until the view goes";
    ASSERT_TRUE(UntilCurtainGone());
    EXPECT_FALSE(clr_->mainView);
    EXPECT_TRUE(clr_->mapView && clr_->mapView->IsOpen());
}

TEST_F(MainViewTest, AServedPromotionShowsAPulsingButtonThatOpensTheGate) {
    promotest::PromoServer server;
    server.ServeAll(kList);
    StartAtTitle();
    host::Object* button = Child("BtnRecommend");
    // The button appears only after the downloads, which run on real time, so the wait must let
    // the server answer.
    ASSERT_TRUE(FramesUntilServed([&] { return button->activeSelf(); }));
    EXPECT_EQ(SceneModel::Instance().promoTxt, kList);
    EXPECT_EQ(host::ui::rectOf(*button)->anchoredPosition(), (host::Vec2{300.0f, -250.0f}));
    EXPECT_EQ(host::ui::rectOf(*button)->sizeDelta(), (host::Vec2{3.0f, 2.0f}))
        << "the picture's native size";
    ASSERT_NE(button->getComponent<host::ui::Image>()->sprite(), nullptr);
    Frame();
    // A strict comparison after one frame: a pulse that began by growing would sit at or above the
    // maximum.
    EXPECT_LT(Scale(button), MainView::BTN_RECOMMEND_MAX_VAL) << "the pulse starts shrinking from 1.1";
    EXPECT_GT(Scale(button), MainView::BTN_RECOMMEND_MIN_VAL);

    Pointer(button, Kind::Down);
    // Stops here if the gate is missing, as the next line reads through the pointer.
    ASSERT_TRUE(clr_->validationView);
    EXPECT_EQ(clr_->validationView->validationType, ValidationView::PROMO_VIEW_TYPE);
    EXPECT_FALSE(clr_->promoView) << "the gate, never the list directly";
}

// The whole way from the served promotion to the list, and a wrong year that only shakes the gate.
TEST_F(MainViewTest, ThePromotionLeadsThroughTheGateToTheListWithInstalledAppsLast) {
    // A fixed date keeps the outcome of the typed years from changing as real time passes: 2019
    // makes a 7-year-old, 1975 someone of about 51.
    const host::device::LocalTime now{2026, 6, 1, 12, 0, 0};
    host::device::setLocalTimeOverride(&now);
    // The server lists this app first, so finding it last shows that the order was changed.
    host::platform::setInstalledPackages({"app.first"});
    promotest::PromoServer server;
    server.ServeAll(R"([{"id": "app.first", "title": "First"}, {"id": "app.second", "title": "Second"}])");
    StartAtTitle();
    ASSERT_TRUE(FramesUntilServed([&] { return Child("BtnRecommend")->activeSelf(); }));
    const auto enterYear = [&](const char* year) {
        Pointer(Child("BtnRecommend"), Kind::Down);
        // The keys come with the gate's template, so they can be looked up only once it is open.
        ASSERT_TRUE(FramesUntil([&] { return clr_->validationView && clr_->validationView->IsOpen(); }));
        for (const char* key = year; *key; ++key)
            Click(clr_->validationView->GetChild("Nums/" + std::string(1, *key)));
    };

    // Typed as the keys 2, 0, 1 and 9. The gate closes by itself and no list follows; the second
    // year then needs a new gate.
    enterYear("2019");
    ASSERT_TRUE(FramesUntil([&] { return !clr_->validationView; }, 120));
    EXPECT_FALSE(clr_->promoView);

    enterYear("1975");
    ASSERT_TRUE(FramesUntil([&] { return clr_->promoView && clr_->promoView->IsOpen(); }, 120));
    EXPECT_FALSE(clr_->validationView);
    host::Transform* list = clr_->promoView->container.get();
    EXPECT_EQ(list->findChild("0")->find("Title")->getComponent<host::ui::Text>()->text(), "Second");
    EXPECT_EQ(list->findChild("1")->find("Title")->getComponent<host::ui::Text>()->text(), "First");
    // The installed app's row carries the mark as well as the last place.
    EXPECT_TRUE(list->findChild("1")->find("Btn/Complete")->activeSelf());
}

TEST_F(MainViewTest, AFailedListKeepsTheButtonHiddenAndTheLastList) {
    promotest::PromoServer server;
    server.ServeAll(kList);
    // Replaces just the list's route. The rest is still served, so the missing list is the one
    // cause of what follows.
    server.server.route(promotest::kListPath, CannedReply::text("", 503));
    // A recognisable earlier list, to show that a failed download does not overwrite it.
    SceneModel::Instance().promoTxt = "[]";
    assettest::FullLog log;
    StartAtTitle();
    // Waits for the logged failure; checked earlier, a hidden button could simply mean that the
    // download was not finished.
    ASSERT_TRUE(FramesUntilServed([&] { return log.Count("no promotion, the list not downloaded") == 1; }));
    EXPECT_FALSE(Child("BtnRecommend")->activeSelf());
    EXPECT_EQ(SceneModel::Instance().promoTxt, "[]");
    // The icon is not even asked for once the list has failed.
    EXPECT_EQ(server.Hits(promotest::kIconPath), 0);
}

TEST_F(MainViewTest, ReturningToTheTitleStartsCentredAndFetchesAgain) {
    promotest::PromoServer server;
    server.ServeAll(kList);
    StartAtTitle();
    ASSERT_TRUE(FramesUntilServed([&] { return Child("BtnRecommend")->activeSelf(); }));
    clr_->ChangeScene(SceneType::MAP_VIEW);
    ASSERT_TRUE(UntilCurtainGone());
    clr_->ChangeScene(SceneType::MAIN_VIEW);
    ASSERT_TRUE(FramesUntil([&] { return clr_->mainView && clr_->mainView->IsOpen(); }));
    // 0.5 is the middle of the sweep; the tolerance allows for steps run while the view opened.
    EXPECT_NEAR(Title().logoAnimTimer, 0.5f, 0.02f);
    // The new view does not inherit the shown state; its button waits for its own download.
    EXPECT_FALSE(Title().isBtnRecommendShow);
    // The first visit made one request, so a second proves that the earlier result was not simply
    // reused.
    ASSERT_TRUE(FramesUntilServed([&] { return server.Hits(PromoSettings::DESCRIPTOR_PATH) == 2; }));
    ASSERT_TRUE(FramesUntilServed([&] { return Child("BtnRecommend")->activeSelf(); }));
}

}  // namespace
}  // namespace viewtest
