/*
 * Runs downloads against a small HTTP server on this machine and checks their results, failures
 * and cancellation. A transfer advances while something pumps it: most tests use the polling
 * helper, and the last-but-one lets a world's system do it frame by frame. The fixture opens plain
 * http to loopback before each test and puts the default settings back afterwards, because those
 * settings are shared by the process. Holding the pointer that start returns keeps a transfer
 * alive, and letting go of it cancels the transfer.
 */
#include "host/net/download.hpp"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "host/core/object.hpp"
#include "host/core/world.hpp"
#include "host/net/net_settings.hpp"
#include "tests/support/local_http_server.hpp"

namespace host::net {
namespace {

using Clock = std::chrono::steady_clock;
using testing::CannedReply;
using testing::LocalHttpServer;

// Polls as a routine would once per frame; bounded so a broken download cannot hang the suite.
void pumpUntilDone(const Download& download, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    // Reaching the limit is silent: the loop just returns, so callers check the state themselves.
    auto end = Clock::now() + limit;
    while (!download.done() && Clock::now() < end) {
        pumpDownloads();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// GoogleTest builds a new fixture for each test, so routes and hit counts never carry over from
// one test to the next.
class DownloadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        NetSettings settings;
        // The test server speaks plain http, which is refused without this setting.
        settings.allowLoopbackHttp = true;
        setNetSettings(settings);
        server.route("/text", CannedReply::text("hello pebbletown"));
    }
    void TearDown() override { setNetSettings({}); }

    void limit(long timeoutMs, std::size_t maxBytes) {
        // Starts from the current settings rather than fresh ones, so the loopback permission from
        // SetUp survives the change.
        NetSettings settings = netSettings();
        settings.timeoutMs = timeoutMs;
        settings.maxBytes = maxBytes;
        setNetSettings(settings);
    }

    LocalHttpServer server;
};

TEST_F(DownloadTest, FetchesTextAndBytes) {
    ASSERT_NE(server.port(), 0);
    auto download = Download::start(server.url("/text"));
    // Nothing has pumped yet, so the transfer cannot be finished, however quick the server is.
    EXPECT_EQ(download->state(), DownloadState::InFlight);
    EXPECT_FALSE(download->done());
    pumpUntilDone(*download);
    ASSERT_EQ(download->state(), DownloadState::Done) << download->error();
    EXPECT_EQ(download->text(), "hello pebbletown");
    // 5 letters, a space and 10 letters make 16 bytes.
    EXPECT_EQ(download->bytes().size(), 16u);
    EXPECT_TRUE(download->error().empty());
    // A finished download stops counting as in flight even while its pointer is still held.
    EXPECT_EQ(downloadsInFlight(), 0);
}

TEST_F(DownloadTest, FollowsAllowedRedirect) {
    // The target is a bare path, so it has to be resolved against the address of the first
    // request.
    server.route("/moved", CannedReply::redirect("/text"));
    auto download = Download::start(server.url("/moved"));
    pumpUntilDone(*download);
    ASSERT_TRUE(download->succeeded()) << download->error();
    EXPECT_EQ(download->text(), "hello pebbletown");
    EXPECT_EQ(server.hits("/text"), 1);
}

// One failing request: the path and reply to serve, and a fragment that the error text must
// contain.
struct FailureCase {
    const char* name;
    std::string path;
    CannedReply reply;
    const char* errorPart;
};

TEST_F(DownloadTest, FailuresReportTheirReason) {
    // The two size cases take different routes to the cap: a chunked reply carries no total
    // length, so its 1048576 bytes must be stopped while they arrive, whereas the 70000-byte reply
    // states its length up front. The redirect cases show that each new target is checked again,
    // so permission for loopback http does not extend to another host.
    const FailureCase cases[] = {
        {"slow reply times out", "/slow", CannedReply::slow("late", 3000), "timed out"},
        {"chunked reply over the cap", "/big", CannedReply::chunked(1u << 20), "larger than 65536 bytes"},
        {"announced length over the cap", "/sized", CannedReply::text(std::string(70000, 'y')),
         "larger than 65536 bytes"},
        {"redirect to a refused scheme", "/to-ftp", CannedReply::redirect("ftp://127.0.0.1/file"), "refused"},
        {"redirect to plain http elsewhere", "/to-outside", CannedReply::redirect("http://example.com/x"),
         "refused"},
        {"redirect to a file", "/to-file", CannedReply::redirect("file:///etc/passwd"), "refused"},
        {"redirect loop", "/loop", CannedReply::redirect("/loop"), "too many redirects"},
        {"missing page", "/missing", CannedReply::text("no", 404), "HTTP status 404"},
    };
    // With 400 ms allowed, the reply delayed by 3000 ms has to time out.
    limit(400, 65536);
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        server.route(c.path, c.reply);
        auto started = Clock::now();
        auto download = Download::start(server.url(c.path));
        pumpUntilDone(*download);
        EXPECT_EQ(download->state(), DownloadState::Failed);
        EXPECT_NE(download->error().find(c.errorPart), std::string::npos) << download->error();
        // What arrived before the failure is not handed out as if it were a result.
        EXPECT_TRUE(download->bytes().empty());
        // Two seconds is less than the slow reply's 3000 ms, so a download that simply waited for
        // the reply would fail here.
        EXPECT_LT(Clock::now() - started, std::chrono::seconds(2));
    }
}

TEST_F(DownloadTest, HttpsToAPlainServerFailsTheHandshake) {
    limit(500, 65536);
    std::string url = server.url("/text");
    // Swaps the first four characters, "http", for "https" and keeps host and port, so a TLS
    // handshake meets a server that answers in plain text.
    url.replace(0, 4, "https");
    auto download = Download::start(url);
    pumpUntilDone(*download);
    EXPECT_EQ(download->state(), DownloadState::Failed);
    // Checks just that a reason is given, since the wording of a handshake error depends on the
    // TLS library.
    EXPECT_FALSE(download->error().empty());
}

TEST_F(DownloadTest, TextDropsAByteOrderMark) {
    server.route("/bom", CannedReply::text("\xEF\xBB\xBF[{\"id\":\"a\"}]"));
    auto download = Download::start(server.url("/bom"));
    pumpUntilDone(*download);
    EXPECT_EQ(download->text(), "[{\"id\":\"a\"}]");
    // The raw bytes keep the mark: 3 bytes of it plus 12 characters of JSON give 15.
    EXPECT_EQ(download->bytes().size(), 15u);
    EXPECT_FLOAT_EQ(download->progress(), 1.0f);
}

TEST_F(DownloadTest, PlainHttpNeedsTheLoopbackSetting) {
    // Takes back the permission that SetUp granted.
    setNetSettings({});
    auto download = Download::start(server.url("/text"));
    // Refused before any connection is made.
    EXPECT_TRUE(download->done());
    EXPECT_EQ(download->state(), DownloadState::Failed);
    EXPECT_NE(download->error().find("plain http is refused"), std::string::npos);
    // Gives a request sent by mistake time to reach the server before the hits are counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(server.hits("/text"), 0);
}

TEST_F(DownloadTest, ReleasingCancelsTheTransfer) {
    server.route("/slow", CannedReply::slow("late", 3000));
    {
        // The sole owner lives in this inner scope, so leaving the scope releases the transfer
        // while the server is still holding back its reply.
        auto download = Download::start(server.url("/slow"));
        pumpDownloads();
        EXPECT_FALSE(download->done());
        EXPECT_EQ(downloadsInFlight(), 1);
    }
    EXPECT_EQ(downloadsInFlight(), 0);
    // Other downloads go on as before.
    auto next = Download::start(server.url("/text"));
    pumpUntilDone(*next);
    EXPECT_TRUE(next->succeeded()) << next->error();
}

TEST_F(DownloadTest, SeveralDownloadsProceedTogether) {
    server.route("/slow", CannedReply::slow("late", 300));
    auto slow = Download::start(server.url("/slow"));
    auto quick = Download::start(server.url("/text"));
    // Pumping serves all transfers at once, so waiting for the quick one also moves the slow one
    // along. The quick one has to finish within the slow reply's 300 ms for the next checks to
    // hold.
    pumpUntilDone(*quick);
    EXPECT_TRUE(quick->succeeded());
    EXPECT_FALSE(slow->done());
    pumpUntilDone(*slow);
    EXPECT_EQ(slow->text(), "late");
}

// The way the system uses it: a routine waits on the request while the world's frames pump it.
TEST_F(DownloadTest, RoutineWaitsForTheDownload) {
    World world;
    // The system pumps on the world's steps, which is why the loop below never calls pumpDownloads
    // itself.
    world.addSystem(downloadSystem());
    Object* owner = world.createObject("Loader");
    std::string received;
    bool resumed = false;
    // Captures nothing on purpose: a coroutine lambda's captures live in the lambda object,
    // whereas its parameters are kept in the coroutine frame. Taking the shared pointer by value
    // therefore keeps the download alive while the routine is suspended.
    auto routine = [](std::shared_ptr<Download> download, std::string& received, bool& resumed) -> Routine {
        co_await waitFor(download);
        resumed = true;
        if (download->succeeded()) received = std::string(download->text());
    };
    world.startRoutine(*owner, routine(Download::start(server.url("/text")), received, resumed));
    auto end = Clock::now() + std::chrono::seconds(10);
    // Bounded like the polling helper, so a routine that never resumes fails the test instead of
    // hanging it.
    while (!resumed && Clock::now() < end) {
        world.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(resumed);
    EXPECT_EQ(received, "hello pebbletown");
    world.removeSystem(downloadSystem());
}

TEST_F(DownloadTest, DecodesADownloadedPicture) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 200, 30, 128));
    // SDL_TRUE hands the temporary file to the stream, so closing the stream closes the file as
    // well.
    SDL_RWops* memory = SDL_RWFromFP(tmpfile(), SDL_TRUE);
    ASSERT_EQ(IMG_SavePNG_RW(surface, memory, 0), 0);
    // Saving began at offset 0 and left the stream open, so the position now equals the length of
    // the PNG.
    Sint64 size = SDL_RWtell(memory);
    std::string png(static_cast<std::size_t>(size), '\0');
    SDL_RWseek(memory, 0, RW_SEEK_SET);
    SDL_RWread(memory, png.data(), 1, png.size());
    SDL_RWclose(memory);
    SDL_FreeSurface(surface);

    server.route("/icon.png", CannedReply::text(png));
    auto download = Download::start(server.url("/icon.png"));
    pumpUntilDone(*download);
    auto picture = download->picture();
    ASSERT_TRUE(picture.ok()) << picture.error();
    EXPECT_EQ(picture->width, 5);
    EXPECT_EQ(picture->height, 3);
    ASSERT_EQ(picture->rgba.size(), 5u * 3u * 4u);
    // PNG is lossless, so exact values are expected. The red of 10 beside an alpha of 128 also
    // shows that colours are not premultiplied, which would give about 5.
    EXPECT_EQ(picture->rgba[0], 10);
    EXPECT_EQ(picture->rgba[1], 200);
    EXPECT_EQ(picture->rgba[3], 128);
    auto texture = download->texture();
    ASSERT_TRUE(texture.ok()) << texture.error();
    EXPECT_EQ((*texture)->width(), 5);
    EXPECT_EQ((*texture)->height(), 3);
    // The texture takes the download's address as its name.
    EXPECT_EQ((*texture)->name(), server.url("/icon.png"));

    // A download can succeed and still not be a picture; both calls must then return an error
    // result.
    auto text = Download::start(server.url("/text"));
    pumpUntilDone(*text);
    EXPECT_FALSE(text->picture().ok());
    EXPECT_FALSE(text->texture().ok());
}

}  // namespace
}  // namespace host::net
