/*
 * Checks that the client settings take the platform from the host and form paths by putting the
 * host's data or content folder in front of a relative name.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/base/ClientConfig.hpp"
#include "host/device.hpp"
#include "host/files.hpp"

namespace {

TEST(ClientConfigTest, PlatformComesFromTheHost) {
    EXPECT_EQ(static_cast<int>(ClientConfig::PLATFORM), static_cast<int>(host::device::platform()));
    EXPECT_FALSE(ClientConfig::showLog);
}

TEST(ClientConfigTest, PathsFollowTheHostFolders) {
    // The folders are host-wide settings, so the old values are kept here and put back at the end
    // for the tests that follow.
    const std::string data = host::files::dataFolder();
    const std::string content = host::files::contentFolder();
    host::files::setDataFolder("/tmp/pebble-data/");
    host::files::setContentFolder("/tmp/pebble-content/");
    EXPECT_EQ(ClientConfig::GetPersistentPath("archive_1.0"), "/tmp/pebble-data/archive_1.0");
    EXPECT_EQ(ClientConfig::GetPath("prefabs/config/gameconfig"),
              "/tmp/pebble-content/prefabs/config/gameconfig");
    EXPECT_EQ(ClientConfig::PERSISTENT_PATH(), "/tmp/pebble-data/");
    host::files::setDataFolder(data);
    host::files::setContentFolder(content);
}

}  // namespace
