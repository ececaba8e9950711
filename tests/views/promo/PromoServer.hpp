#pragma once
// A promotion endpoint on 127.0.0.1 for the title-screen and list tests: the descriptor, the list and the
// pictures by path, plain http allowed for loopback while it lives.
#include <chrono>
#include <string>
#include <thread>

#include "host/core/world.hpp"
#include "host/net/download.hpp"
#include "host/net/net_settings.hpp"
#include "tests/support/local_http_server.hpp"
#include "views/promo/PromoSettings.hpp"

namespace promotest {

using host::net::testing::CannedReply;

// A 3 x 2 opaque PNG.
inline const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x02\x08\x06"
    "\x00\x00\x00\x9d\x74\x66\x1a\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\x38\xa1\xa1\xf1\x1f\x86\x19\x90"
    "\x39\x00\xa1\x2d\x0c\x8b\x3f\x86\xca\xb6\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    74);

inline const char* const kListPath = "/apps.json";
inline const char* const kIconPath = "/button.png";

class PromoServer {
  public:
    PromoServer()
        : settings_(host::net::netSettings()),
          endpoint_(PromoSettings::endpoint),
          version_(PromoSettings::appVersion) {
        host::net::NetSettings loopback = settings_;
        loopback.allowLoopbackHttp = true;
        host::net::setNetSettings(loopback);
        PromoSettings::endpoint = server.url("");
        PromoSettings::appVersion = "1.0";
    }
    ~PromoServer() {
        host::net::setNetSettings(settings_);
        PromoSettings::endpoint = endpoint_;
        PromoSettings::appVersion = version_;
    }

    // A descriptor naming this server's list and picture.
    std::string Descriptor(int ver = 100, const std::string& pos = "300,-250") const {
        return R"({"icon": ")" + server.url(kIconPath) + R"(", "url": ")" + server.url(kListPath) +
               R"(", "pos": ")" + pos + R"(", "ver": )" + std::to_string(ver) + "}";
    }
    // Serves a sound descriptor, this list and the picture.
    void ServeAll(const std::string& list) {
        server.route(PromoSettings::DESCRIPTOR_PATH, CannedReply::text(Descriptor()));
        server.route(kListPath, CannedReply::text(list));
        server.route(kIconPath, CannedReply::text(kPng));
    }
    std::string Url(const std::string& path) const { return server.url(path); }
    int Hits(const std::string& path) { return server.hits(path); }

    host::net::testing::LocalHttpServer server;

  private:
    host::net::NetSettings settings_;
    std::string endpoint_;
    std::string version_;
};

// Frames of `world`, with a short real pause between them so the transfers advance, until the condition holds
// or ten seconds have passed; whether it held.
template <class Step, class Condition>
bool StepUntil(Step step, Condition condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition() && std::chrono::steady_clock::now() < end) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
}

}  // namespace promotest
