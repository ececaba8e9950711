#pragma once
// A temporary content folder for video tests, with clips made by the ffmpeg tool, and the log captured.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/files.hpp"
#include "host/log.hpp"

namespace host::video::testing {

class ClipFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/pebble-video-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = std::string(pattern) + "/";
        previousContent = files::contentFolder();
        files::setContentFolder(folder);
        setLogSink([](LogLevel, std::string_view line,
                      void* user) { *static_cast<std::string*>(user) += std::string(line) + "\n"; },
                   &logged);
    }
    void TearDown() override {
        setLogSink(nullptr, nullptr);
        files::setContentFolder(previousContent);
        std::filesystem::remove_all(folder);
    }

    // One second, 30 pictures of 64x36: red, or with its 26 leftmost columns blue when split.
    bool makeClip(const std::string& name, bool split = false) {
        std::string filter = split ? " -vf drawbox=x=0:y=0:w=26:h=36:color=blue:t=fill" : "";
        std::string command = "ffmpeg -v error -y -f lavfi -i color=c=red:s=64x36:r=30:d=1" + filter +
                              " -pix_fmt yuv420p -c:v mpeg4 -q:v 2 " + folder + name + " </dev/null";
        return std::system(command.c_str()) == 0 && std::filesystem::exists(folder + name);
    }

    std::string folder;
    std::string previousContent;
    std::string logged;
};

}  // namespace host::video::testing
