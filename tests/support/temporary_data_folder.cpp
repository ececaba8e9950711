// Every test binary runs with a fresh temporary data folder, so no test writes into the player's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/files.hpp"

namespace {

class TemporaryDataFolder : public ::testing::Environment {
  public:
    void SetUp() override {
        char pattern[] = "/tmp/pebbletown-tests-XXXXXX";
        if (const char* made = mkdtemp(pattern)) {
            folder_ = made;
            host::files::setDataFolder(folder_);
        }
    }
    void TearDown() override {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

  private:
    std::string folder_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TemporaryDataFolder);

}  // namespace
