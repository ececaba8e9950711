#pragma once
// Audio clips loaded by name from the "Audio/" folder of the content folder.
#include <memory>
#include <string>
#include <string_view>

#include "host/audio/clip_info.hpp"
#include "host/files.hpp"

struct Mix_Chunk;

namespace host {

class AudioClip {
  public:
    AudioClip(std::string name, audio::ClipInfo info, Bytes file);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // Seconds, from the file's header: known without a sound device.
    double length() const { return info_.length(); }
    const audio::ClipInfo& info() const { return info_; }

    // The samples in the open device's format, decoded on first use; null without a device or when the
    // file cannot be decoded.
    Mix_Chunk* deviceChunk();

  private:
    std::string name_;
    audio::ClipInfo info_;
    Bytes file_;
    Mix_Chunk* chunk_ = nullptr;
    int chunkDevice_ = 0;
    bool decodeFailed_ = false;
};

namespace audio {

inline constexpr const char* kAudioFolder = "Audio/";

// "<content folder>/Audio/<name>", trying the name as given when it ends in ".wav" or ".ogg", else with
// ".wav" and then ".ogg" added. A name that could leave the folder is refused.
Result<std::shared_ptr<AudioClip>> loadClip(std::string_view name);
// The same, with a warning in the host log and null on failure.
std::shared_ptr<AudioClip> loadClipOrWarn(std::string_view name);

}  // namespace audio
}  // namespace host
