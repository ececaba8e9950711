// The loudspeaker's tracks by taps and its saved track, the music going on while it is carried, the
// players starting and stopping with what they carry or who holds them, twins joining each other's
// position, and seeks past the end of a track or on a track that is not there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/physics/physics.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/place/music/MusicPlayerAItem.hpp"
#include "items/place/music/MusicPlayerBItem.hpp"
#include "items/place/music/SpeakerItem.hpp"
#include "tests/core/client/CoreTestKit.hpp"
#include "tests/items/TestItemScene.hpp"
#include "tests/items/framework/ItemFixture.hpp"
#include "tests/items/framework/MotionFixture.hpp"

namespace items_test {
namespace {

using S = ItemScriptTypeConst;

class MusicPlayers : public ItemFixture {
  protected:
    MusicPlayers() {
        for (const char* track : {"music_a", "music_b", "music_c", "music_twin"})
            content.writeClip(track, 4.0);
        content.writeClip("music_short", 0.5);
        AudioManager::Instance().camera = coretest::makeMainCamera(world);
    }

    std::shared_ptr<ItemData> MusicRow(const std::string& id, int scriptType, std::vector<std::string> tracks,
                                       const std::string& twins = "") {
        auto row = Row(id);
        row->scriptType = scriptType;
        row->dragSound = std::move(tracks);
        row->scriptParams = twins;
        return row;
    }

    template <class T>
    T* Make(std::shared_ptr<ItemData> row, int state = 0) {
        const std::string name = row->id;
        auto record = Record(std::move(row));
        record->state = state;
        return scene.Add(MakeItem<T>(name, record));
    }

    BaseItem* Plain(int scriptType = 0) {
        auto row = Row("thing");
        row->scriptType = scriptType;
        return scene.Add(MakeItem("Thing", Record(row)));
    }

    static host::AudioSource* Voice(const BaseItem* item) {
        return item->audioPlayer ? item->audioPlayer->source.get() : nullptr;
    }
    // The clip playing on the item's voice; empty while silent.
    static std::string Track(const BaseItem* item) {
        host::AudioSource* voice = Voice(item);
        return voice && voice->isPlaying() && voice->clip() ? voice->clip()->name() : std::string();
    }
    static double Position(const BaseItem* item) {
        host::AudioSource* voice = Voice(item);
        return voice ? voice->time() : -1.0;
    }

    coretest::ScratchContent content{"music-players"};
    SoundsAndPool sounds;
    host::PhysicsWorld physics{world};
    TestItemScene scene{world};
    TouchEventData touch{0};
};

TEST_F(MusicPlayers, SpeakerTapsStepThroughItsTracksAndOffAndItsTrackIsSaved) {
    auto row = MusicRow("speaker", S::SPEAKER, {"music_a", "music_b", "music_c"});
    auto* speaker = Make<SpeakerItem>(row);
    EXPECT_EQ(Track(speaker), "");

    const std::string expected[] = {"music_a", "music_b", "music_c", ""};
    for (int tap = 0; tap < 4; ++tap) {
        SCOPED_TRACE(tap);
        speaker->QuicklyTouch(touch);
        EXPECT_EQ(Track(speaker), expected[tap]);
        JsonValue saved = JsonValue::MakeObject();
        speaker->PackData(saved);
        EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt(), (tap + 1) % 4);
    }

    // Saved on the second track, it plays that track from its start when the place is built again.
    speaker->QuicklyTouch(touch);
    speaker->QuicklyTouch(touch);
    JsonValue saved = JsonValue::MakeObject();
    speaker->PackData(saved);
    std::string problems;
    auto* loaded = scene.Add(MakeItem<SpeakerItem>("Loaded", BaseItem::UnpackData(saved, row, problems)));
    EXPECT_EQ(problems, "");
    EXPECT_EQ(Track(loaded), "music_b");
    EXPECT_DOUBLE_EQ(Position(loaded), 0.0);

    // A saved number beyond the tracks reads as off; a row without tracks is silent but counts its taps.
    EXPECT_EQ(Make<SpeakerItem>(row, 7)->musicIndex, 0);
    auto* mute = Make<SpeakerItem>(MusicRow("mute", S::SPEAKER, {}));
    mute->itemData()->dragSound.reset();
    mute->QuicklyTouch(touch);
    EXPECT_EQ(mute->musicIndex, 1);
    EXPECT_EQ(Track(mute), "");
}

TEST_F(MusicPlayers, APlayingSpeakerPlaysOnThroughADragAndAfterItIsPutDown) {
    auto row = MusicRow("speaker", S::SPEAKER, {"music_a", "music_b"});
    row->canDrag = true;
    auto* speaker = Make<SpeakerItem>(row, 2);
    world.run(10);
    speaker->TouchDown(touch);
    world.run(10);
    EXPECT_EQ(Track(speaker), "music_b");
    speaker->TouchUp(touch);
    world.run(2);
    EXPECT_EQ(Track(speaker), "music_b");
    EXPECT_GT(Position(speaker), 0.3);
    EXPECT_EQ(speaker->musicIndex, 2);

    // An idle speaker makes its drag sound while carried and is silent again once put down.
    auto* idle = Make<SpeakerItem>(row);
    idle->TouchDown(touch);
    world.run(10);
    EXPECT_NE(Track(idle), "");
    idle->TouchUp(touch);
    EXPECT_EQ(Track(idle), "");
    EXPECT_EQ(idle->musicIndex, 0);
}

TEST_F(MusicPlayers, PlayerAPlaysWhileItCarriesSomethingLiveAttached) {
    auto* player = Make<MusicPlayerAItem>(MusicRow("recordplayer", S::MUSIC_PLAYER_A, {"music_a"}));
    BaseItem* first = Plain();
    BaseItem* second = Plain();

    // Re-attached while a place is built: silent until the next live attach.
    ASSERT_TRUE(player->AttachItem(first, DepthType::Front, BaseItem::AttachType::Place, true));
    EXPECT_EQ(Track(player), "");
    ASSERT_TRUE(player->AttachItem(second, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_EQ(Track(player), "music_a");

    player->ReleaseAttachItem(second);
    EXPECT_EQ(Track(player), "music_a");
    player->ReleaseAttachItem(first);
    EXPECT_EQ(Track(player), "");
}

TEST_F(MusicPlayers, PlayerBPlaysWhileACharacterHoldsIt) {
    auto* radio = Make<MusicPlayerBItem>(MusicRow("radio", S::MUSIC_PLAYER_B, {"music_a"}));
    BaseItem* character = Plain(S::CHARACTER);
    BaseItem* table = Plain();

    ASSERT_TRUE(character->AttachItem(radio, DepthType::Front, BaseItem::AttachType::RightHandTake, false));
    EXPECT_EQ(Track(radio), "music_a");
    character->ReleaseAttachItem(radio);
    EXPECT_EQ(Track(radio), "");

    // Put on a table it stays silent; given back and put into the storage box it stops.
    ASSERT_TRUE(table->AttachItem(radio, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_EQ(Track(radio), "");
    table->ReleaseAttachItem(radio);
    ASSERT_TRUE(character->AttachItem(radio, DepthType::Front, BaseItem::AttachType::RightHandTake, false));
    EXPECT_EQ(Track(radio), "music_a");
    radio->SetLayer(GameConst::LAYER_STORAGE_BOX, 2);
    EXPECT_EQ(Track(radio), "");

    // A character that held it before the place was built again holds a silent radio.
    character->ReleaseAttachItem(radio);
    ASSERT_TRUE(character->AttachItem(radio, DepthType::Front, BaseItem::AttachType::RightHandTake, true));
    EXPECT_EQ(Track(radio), "");
}

TEST_F(MusicPlayers, TwinsOfOtherConfigurationsJoinThePlayingTwinsPosition) {
    auto* record =
        Make<MusicPlayerAItem>(MusicRow("recordplayer", S::MUSIC_PLAYER_A, {"music_twin"}, "tune"));
    ASSERT_TRUE(record->AttachItem(Plain(), DepthType::Front, BaseItem::AttachType::Place, false));
    world.run(30);
    const double at = Position(record);
    ASSERT_GT(at, 0.5);

    // A copy of the same configuration starts from the beginning.
    auto* copy = Make<MusicPlayerAItem>(MusicRow("recordplayer", S::MUSIC_PLAYER_A, {"music_twin"}, "tune"));
    ASSERT_TRUE(copy->AttachItem(Plain(), DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_DOUBLE_EQ(Position(copy), 0.0);

    // A player of another kind with the same parameter joins it; one with another parameter does not.
    auto* radio = Make<MusicPlayerBItem>(MusicRow("radio", S::MUSIC_PLAYER_B, {"music_twin"}, "tune"));
    auto* other = Make<MusicPlayerBItem>(MusicRow("walkman", S::MUSIC_PLAYER_B, {"music_twin"}, "other"));
    BaseItem* character = Plain(S::CHARACTER);
    ASSERT_TRUE(character->AttachItem(radio, DepthType::Front, BaseItem::AttachType::RightHandTake, false));
    ASSERT_TRUE(character->AttachItem(other, DepthType::Front, BaseItem::AttachType::LeftHandTake, false));
    EXPECT_NEAR(Position(radio), Position(record), 1e-6);
    EXPECT_DOUBLE_EQ(Position(other), 0.0);

    // A twin whose own track is shorter than the position waits just before its end and plays on.
    auto* dock = Make<MusicPlayerAItem>(MusicRow("dock", S::MUSIC_PLAYER_A, {"music_short"}, "tune"));
    ASSERT_TRUE(dock->AttachItem(Plain(), DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_NEAR(Position(dock), 0.49, 1e-6);
    EXPECT_EQ(Track(dock), "music_short");
}

TEST_F(MusicPlayers, ASeekOffTheTrackOrWithoutATrackKeepsTheMusicAsItWas) {
    auto* player = Make<MusicPlayerAItem>(MusicRow("recordplayer", S::MUSIC_PLAYER_A, {"music_a"}));
    ASSERT_TRUE(player->AttachItem(Plain(), DepthType::Front, BaseItem::AttachType::Place, false));
    player->SetMusicProgress(100.0f);
    EXPECT_NEAR(Position(player), 3.99, 1e-6);
    EXPECT_EQ(Track(player), "music_a");
    player->SetMusicProgress(-2.0f);
    EXPECT_DOUBLE_EQ(Position(player), 0.0);
    EXPECT_EQ(Track(player), "music_a");

    // A track that is not in the content: silent, no position, and a seek changes nothing.
    auto* missing = Make<MusicPlayerAItem>(MusicRow("broken", S::MUSIC_PLAYER_A, {"music_missing"}));
    ASSERT_TRUE(missing->AttachItem(Plain(), DepthType::Front, BaseItem::AttachType::Place, false));
    missing->SetMusicProgress(1.0f);
    EXPECT_EQ(Track(missing), "");
    EXPECT_EQ(missing->GetMusicProgress(), -1.0f);
    // Its twin still plays on.
    EXPECT_EQ(Track(player), "music_a");
}

}  // namespace
}  // namespace items_test
