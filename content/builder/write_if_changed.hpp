#pragma once
// Writing build outputs only when their bytes change, so that an unchanged result leaves its
// dependants untouched (the build tool sees the old time stamp).
#include <string>
#include <string_view>

namespace content {

bool readFile(const std::string& path, std::string& out);
// Creates missing parent folders. False when the file cannot be written.
bool writeIfChanged(const std::string& path, std::string_view bytes);

}  // namespace content
