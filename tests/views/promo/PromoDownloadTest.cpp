/*
 * Runs the whole promotion fetch against a local server: descriptor, then list, then picture, and
 * an offer only when all three are usable. The fetch is a routine on an object of a small world,
 * so the tests step that world until a flag says the routine has ended. Hit counts on the server
 * show how far a failed fetch got.
 */
#include "views/promo/PromoDownload.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "host/core/object.hpp"
#include "tests/views/promo/PromoServer.hpp"

namespace {

using promotest::CannedReply;
using promotest::kIconPath;
using promotest::kListPath;

const char* const kList = R"([{"id": "a.one", "title": "One"}])";

// The server is declared before the world and is therefore destroyed after it, so it is still
// there while the world goes down. The download system is shared, not owned: the constructor adds
// it and the destructor takes it out again.
class PromoDownloadTest : public ::testing::Test {
  protected:
    PromoDownloadTest() : world_(host::WorldConfig{}) { world_.addSystem(host::net::downloadSystem()); }
    ~PromoDownloadTest() override { world_.removeSystem(host::net::downloadSystem()); }

    // Runs the fetch until it ends; whether it offered the promotion.
    bool Fetch() {
        host::Object* owner = world_.createObject("Owner");
        bool ended = false;
        owner->startRoutine(
            Watch(PromoDownload::Run(alive_, [this](PromoOffer& offer) { offer_ = offer; }), ended));
        // Transfers move on only while the world is stepped. StepUntil gives up after ten seconds,
        // so a fetch that hangs fails the check on the flag below instead of blocking the run.
        promotest::StepUntil([this] { world_.step(); }, [&] { return ended; });
        EXPECT_TRUE(ended);
        return offer_.has_value();
    }
    // Wraps the fetch because an offer alone cannot mark its end: a failed fetch makes none. The
    // await returns in both cases, and the flag is set after it.
    static host::Routine Watch(host::Routine fetch, bool& ended) {
        co_await std::move(fetch);
        ended = true;
    }

    promotest::PromoServer server_;
    host::World world_;
    // The only owner of the token that alive_ watches. Resetting it plays the part of a view that
    // has gone.
    std::shared_ptr<int> aliveOwner_ = std::make_shared<int>(0);
    std::weak_ptr<const void> alive_ = aliveOwner_;
    std::optional<PromoOffer> offer_;
};

TEST_F(PromoDownloadTest, OffersDescriptorListAndPicture) {
    server_.ServeAll(kList);
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(offer_->descriptor.url, server_.Url(kListPath));
    // The position is the default one written by PromoServer::Descriptor, and the 3 by 2 size
    // below is that of kPng.
    EXPECT_EQ(offer_->descriptor.pos, (host::Vec2{300.0f, -250.0f}));
    EXPECT_EQ(offer_->listText, kList);
    ASSERT_NE(offer_->icon, nullptr);
    EXPECT_EQ(offer_->icon->width(), 3);
    EXPECT_EQ(offer_->icon->height(), 2);
}

// Each case breaks one step; the steps after it are never asked for.
TEST_F(PromoDownloadTest, AFailureAtEachStepEndsTheFetch) {
    struct Case {
        const char* name;
        std::function<void(promotest::PromoServer&)> breakIt;
        // The two counts tell where the fetch stopped: 0 and 0 before the list, 1 and 0 at the
        // list, 1 and 1 at the picture.
        int listHits;
        int iconHits;
    };
    using Server = promotest::PromoServer;
    const std::string descriptor = PromoSettings::DESCRIPTOR_PATH;
    // Each change is made on top of a server that would otherwise succeed. The server sets the app
    // version to "1.0", which reads as 100, so a descriptor with ver 101 is just too high.
    const Case cases[] = {
        {"no endpoint", [](Server&) { PromoSettings::endpoint.clear(); }, 0, 0},
        {"two dots in the app version", [](Server&) { PromoSettings::appVersion = "1.0.1"; }, 0, 0},
        {"descriptor missing", [&](Server& s) { s.server.route(descriptor, CannedReply::text("gone", 404)); },
         0, 0},
        {"descriptor not JSON", [&](Server& s) { s.server.route(descriptor, CannedReply::text("<html>")); },
         0, 0},
        {"descriptor too long",
         [&](Server& s) {
             // One byte over the limit is the smallest body that must be refused. A chunked HTTP
             // reply announces no total length, so the excess shows only as the body arrives.
             s.server.route(descriptor, CannedReply::chunked(PromoSettings::MAX_DESCRIPTOR_BYTES + 1));
         },
         0, 0},
        {"empty icon",
         [&](Server& s) {
             s.server.route(descriptor, CannedReply::text(R"({"icon": "", "url": ")" + s.Url(kListPath) +
                                                          R"(", "ver": 1})"));
         },
         0, 0},
        {"empty url",
         [&](Server& s) {
             s.server.route(descriptor, CannedReply::text(R"({"icon": ")" + s.Url(kIconPath) +
                                                          R"(", "url": "", "ver": 1})"));
         },
         0, 0},
        {"ver above the app's",
         [&](Server& s) { s.server.route(descriptor, CannedReply::text(s.Descriptor(101))); }, 0, 0},
        {"list missing", [](Server& s) { s.server.route(kListPath, CannedReply::text("", 500)); }, 1, 0},
        {"list not an array",
         [](Server& s) { s.server.route(kListPath, CannedReply::text(R"({"id": "a"})")); }, 1, 0},
        {"list of no usable app", [](Server& s) { s.server.route(kListPath, CannedReply::text("[1, 2]")); },
         1, 0},
        {"list too long",
         [](Server& s) {
             s.server.route(kListPath, CannedReply::chunked(PromoSettings::MAX_LIST_BYTES + 1));
         },
         1, 0},
        {"picture missing", [](Server& s) { s.server.route(kIconPath, CannedReply::text("", 404)); }, 1, 1},
        {"picture not a picture", [](Server& s) { s.server.route(kIconPath, CannedReply::text("GIF89a")); },
         1, 1},
    };
    for (const Case& c : cases) {
        // A new server for each case starts the hit counts at zero. Its destructor also puts back
        // the endpoint and app version, which undoes the cases that change those settings.
        promotest::PromoServer server;
        server.ServeAll(kList);
        c.breakIt(server);
        // Fetch judges by offer_ and does not clear it, so an offer left from an earlier run would
        // count as a success here.
        offer_.reset();
        EXPECT_FALSE(Fetch()) << c.name;
        EXPECT_EQ(server.Hits(kListPath), c.listHits) << c.name;
        EXPECT_EQ(server.Hits(kIconPath), c.iconHits) << c.name;
    }
}

TEST_F(PromoDownloadTest, AFetchWhoseViewIsGoneStopsAtItsNextStep) {
    server_.ServeAll(kList);
    // The slow reply keeps the descriptor on its way while the token is dropped below, so the
    // fetch finds its view gone when it resumes.
    server_.server.route(PromoSettings::DESCRIPTOR_PATH, CannedReply::slow(server_.Descriptor(), 200));
    host::Object* owner = world_.createObject("Owner");
    bool ended = false;
    owner->startRoutine(
        Watch(PromoDownload::Run(alive_, [this](PromoOffer& offer) { offer_ = offer; }), ended));
    aliveOwner_.reset();
    promotest::StepUntil([this] { world_.step(); }, [&] { return ended; });
    // The routine has to finish by itself even though nobody wants its result; the list, its next
    // request, is never asked for.
    EXPECT_TRUE(ended);
    EXPECT_FALSE(offer_);
    EXPECT_EQ(server_.Hits(kListPath), 0);
}

}  // namespace
