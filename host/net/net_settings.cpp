/*
 * Holds one process-wide NetSettings, returned by reference and replaced whole by the setter.
 */
#include "host/net/net_settings.hpp"

namespace host::net {
namespace {
NetSettings current;
}

const NetSettings& netSettings() {
    return current;
}
void setNetSettings(const NetSettings& settings) {
    current = settings;
}

}  // namespace host::net
