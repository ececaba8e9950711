/*
 * Checks clip loading, playback time, seeking, settings, copying and template loading for
 * AudioSource with no audio device open. Small clips are written to a scratch content folder,
 * loaded by name and given to a source, and stepping the world then moves the playback time.
 * Expected times are sums of the stepped seconds, wrapped or ended at the clip length.
 */
#include "host/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include "host/audio/audio_device.hpp"
#include "host/bundle/asset_bundle.hpp"
#include "host/bundle/template.hpp"
#include "host/core/object_templates.hpp"
#include "host/core/world.hpp"
#include "tests/host/audio/wav_fixture.hpp"
#include "tests/host/bundle/bundle_fixture.hpp"

namespace host {
namespace {

// Headless: no device is opened, and sources keep frame time.
class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // With a device open the source would not run on frame time alone. A fatal failure here
        // also keeps the test body from running.
        ASSERT_FALSE(audio::hasDevice());
        content_.write("Audio/sound_btn_1.wav", audio::testing::makeWav(8000, 1, 8000));              // 1 s
        content_.write("Audio/music_main_view.ogg", audio::testing::makeOggHeaders(8000, 2, 16000));  // 2 s
        source_ = world_.createObject("Main Camera")->addComponent<AudioSource>();
        // Past the first frame, so each further step adds one frame length to the clock.
        world_.step();
    }
    void runSeconds(double seconds) {
        // One step counts as 1/60 s. Adding 0.5 rounds to the nearest frame, so a product that
        // lands just below a whole number does not lose a frame to the cast.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) world_.step();
    }

    // Declared before the world, so it is destroyed after it.
    testing::ScratchContent content_{"audio"};
    World world_;
    AudioSource* source_ = nullptr;
};

TEST_F(AudioSourceTest, ClipsLoadByNameFromTheAudioFolder) {
    auto wav = audio::loadClip("sound_btn_1");
    ASSERT_TRUE(wav) << wav.error();
    EXPECT_DOUBLE_EQ(wav.value()->length(), 1.0);
    auto ogg = audio::loadClip("music_main_view");
    ASSERT_TRUE(ogg) << ogg.error();
    EXPECT_DOUBLE_EQ(ogg.value()->length(), 2.0);
    // The extension may be given as well as left out.
    EXPECT_TRUE(audio::loadClip("sound_btn_1.wav"));
    // A name with no file, one that climbs out of the folder, an absolute path and an empty name
    // are all refused.
    for (const char* bad : {"sound_none", "../Audio/sound_btn_1", "/sound_btn_1", ""}) {
        EXPECT_FALSE(audio::loadClip(bad)) << bad;
    }
    // Cut off right after the RIFF tag, so the file is found but cannot be read; the error has to
    // name the clip.
    content_.write("Audio/sound_broken.wav", Bytes{'R', 'I', 'F', 'F', 0, 0});
    auto broken = audio::loadClip("sound_broken");
    ASSERT_FALSE(broken);
    EXPECT_NE(broken.error().find("sound_broken"), std::string::npos);
}

TEST_F(AudioSourceTest, AOneShotPlaysForItsClipLengthInFrameTime) {
    source_->setClip(audio::loadClipOrWarn("sound_btn_1"));
    EXPECT_DOUBLE_EQ(source_->clipLength(), 1.0);
    EXPECT_FALSE(source_->isPlaying());
    source_->play();
    EXPECT_TRUE(source_->isPlaying());
    runSeconds(0.5);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 0.5, 1e-6);
    // 1.05 s in all, past the 1 s clip. A finished source goes back to time 0 rather than resting
    // at the end.
    runSeconds(0.55);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0.0);
    // Playing again starts over.
    source_->play();
    runSeconds(0.25);
    EXPECT_NEAR(source_->time(), 0.25, 1e-6);
    source_->stop();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0.0);
}

TEST_F(AudioSourceTest, ALoopKeepsPlayingAndWrapsItsTime) {
    source_->setClip(audio::loadClipOrWarn("music_main_view"));
    source_->setLoop(true);
    source_->play();
    runSeconds(2.5);
    EXPECT_TRUE(source_->isPlaying());
    // 2.5 s into a 2 s clip wraps to 0.5 s.
    EXPECT_NEAR(source_->time(), 0.5, 1e-6);
    // Turning the loop off lets it end at the clip's end.
    source_->setLoop(false);
    // From 0.5 s this reaches 1.5 s, still inside the clip; the next 0.6 s would reach 2.1 s and
    // so crosses the end.
    runSeconds(1.0);
    EXPECT_TRUE(source_->isPlaying());
    runSeconds(0.6);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, SeeksWithinTheClipAndReportsBadSeeks) {
    source_->setClip(audio::loadClipOrWarn("sound_btn_1"));
    // A seek on a stopped source is kept, and play starts from it: 0.75 + 0.2 is still within the
    // second, another 0.1 is not.
    EXPECT_TRUE(source_->setTime(0.75));
    EXPECT_EQ(source_->time(), 0.75);
    source_->play();
    runSeconds(0.2);
    EXPECT_TRUE(source_->isPlaying());
    runSeconds(0.1);
    EXPECT_FALSE(source_->isPlaying()) << "played from 0.75 s";

    source_->play();
    testing::LogCapture log;
    // Valid times run from 0 up to but not including the clip length, so 1.0 is refused for a 1 s
    // clip. NaN is refused too.
    for (double bad : {-0.1, 1.0, 5.0, std::nan("")}) {
        EXPECT_FALSE(source_->setTime(bad)) << bad;
    }
    // One log line for each refused seek.
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_TRUE(source_->isPlaying()) << "a bad seek changes nothing";
    EXPECT_TRUE(source_->setTime(0.5));
    EXPECT_NEAR(source_->time(), 0.5, 1e-6);

    // Taking the clip away stops playback, and play without a clip does nothing.
    source_->setClip(nullptr);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_TRUE(source_->setTime(0.0)) << "rewinding an empty source is fine";
    EXPECT_FALSE(source_->setTime(0.1));
    source_->play();
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, VolumeMuteAndCopiesKeepSettingsNotPlayback) {
    // Volume is clamped to the range 0 to 1.
    source_->setVolume(1.5f);
    EXPECT_EQ(source_->volume(), 1.0f);
    source_->setVolume(-1.0f);
    EXPECT_EQ(source_->volume(), 0.0f);
    source_->setVolume(0.4f);
    source_->setMute(true);
    source_->setClip(audio::loadClipOrWarn("sound_btn_1"));
    source_->setLoop(true);
    source_->play();

    Object* copy = world_.copy(source_->object());
    auto* copied = copy->getComponent<AudioSource>();
    ASSERT_TRUE(copied);
    // Mute is kept apart from volume: the muted source still reports 0.4, and so does its copy.
    EXPECT_EQ(copied->volume(), 0.4f);
    EXPECT_TRUE(copied->mute());
    EXPECT_TRUE(copied->loop());
    // The same clip object is shared by both sources, not loaded again.
    EXPECT_EQ(copied->clip(), source_->clip());
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_TRUE(source_->isPlaying());
}

TEST_F(AudioSourceTest, TemplatesCarryAudioSourcesThatPlayOnStart) {
    bundle::Writer writer;
    writer.addText("jukebox.prefab", bundle::AssetType::Template,
                   R"({"version": 1, "root": {"name": "Jukebox",
        "components": [{"type": "AudioSource", "fields": {"clip": "music_main_view", "loop": true, "volume": 0.5,
                                                          "playOnAwake": true}}]}})");
    // The bundle is built from bytes in memory, so its name needs no file behind it.
    auto bundle = AssetBundle::fromBytes("prefabs/model/jukebox", writer.finish()).value();
    auto jukebox = assetAs<Template>(bundle->loadAsset("jukebox.prefab").value());
    Object* made = jukebox->instantiate();
    auto* source = made->getComponent<AudioSource>();
    ASSERT_TRUE(source && source->clip());
    EXPECT_EQ(source->volume(), 0.5f);
    // playOnAwake is checked after a frame has run, not straight after instantiate.
    world_.step();
    EXPECT_TRUE(source->isPlaying());
    // Longer than the 2 s clip, so still playing means that the template's loop flag arrived.
    runSeconds(3.0);
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
}  // namespace host
