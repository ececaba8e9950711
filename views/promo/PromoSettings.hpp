#pragma once
// Where the title screen looks for the promotion, which app version it compares, and how much it accepts
// from the endpoint.
#include <cstddef>
#include <string>

class PromoSettings {
  public:
    PromoSettings() = delete;

    // Fixed on every endpoint.
    static constexpr const char* DESCRIPTOR_PATH = "/promo/varnok/google.txt";
    // Replies beyond these sizes fail: the descriptor is a few keys, the list a few dozen rows.
    static constexpr std::size_t MAX_DESCRIPTOR_BYTES = 16u << 10;
    static constexpr std::size_t MAX_LIST_BYTES = 512u << 10;
    static constexpr std::size_t MAX_ICON_BYTES = 2u << 20;
    // Rows beyond this are not shown.
    static constexpr std::size_t MAX_ROWS = 50;
    // A row's texts are cut to what a row can show, in characters: a long text would take long to lay out.
    static constexpr std::size_t MAX_TITLE_CHARS = 60;
    static constexpr std::size_t MAX_DESCRIPTION_CHARS = 200;

    // Scheme, host and port of the promotion endpoint, without a path ("https://<host>"); empty: the title
    // screen downloads nothing. The download policy admits https, and plain http only to a loopback host
    // when the network settings allow it (tests).
    static inline std::string endpoint;
    // The app's version, major.minor.
    static inline std::string appVersion = "1.0";

    // The descriptor's address on the endpoint; empty when no endpoint is set.
    static std::string DescriptorUrl();
};
