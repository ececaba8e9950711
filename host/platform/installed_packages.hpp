#pragma once
// The package names installed on the device: empty on the desktop, settable for tests.
#include <string>
#include <vector>

namespace host::platform {

// In the platform's own order.
const std::vector<std::string>& installedPackages();
void setInstalledPackages(std::vector<std::string> names);

}  // namespace host::platform
