/*
 * Hands out the identifier compiled in from the build settings and checks the form of any
 * identifier; without the setting, compilation stops.
 */
#include "host/crash/application_id.hpp"

#ifndef PEBBLE_CRASH_APP_ID
#error "PEBBLE_CRASH_APP_ID comes from the build settings"
#endif

namespace host::crash {

std::string_view applicationId() {
    return PEBBLE_CRASH_APP_ID;
}

bool isValidApplicationId(std::string_view id) {
    if (id.size() != 10) return false;
    for (char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace host::crash
