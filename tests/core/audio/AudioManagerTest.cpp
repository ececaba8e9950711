/*
 * Tests music, one-shot sounds and owner-bound voices on a simulated clock with clips written to a
 * scratch folder. One-shot sounds move through a fixed ring of voices, and curSoundsPlayerIndex
 * tells which voice took the last accepted request. Owner-bound voices are handed out by
 * CreateAudioPlayer, driven by PlayAudio and UpdateAudioPlayers, and given back through
 * RemoveAudio for reuse. The fixture makes the main camera before a test builds the manager,
 * because the sources are attached to that camera; the last test runs without one.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/audio/AudioManager.hpp"
#include "host/core/world.hpp"
#include "tests/core/client/CoreTestKit.hpp"

namespace {

struct AudioManagerTest : ::testing::Test {
    coretest::ScratchContent content{"audio"};
    // With frames of 0.05 s, one step lands inside the repeat window and three steps land past it.
    host::World world{host::WorldConfig{.frameDt = 0.05f}};
    // Members are built in declaration order, so the world has to stand above the camera that is
    // made in it.
    host::Camera* camera = coretest::makeMainCamera(world);

    AudioManagerTest() {
        for (const char* name : {"sound_btn_1", "music_a", "loop_a"}) content.writeClip(name, 0.5);
        for (int i = 0; i < 14; ++i) content.writeClip("sound_" + std::to_string(i), 0.5);
        // Written after the loop so that music_a lasts 3 s. The ten frames of the music test add
        // up to 0.5 s, which would take a half-second looping clip right to its wrap point.
        content.writeClip("music_a", 3.0);
    }

    // The one-shot voice the last accepted sound went to.
    const std::string& LastVoiceClip(const AudioManager& audio) {
        // The function returns a reference, so the empty name needs storage that outlives the
        // call.
        static const std::string none;
        const auto& clip = audio.soundsPlayers[audio.curSoundsPlayerIndex].source->clip();
        return clip ? clip->name() : none;
    }
};

TEST_F(AudioManagerTest, SourcesLiveOnTheMainCamera) {
    AudioManager audio;
    std::vector<host::AudioSource*> sources;
    camera->object().getComponents(sources);
    // The one extra source is the music player.
    EXPECT_EQ(sources.size(), 1u + AudioManager::SOUNDS_PLAYER_NUM);
    EXPECT_TRUE(audio.musicPlayer->loop());
}

// The same name within 0.1 s plays once; 0.15 s after the first it plays again.
TEST_F(AudioManagerTest, RepeatGuard) {
    AudioManager audio;
    audio.PlaySound("sound_btn_1", 0);
    EXPECT_EQ(audio.curSoundsPlayerIndex, 1);
    world.step();  // 0.05 s
    // The name is padded with spaces this time, and the request still leaves the index at 1.
    audio.PlaySound(" sound_btn_1 ", 0);
    EXPECT_EQ(audio.curSoundsPlayerIndex, 1);
    world.step();
    world.step();  // 0.15 s
    audio.PlaySound("sound_btn_1", 0);
    EXPECT_EQ(audio.curSoundsPlayerIndex, 2);
    EXPECT_EQ(LastVoiceClip(audio), "sound_btn_1");
}

TEST_F(AudioManagerTest, FifteenthSoundReusesTheVoiceOfTheFirst) {
    AudioManager audio;
    audio.PlaySound("sound_btn_1", 0);
    const int first = audio.curSoundsPlayerIndex;
    // The ring has 14 voices. The first sound took voice 1, sound_0 to sound_11 take voices 2 to
    // 13, sound_12 takes voice 0, and sound_13 comes back to voice 1.
    for (int i = 0; i < 14; ++i) audio.PlaySound("sound_" + std::to_string(i), 0);
    EXPECT_EQ(audio.curSoundsPlayerIndex, first);
    EXPECT_EQ(LastVoiceClip(audio), "sound_13");
}

TEST_F(AudioManagerTest, HigherPriorityVoicesArePassedOver) {
    AudioManager audio;
    for (int i = 0; i < 13; ++i) audio.PlaySound("sound_" + std::to_string(i), 5);
    audio.PlaySound("sound_13", 0);
    // Voices 1..13 play at priority 5; voice 0 is free; the next request of priority 0 can only take voice 0.
    EXPECT_EQ(audio.curSoundsPlayerIndex, 0);
    // No frame has passed, so all 14 voices are still busy. The search passes over the priority 5
    // voices and takes voice 0 again, because a playing sound of equal priority may be replaced.
    audio.PlaySound("sound_btn_1", 0);
    EXPECT_EQ(audio.curSoundsPlayerIndex, 0);
    EXPECT_EQ(LastVoiceClip(audio), "sound_btn_1");
}

TEST_F(AudioManagerTest, MissingClipIsReportedOnceAndPlaysNothing) {
    coretest::LogCapture log;
    AudioManager audio;
    audio.PlaySound("sound_missing", 0);
    // Four frames make 0.2 s, so the second request is past the repeat window. The single log line
    // therefore can't be explained by the repeat guard.
    world.run(4);
    audio.PlaySound("sound_missing", 0);
    audio.PlayMusic("sound_missing");
    EXPECT_EQ(log.count("无法找到该音频文件：sound_missing"), 1);
    EXPECT_EQ(audio.curSoundsPlayerIndex, 0);
    EXPECT_FALSE(audio.musicPlayer->isPlaying());
}

TEST_F(AudioManagerTest, MusicIsNotRestartedWhenAlreadyPlaying) {
    AudioManager audio;
    audio.PlayMusic("music_a");
    world.run(10);
    const double played = audio.musicPlayer->time();
    EXPECT_GT(played, 0.0);
    audio.PlayMusic("music_a");
    // No frame runs between the two readings, so exact equality holds unless the second request
    // restarted the clip.
    EXPECT_DOUBLE_EQ(audio.musicPlayer->time(), played);
    audio.StopMusic();
    // After a stop, the same name must start again and not be taken for music that is already
    // playing.
    audio.PlayMusic("music_a");
    EXPECT_TRUE(audio.musicPlayer->isPlaying());
    EXPECT_EQ(audio.musicName, "music_a");
}

// Volume = 1 - (d / 20)^2 within 20 units of the camera's x, else 0; an inactive owner is silent.
TEST_F(AudioManagerTest, OwnerVoicesFadeWithDistance) {
    AudioManager audio;
    struct Case {
        float ownerX;
        bool active;
        float volume;
    };
    // The camera stands at x 0. An owner at -10 gives 1 - (10 / 20)^2 = 0.75, and at 20 the
    // formula itself reaches 0. At 25 it would turn negative, so the range limit has to give the
    // 0.
    const Case cases[] = {{-10.0f, true, 0.75f},
                          {20.0f, true, 0.0f},
                          {25.0f, true, 0.0f},
                          {0.0f, true, 1.0f},
                          {5.0f, false, 0.0f}};
    for (const Case& c : cases) {
        host::Object* owner = world.createObject("item");
        owner->setPosition({c.ownerX, 0.0f, 0.0f});
        owner->setActive(c.active);
        std::shared_ptr<AudioPlayer> voice = audio.CreateAudioPlayer(owner, true);
        // A new 3D voice is silent until the fade step; a reused one starts at full volume.
        EXPECT_EQ(voice->source->volume(), &c == cases ? 0.0f : 1.0f);
        audio.PlayAudio("loop_a", true, voice);
        audio.UpdateAudioPlayers(0.0f);
        EXPECT_NEAR(voice->source->volume(), c.volume, 1e-5f) << c.ownerX;
        // Giving the voice back is what makes the later passes reuse it, so only the first pass
        // sees a new one.
        audio.RemoveAudio(voice);
    }
}

TEST_F(AudioManagerTest, FreedVoicesBeyondFifteenAreDestroyed) {
    AudioManager audio;
    host::Object* owner = world.createObject("item");
    std::vector<std::shared_ptr<AudioPlayer>> voices;
    for (int i = 0; i < 16; ++i) voices.push_back(audio.CreateAudioPlayer(owner, false));
    // Sixteen voices exist, one above the limit, so freeing this one destroys its source and drops
    // its entry. The next one is freed at 15 and is kept for reuse.
    audio.RemoveAudio(voices[15]);
    EXPECT_EQ(audio.audioSources.size(), 15u);
    EXPECT_FALSE(voices[15]->source);
    audio.RemoveAudio(voices[0]);
    EXPECT_EQ(audio.audioSources.size(), 15u);
    EXPECT_TRUE(voices[0]->source);
    // The freed voice is handed out again, now as a 3D voice at full volume.
    EXPECT_EQ(audio.CreateAudioPlayer(owner, true), voices[0]);
    EXPECT_EQ(voices[0]->source->volume(), 1.0f);
}

TEST_F(AudioManagerTest, RequestsOnAFreedOrForeignVoiceDoNothing) {
    AudioManager audio;
    host::Object* owner = world.createObject("item");
    std::shared_ptr<AudioPlayer> voice = audio.CreateAudioPlayer(owner, false);
    audio.RemoveAudio(voice);
    audio.PlayAudio("loop_a", false, voice);
    EXPECT_FALSE(voice->source->isPlaying());
    // The copy shares the source and is marked as in use, so only its identity sets it apart from
    // the voice the manager handed out.
    auto foreign = std::make_shared<AudioPlayer>(*voice);
    foreign->inUse = true;
    audio.PlayAudio("loop_a", false, foreign);
    EXPECT_FALSE(foreign->source->isPlaying());
    // A null voice must be accepted too; reaching the end of the test is the whole check.
    audio.PlayAudio("loop_a", false, nullptr);
}

TEST_F(AudioManagerTest, ClearKeepsTheOneShotVoices) {
    AudioManager audio;
    host::Object* owner = world.createObject("item");
    std::shared_ptr<AudioPlayer> voice = audio.CreateAudioPlayer(owner, true);
    audio.PlayMusic("music_a");
    audio.Clear();
    EXPECT_TRUE(audio.audioSources.empty());
    EXPECT_TRUE(audio.clips.empty());
    EXPECT_FALSE(audio.musicPlayer->clip());
    // The caller still holds a voice that Clear removed from the list, and playing on it must not
    // disturb the one-shot sound that follows.
    audio.PlayAudio("loop_a", true, voice);
    world.step();
    audio.PlaySound("sound_btn_1", 0);
    EXPECT_EQ(LastVoiceClip(audio), "sound_btn_1");
    EXPECT_TRUE(audio.soundsPlayers[audio.curSoundsPlayerIndex].source->isPlaying());
}

TEST_F(AudioManagerTest, MuteReachesEverySource) {
    AudioManager audio;
    // The voice is created before muting, so the call has to reach sources that already exist.
    std::shared_ptr<AudioPlayer> voice = audio.CreateAudioPlayer(world.createObject("item"), false);
    audio.IsMute(true);
    EXPECT_TRUE(audio.musicPlayer->mute());
    EXPECT_TRUE(audio.soundsPlayers[3].source->mute());
    EXPECT_TRUE(voice->source->mute());
}

TEST(AudioManagerNoCamera, EveryRequestIsHarmless) {
    host::World world;
    AudioManager audio;
    audio.PlaySound("sound_btn_1", 0);
    audio.PlayMusic("music_a");
    std::shared_ptr<AudioPlayer> voice = audio.CreateAudioPlayer(nullptr, true);
    // Whatever CreateAudioPlayer returned for the null owner is passed on unchecked, so the later
    // calls have to cope with it.
    audio.PlayAudio("loop_a", true, voice);
    audio.UpdateAudioPlayers(0.0f);
    audio.RemoveAudio(voice);
    audio.Clear();
    EXPECT_FALSE(audio.musicPlayer);
}

}  // namespace
