#pragma once
// Shared set-up of the service tests: a scratch content folder of this process, short WAV clips written
// into its "Audio/" folder, a main camera, and a capture of the host log.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/world.hpp"
#include "host/files.hpp"
#include "host/log.hpp"
#include "host/render/camera.hpp"

namespace coretest {

class ScratchContent {
  public:
    explicit ScratchContent(const std::string& name)
        : previous_(host::files::contentFolder()),
          folder_(host::files::dataFolder() + "scratch-core-" + name + "-" + std::to_string(::getpid()) +
                  "/") {
        host::files::makeFolder(folder_ + "Audio");
        host::files::setContentFolder(folder_);
    }
    ~ScratchContent() {
        host::files::setContentFolder(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::string& folder() const { return folder_; }

    // "Audio/<name>.wav": 16-bit mono silence of `seconds` at 8 kHz.
    void writeClip(const std::string& name, double seconds) const {
        const std::uint32_t frames = static_cast<std::uint32_t>(seconds * 8000.0);
        const std::uint32_t dataBytes = frames * 2;
        host::Bytes bytes;
        auto text = [&](std::string_view s) { bytes.insert(bytes.end(), s.begin(), s.end()); };
        auto u32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        };
        auto u16 = [&](std::uint16_t v) {
            bytes.push_back(static_cast<std::uint8_t>(v));
            bytes.push_back(static_cast<std::uint8_t>(v >> 8));
        };
        text("RIFF");
        u32(36 + dataBytes);
        text("WAVEfmt ");
        u32(16);
        u16(1);
        u16(1);
        u32(8000);
        u32(16000);
        u16(2);
        u16(16);
        text("data");
        u32(dataBytes);
        bytes.resize(bytes.size() + dataBytes, 0);
        host::files::write(folder_ + "Audio/" + name + ".wav", bytes);
    }

  private:
    std::string previous_;
    std::string folder_;
};

// Every line logged while it lives.
class LogCapture {
  public:
    LogCapture() {
        host::setLogSink([](host::LogLevel, std::string_view message,
                            void* user) { static_cast<LogCapture*>(user)->lines.emplace_back(message); },
                         this);
    }
    ~LogCapture() { host::setLogSink(nullptr, nullptr); }
    int count(std::string_view text) const {
        int n = 0;
        for (const std::string& line : lines) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;
};

// The main camera of the world, on an object of its own.
inline host::Camera* makeMainCamera(host::World& world, const char* name = "Main Camera") {
    host::Camera* camera = world.createObject(name)->addComponent<host::Camera>();
    camera->setMain(true);
    return camera;
}

}  // namespace coretest
