#pragma once
// Opens a web or store link with the platform's opener ("xdg-open" on the desktop).
#include <string>
#include <string_view>
#include <vector>

#include "host/result.hpp"

namespace host::platform {

// "https://..." and "market://..." links of printable ASCII without spaces, at most 2048 bytes.
bool isOpenableLink(std::string_view link);

// Refused links are logged. The opener runs without a shell, the link as its last argument, and is not
// waited for.
Status openLink(std::string_view link);

// The opener's command line before the link; {"xdg-open"} by default (tests put a recorder here).
void setLinkOpener(std::vector<std::string> command);

}  // namespace host::platform
