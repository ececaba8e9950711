#pragma once
// The component type names the templates may use. A name outside the list is reported as a warning, not
// an error, because the host and the system gain their components over time; the list lives in
// content/templates/component_types.txt.
#include <set>
#include <string>

namespace content {

// One name a line; "#" starts a comment. An unreadable file gives an empty set (every name then warns).
std::set<std::string> loadComponentTypes(const std::string& path);

}  // namespace content
