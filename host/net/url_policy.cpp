/*
 * Judges a download address by letting curl parse it and then looking only at the scheme and host
 * of the parsed form. Any non-empty host passes with https; plain http passes only when the caller
 * allows it and the host is loopback. All other addresses come back as a failure that carries its
 * reason. What curl allocates is held in unique_ptrs, so the early returns release it too.
 */
#include "host/net/url_policy.hpp"

#include <curl/curl.h>

#include <memory>

namespace host::net {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct PartDeleter {
    void operator()(char* part) const { curl_free(part); }
};
using Part = std::unique_ptr<char, PartDeleter>;

Part getPart(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK) return nullptr;
    return Part(text);
}

bool isLoopbackV4(const std::string& host) {
    // Four decimal parts, the first 127.
    int parts = 0;
    std::size_t at = 0;
    while (at <= host.size()) {
        std::size_t end = host.find('.', at);
        if (end == std::string::npos) end = host.size();
        std::string piece = host.substr(at, end - at);
        // Digits only and at most three of them, so std::stoi below can neither throw nor
        // overflow.
        if (piece.empty() || piece.size() > 3 || piece.find_first_not_of("0123456789") != std::string::npos)
            return false;
        int value = std::stoi(piece);
        if (value > 255 || (parts == 0 && value != 127)) return false;
        ++parts;
        at = end + 1;
    }
    return parts == 4;
}

bool isLoopbackHost(const std::string& host) {
    // curl returns an IPv6 host with its brackets, hence "[::1]".
    return host == "localhost" || host == "[::1]" || isLoopbackV4(host);
}

}  // namespace

Status checkDownloadUrl(const std::string& url, bool allowLoopbackHttp) {
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed) return Status::failure("out of memory");
    // No scheme guessing: an address without one is refused rather than completed.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return Status::failure("not a valid address");
    }
    Part scheme = getPart(parsed.get(), CURLUPART_SCHEME);
    std::string schemeText = scheme ? scheme.get() : "";
    if (schemeText != "https" && schemeText != "http")
        return Status::failure("scheme '" + schemeText + "' is refused");
    Part host = getPart(parsed.get(), CURLUPART_HOST);
    if (!host || !*host) return Status::failure("address without a host");
    if (schemeText == "https") return {};
    if (allowLoopbackHttp && isLoopbackHost(host.get())) return {};
    return Status::failure("plain http is refused");
}

}  // namespace host::net
