/*
 * Presses, holds and releases the map's reset button and follows the ring, the icon, the button's
 * scale and the saved data frame by frame. A press fills the ring over one second; letting go
 * early empties it in a quarter second and refuses presses meanwhile, while a full ring clears the
 * saved data. Events go straight to the button's listeners, so no finger position matters. One
 * saved value, set before the hold, shows whether a reset took place.
 */
#include <algorithm>

#include "tests/views/map/MapViewFixture.hpp"

namespace maptest {
namespace {

using host::ui::PointerEventKind;

class MapResetTest : public MapViewFixture {
  protected:
    // Something saved that a reset clears.
    static void SaveSomething() { SceneModel::Instance().maxItemIndex = 5000; }
    static bool Cleared() { return SceneModel::Instance().maxItemIndex == SceneModel::MIN_INDEX; }
    static float Fill(const MapView& map) { return map.btnResetBG->fillAmount(); }
    static float Scale(const MapView& map) { return map.btnReset->localScale().x; }
};

TEST_F(MapResetTest, ReleasedAfterHalfASecondNothingIsClearedAndTheRingEmptiesInAQuarterSecond) {
    MapView& map = OpenMap();
    SaveSomething();
    host::Object* button = Find(map, "BtnReset");
    Fire(button, PointerEventKind::Down);
    EXPECT_TRUE(map.isInBtnResetArea);
    Frames(FramesOf(0.5));
    // Thirty of 60 frames give half a ring and half a turn, 180 degrees. Both tolerances allow
    // about two frames, each worth 0.017 of the ring or 6 degrees.
    EXPECT_NEAR(Fill(map), 0.5f, 0.03f);
    EXPECT_NEAR(map.btnResetIcon->localRotation(), 180.0f, 12.0f) << "one turn per full ring";
    EXPECT_FLOAT_EQ(Scale(map), 1.25f) << "grown to its held scale in a quarter second";

    Fire(button, PointerEventKind::Up);
    EXPECT_FALSE(map.isInBtnResetArea);
    // A press while the ring empties is refused, from the release on.
    Fire(button, PointerEventKind::Down);
    EXPECT_FALSE(map.isInBtnResetArea);
    int frames = 0;
    while (map.IsResetRingBusy() && frames < 60) {
        Frame();
        ++frames;
        // Frame 5 of about 15 lies well inside the emptying.
        if (frames == 5) {
            Fire(button, PointerEventKind::Down);
            EXPECT_FALSE(map.isInBtnResetArea) << "refused mid-unfill";
        }
    }
    EXPECT_NEAR(frames, FramesOf(0.25), 2);
    EXPECT_FLOAT_EQ(Fill(map), 0.0f);
    EXPECT_FLOAT_EQ(map.btnResetIcon->localRotation(), 0.0f);
    EXPECT_FALSE(Cleared());
    Frames(FramesOf(0.3));
    EXPECT_FLOAT_EQ(Scale(map), 1.0f);

    // Once empty, a new press is taken.
    Fire(button, PointerEventKind::Down);
    EXPECT_TRUE(map.isInBtnResetArea);
    // Sliding off the button ends the hold just as lifting the finger does.
    Fire(button, PointerEventKind::Exit);
    EXPECT_FALSE(map.isInBtnResetArea);
}

TEST_F(MapResetTest, HeldForASecondEveryPlaceIsClearedAndTheLaterReleaseDoesNothingMore) {
    MapView& map = OpenMapThroughController();
    SaveSomething();
    host::Object* button = Find(map, "BtnReset");
    Fire(button, PointerEventKind::Down);
    Frames(FramesOf(0.9));
    EXPECT_FALSE(Cleared());
    // The frames run come to 54 and then 63, so the clearing has to fall around frame 60, one
    // second into the hold.
    Frames(FramesOf(0.15));
    EXPECT_TRUE(Cleared()) << "cleared with the finger still down";
    EXPECT_FALSE(map.isInBtnResetArea);
    EXPECT_TRUE(map.mask->object().activeSelf()) << "the white flash";

    // Saving again makes a second reset visible: if the late release set one off, this value would
    // be cleared too.
    SaveSomething();
    Fire(button, PointerEventKind::Up);
    Fire(button, PointerEventKind::Exit);
    float largest = 0.0f;
    for (int i = 0; i < FramesOf(0.3); ++i) {
        Frame();
        // The bounce is brief, so the scale is sampled every frame to catch its peak, 1.25 * 1.2 =
        // 1.5.
        largest = std::max(largest, Scale(map));
    }
    EXPECT_NEAR(largest, 1.5f, 0.02f) << "bounces to 1.2 times its held scale";
    // Longer than three full holds, so a hold that was still counting would have cleared the data
    // again.
    Frames(FramesOf(3.5));
    EXPECT_FALSE(Cleared()) << "one reset per hold";
    EXPECT_FLOAT_EQ(Fill(map), 0.0f);
    EXPECT_FLOAT_EQ(map.btnResetIcon->localRotation(), 0.0f);
    EXPECT_FLOAT_EQ(Scale(map), 1.0f);
    EXPECT_FALSE(map.mask->object().activeSelf());
    EXPECT_FALSE(map.IsResetRingBusy());
}

TEST_F(MapResetTest, TheRoutinesEndQuietlyWhenTheMapGoesMidHold) {
    MapView& map = OpenMap();
    SaveSomething();
    Fire(Find(map, "BtnReset"), PointerEventKind::Down);
    Frames(FramesOf(0.5));
    CloseMap();
    // Together with the half second before closing this passes the one-second mark at which the
    // hold would have cleared. The map no longer exists, so only the saved data can be checked.
    Frames(FramesOf(1.0));
    EXPECT_FALSE(Cleared());
}

}  // namespace
}  // namespace maptest
