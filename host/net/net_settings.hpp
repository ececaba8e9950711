#pragma once
// Limits every download obeys; the defaults suit the promotion texts and icons.
#include <cstddef>

namespace host::net {

struct NetSettings {
    // Whole transfer, redirects included.
    long timeoutMs = 15000;
    // Largest reply body kept; a longer reply fails.
    std::size_t maxBytes = 8u << 20;
    int maxRedirects = 5;
    // Plain http to 127.0.0.0/8, ::1 or "localhost"; off in the game, on for tests against a local server.
    bool allowLoopbackHttp = false;
};

const NetSettings& netSettings();
// Applies to downloads started afterwards.
void setNetSettings(const NetSettings& settings);

}  // namespace host::net
