#pragma once
// Build settings: the platform, whether Trace writes, and the two folders.
#include <string>
#include <string_view>

#include "core/base/PlatformType.hpp"

class ClientConfig {
  public:
    ClientConfig() = delete;

    // The platform of this build (the host's); settable so tests can stand in for another platform.
    static PlatformType PLATFORM;
    // Gates every Trace line; off in the build settings.
    static inline bool showLog = false;

    // The persistent data folder, ending with the directory separator. Read from the host on every call, so
    // a folder chosen at start-up is always the one used.
    static const std::string& PERSISTENT_PATH();
    // The shipped read-only content folder, ending with the directory separator.
    static const std::string& ROOT_PATH();

    // A path in the shipped content.
    static std::string GetPath(std::string_view fileName);
    // A path in the persistent data folder.
    static std::string GetPersistentPath(std::string_view fileName);
};
