#pragma once
// Shared set-up of the bundle tests: a scratch content folder, bundle files written into it, the log.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/bundle/bundle_writer.hpp"
#include "host/files.hpp"
#include "host/log.hpp"

namespace host::testing {

// A 4x2 opaque red RGBA PNG.
inline const Bytes kRedPng = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
                              0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06,
                              0x00, 0x00, 0x00, 0x7f, 0xa8, 0x7d, 0x63, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44,
                              0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x19, 0x33, 0xa0,
                              0x0b, 0x00, 0x00, 0x0f, 0x21, 0x0f, 0xf1, 0xfe, 0x45, 0x14, 0x63, 0x00, 0x00,
                              0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Points the content folder at a fresh scratch folder for the life of the object. The folder is this
// process's own, as the tests run in parallel processes.
class ScratchContent {
  public:
    explicit ScratchContent(const std::string& name)
        : previous_(files::contentFolder()),
          folder_(files::dataFolder() + "scratch-content-" + name + "-" + std::to_string(::getpid()) + "/") {
        files::makeFolder(folder_);
        files::setContentFolder(folder_);
    }
    ~ScratchContent() {
        files::setContentFolder(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::string& folder() const { return folder_; }

    // Writes the file of bundle `path`, making its folders.
    void write(const std::string& path, const Bytes& bytes) const {
        std::size_t slash = path.rfind('/');
        if (slash != std::string::npos) files::makeFolder(folder_ + path.substr(0, slash));
        files::write(folder_ + path, bytes);
    }
    void write(const std::string& path, const bundle::Writer& writer) const { write(path, writer.finish()); }

  private:
    std::string previous_;
    std::string folder_;
};

// Collects the warnings and errors logged while it lives.
class LogCapture {
  public:
    LogCapture() {
        setLogSink(
            [](LogLevel level, std::string_view message, void* user) {
                if (level != LogLevel::Normal) static_cast<LogCapture*>(user)->lines.emplace_back(message);
            },
            this);
    }
    ~LogCapture() { setLogSink(nullptr, nullptr); }
    bool mentions(std::string_view text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;
};

}  // namespace host::testing
