#pragma once
// The application identifier from the build settings (PEBBLE_CRASH_APP_ID).
#include <string_view>

namespace host::crash {

std::string_view applicationId();
// Exactly 10 lowercase hexadecimal digits.
bool isValidApplicationId(std::string_view id);

}  // namespace host::crash
