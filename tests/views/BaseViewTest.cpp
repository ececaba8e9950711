/*
 * Checks the life cycle that views share: loading a template, opening, hiding, destroying and
 * recovering from a failed load. A bare subclass is opened on real templates, and frames are run
 * until the queued load has finished. The event watcher counts the opened and failed
 * announcements, while the UI manager's list and the UI layer show what a view leaves behind.
 */
#include "views/BaseView.hpp"

#include <algorithm>

#include "tests/views/ViewFixture.hpp"
#include "views/LoadingView.hpp"

namespace viewtest {
namespace {

using BaseViewTest = ViewFixture;

// A view with nothing but the common life cycle, on a real template.
class PlainView final : public BaseView {
  public:
    explicit PlainView(std::string_view name) : BaseView(name) {}
};

// Compares addresses, so another view opened under the same name does not count.
bool Listed(const BaseView& view) {
    const auto& views = UIManager::Instance().views;
    return std::any_of(views.begin(), views.end(), [&](const auto& entry) { return entry.view == &view; });
}

TEST_F(BaseViewTest, TwoOpensBeforeTheTemplateArrivesStartOneLoadAndOpenOnce) {
    PlainView view("MainView");
    ViewEvents events;
    events.Watch(view);
    view.Open();
    view.Open();
    // The second Open joins the load already queued instead of adding its own, and neither opens
    // the view at once.
    EXPECT_EQ(queue_.size(), 1u);
    EXPECT_FALSE(view.IsOpen());
    ASSERT_TRUE(FramesUntil([&] { return view.IsOpen(); }));
    // A second opening would come late, so a few more frames run before the counts are read.
    Frames(3);
    EXPECT_EQ(events.opened, 1);
    EXPECT_EQ(CountUnderUiLayer("MainView"), 1);
    EXPECT_TRUE(view.IsInitComplete());
    EXPECT_TRUE(Listed(view));
    EXPECT_EQ(view.prefabPath, "prefabs/ui/mainview");
}

TEST_F(BaseViewTest, AHiddenViewOpensAgainAsTheSameInstanceAndAnnouncesItAgain) {
    PlainView view("MainView");
    ViewEvents events;
    events.Watch(view);
    view.Open();
    ASSERT_TRUE(FramesUntil([&] { return view.IsOpen(); }));
    // Kept apart from view.prefab, so the test can tell whether the first object survives and is
    // the one shown again.
    const host::Handle<host::Object> instance = view.prefab;

    view.Close(false);
    EXPECT_FALSE(view.IsOpen());
    EXPECT_TRUE(instance) << "hidden, not destroyed";
    // Hiding an already hidden view must be harmless; the Open after it works without running a
    // frame, as the template is there.
    view.Close(false);
    view.Open();
    EXPECT_TRUE(view.IsOpen());
    EXPECT_EQ(view.prefab, instance);
    EXPECT_EQ(events.opened, 2);
    EXPECT_TRUE(queue_.empty()) << "no second load";
}

TEST_F(BaseViewTest, ClosingANeverLoadedViewHidesNothingAndDestroyingItEndsIt) {
    PlainView view("MainView");
    // Close(false) only hides, so the view stays usable; Close(true) ends it for good even though
    // no template was ever requested.
    view.Close(false);
    EXPECT_FALSE(view.IsDestroyed());
    view.Close(true);
    EXPECT_TRUE(view.IsDestroyed());
    EXPECT_FALSE(Listed(view));
    view.Open();
    EXPECT_TRUE(queue_.empty()) << "a destroyed view is not loaded again";
}

// Both ways of ending a view while its template is on its way.
TEST_F(BaseViewTest, AViewEndedWhileLoadingIgnoresItsLateTemplate) {
    for (bool byDestroy : {true, false}) {
        SCOPED_TRACE(byDestroy ? "Destroy" : "Close(true)");
        PlainView view("MainView");
        ViewEvents events;
        events.Watch(view);
        view.Open();
        // One frame gets the load going, so the view ends with its template outstanding.
        Frame();
        if (byDestroy) {
            view.Destroy();
        } else {
            view.Close(true);
        }
        // Time for the late template to turn up; the checks below would pass too early without it.
        Frames(30);
        EXPECT_EQ(CountUnderUiLayer("MainView"), 0);
        EXPECT_FALSE(view.prefab);
        EXPECT_FALSE(view.IsOpen());
        EXPECT_EQ(events.opened, 0);
        EXPECT_FALSE(Listed(view));
    }
}

TEST_F(BaseViewTest, ATemplateThatFailsToLoadIsLoggedReportedAndTriedAgainOnTheNextOpen) {
    RemoveBundle("prefabs/ui/mainview");
    assettest::FullLog log;
    PlainView view("MainView");
    ViewEvents events;
    events.Watch(view);
    view.Open();
    ASSERT_TRUE(FramesUntil([&] { return events.failed == 1; }));
    EXPECT_EQ(log.Count("the template of MainView failed to load"), 1);
    // With isLoad still set, the next Open would take the load for done or running and never
    // retry.
    EXPECT_FALSE(view.isLoad);
    EXPECT_FALSE(view.prefab);
    EXPECT_EQ(events.opened, 0);

    CopyBundle("prefabs/ui/mainview");
    view.Open();
    ASSERT_TRUE(FramesUntil([&] { return view.IsOpen(); }));
    EXPECT_EQ(events.opened, 1);
    // Still 1: the retry announces its success without reporting the old failure again.
    EXPECT_EQ(events.failed, 1);
}

TEST_F(BaseViewTest, GetChildFollowsSlashPathsAndGivesNullForMissingOnes) {
    PlainView view("MessageView");
    EXPECT_EQ(view.GetChild("BG"), nullptr) << "nothing before the template";
    view.Open();
    ASSERT_TRUE(FramesUntil([&] { return view.IsOpen(); }));
    host::Transform* confirm = view.GetChild("BG/BtnConfirm");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->name(), "BtnConfirm");
    EXPECT_EQ(view.GetChild("BG/NoSuchButton"), nullptr);
}

TEST_F(BaseViewTest, ViewsMadeWhileTheCurtainIsUpAreDrawnBehindIt) {
    LoadingView curtain(nullptr);
    curtain.Open();
    ASSERT_TRUE(FramesUntil([&] { return curtain.IsOpen(); }));
    PlainView view("MainView");
    view.Open();
    ASSERT_TRUE(FramesUntil([&] { return view.IsOpen(); }));
    // The last child is drawn on top. The view was created after the curtain, so plain appending
    // would have put it there; the curtain has to stay last.
    EXPECT_EQ(ui_.uiLayer->child(ui_.uiLayer->childCount() - 1), curtain.prefab.get());
}

}  // namespace
}  // namespace viewtest
