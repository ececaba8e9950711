/*
 * Builds the descriptor's address from the configured endpoint.
 */
#include "views/promo/PromoSettings.hpp"

std::string PromoSettings::DescriptorUrl() {
    if (endpoint.empty()) return {};
    // Trimmed on a copy, since the path brings its own leading slash.
    std::string base = endpoint;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + DESCRIPTOR_PATH;
}
