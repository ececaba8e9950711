/*
 * Holds one process-wide list of package names, empty until set; each set replaces it whole.
 */
#include "host/platform/installed_packages.hpp"

namespace host::platform {
namespace {
std::vector<std::string> packages;
}

const std::vector<std::string>& installedPackages() {
    return packages;
}
void setInstalledPackages(std::vector<std::string> names) {
    packages = std::move(names);
}

}  // namespace host::platform
