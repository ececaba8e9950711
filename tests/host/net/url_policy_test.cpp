/*
 * Runs a table of addresses through the download check and compares acceptance with the expected
 * answer, with loopback http either permitted or not.
 */
#include "host/net/url_policy.hpp"

#include <gtest/gtest.h>

namespace host::net {
namespace {

// `loopbackHttp` is the setting passed to the check, `allowed` the answer expected from it.
struct UrlCase {
    const char* url;
    bool loopbackHttp;
    bool allowed;
};

TEST(UrlPolicyTest, OnlyHttpsAndLoopbackHttpWhenAllowed) {
    const UrlCase cases[] = {
        {"https://promo.example.com/promo/varnok/google.txt", false, true},
        {"HTTPS://promo.example.com/a", false, true},
        {"https://127.0.0.1:8443/a", false, true},
        {"http://promo.example.com/a", false, false},
        {"http://promo.example.com/a", true, false},
        {"http://127.0.0.1:8080/a", false, false},
        {"http://127.0.0.1:8080/a", true, true},
        {"http://127.1.2.3/a", true, true},
        {"http://localhost/a", true, true},
        {"http://[::1]:9/a", true, true},
        {"http://user@127.0.0.1/a", true, true},
        {"http://127.0.0.1.example.com/a", true, false},
        {"http://128.0.0.1/a", true, false},
        {"http://127.0.0.256/a", true, false},
        {"ftp://127.0.0.1/a", true, false},
        {"file:///etc/passwd", true, false},
        {"gopher://example.com/", false, false},
        {"javascript:alert(1)", false, false},
        {"promo.example.com/a", false, false},
        {"https://", false, false},
        {"", false, false},
    };
    for (const UrlCase& c : cases) {
        EXPECT_EQ(checkDownloadUrl(c.url, c.loopbackHttp).ok(), c.allowed)
            << c.url << " loopback " << c.loopbackHttp;
    }
}

}  // namespace
}  // namespace host::net
