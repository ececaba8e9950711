/*
 * Reads the platform from the host once during static initialization and builds full paths by
 * putting a host folder in front of a file name.
 */
#include "core/base/ClientConfig.hpp"

#include "host/device.hpp"
#include "host/files.hpp"

// The host numbers its platforms the same way.
static_assert(static_cast<int>(host::device::Platform::Editor) == static_cast<int>(PlatformType::Editor) &&
              static_cast<int>(host::device::Platform::PC) == static_cast<int>(PlatformType::PC) &&
              static_cast<int>(host::device::Platform::Android) == static_cast<int>(PlatformType::Android) &&
              static_cast<int>(host::device::Platform::IOS) == static_cast<int>(PlatformType::IOS));

// The cast relies on the equal numbering asserted above. Initializers of other static objects must
// not depend on this value, as their order across source files is not fixed.
PlatformType ClientConfig::PLATFORM = static_cast<PlatformType>(host::device::platform());

const std::string& ClientConfig::PERSISTENT_PATH() {
    return host::files::dataFolder();
}

const std::string& ClientConfig::ROOT_PATH() {
    return host::files::contentFolder();
}

std::string ClientConfig::GetPath(std::string_view fileName) {
    // A copy, so appending leaves the host's folder string untouched. No separator is added
    // between the two parts.
    std::string path = ROOT_PATH();
    path += fileName;
    return path;
}

std::string ClientConfig::GetPersistentPath(std::string_view fileName) {
    std::string path = PERSISTENT_PATH();
    path += fileName;
    return path;
}
