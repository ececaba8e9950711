#include "host/audio/audio_device.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "host/audio/audio_source.hpp"
#include "host/core/object_templates.hpp"
#include "host/core/world.hpp"
#include "tests/host/audio/wav_fixture.hpp"
#include "tests/host/bundle/bundle_fixture.hpp"

namespace host {
namespace {

// SDL's silent "dummy" output runs the real mixer path (decoding, channels, seeks) without hardware.
TEST(AudioDevice, SourcesOnADeviceKeepTheHeadlessBehaviour) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Status started = audio::startDevice();
    if (!started) GTEST_SKIP() << started.error();
    testing::ScratchContent content("audio-device");
    content.write("Audio/sound_loop.wav", audio::testing::makeWav(22050, 2, 22050));  // 1 s
    {
        World world;
        world.step();
        Object* camera = world.createObject("Main Camera");
        std::vector<AudioSource*> voices;
        // More voices than the first set of channels, so the mixer has to grow.
        for (int i = 0; i < 40; ++i) {
            auto* voice = camera->addComponent<AudioSource>();
            voice->setClip(audio::loadClipOrWarn("sound_loop"));
            voice->setLoop(i == 0);
            voice->play();
            voices.push_back(voice);
        }
        for (AudioSource* voice : voices) EXPECT_TRUE(voice->isPlaying());
        ASSERT_TRUE(voices[0]->setTime(0.9));  // the rest once, then the loop from the start
        voices[1]->setVolume(0.3f);
        voices[2]->setMute(true);
        voices[3]->stop();
        EXPECT_FALSE(voices[3]->isPlaying());
        for (int i = 0; i < 30; ++i) world.step();
        EXPECT_TRUE(voices[0]->isPlaying());
        EXPECT_NEAR(voices[0]->time(), 0.4, 1e-3);
        for (int i = 0; i < 60; ++i) world.step();
        EXPECT_TRUE(voices[0]->isPlaying());
        EXPECT_FALSE(voices[1]->isPlaying());
        voices[0]->setClip(nullptr);
        camera->destroyNow();
    }
    audio::stopDevice();
    EXPECT_FALSE(audio::hasDevice());
}

}  // namespace
}  // namespace host
