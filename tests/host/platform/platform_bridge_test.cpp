/*
 * Checks the list of installed packages and the way links leave the program: a filter decides
 * which links may go out, and a configurable command then receives the accepted ones. The list,
 * the opener command and the log sink outlive a single test, so tests that change them put a usual
 * value back at the end. A test added here has to do the same, or later ones run with its
 * settings.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "host/log.hpp"
#include "host/platform/installed_packages.hpp"
#include "host/platform/link_opener.hpp"

namespace host::platform {
namespace {

namespace fs = std::filesystem;

TEST(InstalledPackagesTest, EmptyOnTheDesktopAndSettable) {
    EXPECT_TRUE(installedPackages().empty());
    setInstalledPackages({"com.example.one", "com.example.two"});
    ASSERT_EQ(installedPackages().size(), 2u);
    EXPECT_EQ(installedPackages()[1], "com.example.two");
    // The first expectation above needs an empty list, so it is emptied again for a repeated run
    // in the same process.
    setInstalledPackages({});
}

TEST(LinkOpenerTest, OnlyHttpsAndStoreLinks) {
    struct Case {
        std::string link;
        bool openable;
    };
    // The scheme matches in either case and needs something after it. Shell characters may pass
    // because the opener gets the link as a plain argument, while spaces, line breaks, non-ASCII
    // bytes and overlong links are turned away.
    const Case cases[] = {
        {"https://store.example.com/app?id=com.example.one", true},
        {"HTTPS://example.com/", true},
        {"market://details?id=com.example.one", true},
        {"https://example.com/a;b&c|d$(e)`f`'g\"h", true},
        {"http://example.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"--help", false},
        {"https://", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nsecond", false},
        {"https://example.com/\xC3\xA9", false},
        {"https://example.com/" + std::string(2100, 'a'), false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isOpenableLink(c.link), c.openable) << c.link;
}

TEST(LinkOpenerTest, RefusedLinkIsLoggedAndNotOpened) {
    // Static, so that the lambda can use it without a capture; only a lambda without captures
    // converts to a plain function pointer.
    static std::string logged;
    setLogSink([](LogLevel, std::string_view line, void*) { logged += std::string(line) + "\n"; }, nullptr);
    setLinkOpener({"/bin/false"});
    EXPECT_FALSE(openLink("ftp://example.com/\nforged line").ok());
    setLogSink(nullptr, nullptr);
    // The line break arrives as a question mark, so one link cannot produce two log lines. The
    // text also tells a refusal from a failed launch, which returns a failure as well.
    EXPECT_NE(logged.find("link refused: ftp://example.com/?forged line\n"), std::string::npos) << logged;
}

TEST(LinkOpenerTest, LinkReachesTheOpenerAsOneArgument) {
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/pebble-link-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    fs::path folder = pattern;
    // The shell sees this path as $0, and the link added after it as $1.
    fs::path record = folder / "argument";
    // The recorder writes its one argument as it arrived; a shell around the opener would have run the
    // substitutions below and made the files they name.
    setLinkOpener({"/bin/sh", "-c", "printf '%s' \"$1\" > \"$0\"", record.string()});
    // ${IFS} takes the place of spaces, which the filter would refuse, yet a shell would still
    // split the commands there.
    std::string link = "https://example.com/a;touch${IFS}" + (folder / "one").string() + "&b=$(touch${IFS}" +
                       (folder / "two").string() + ")|`touch${IFS}" + (folder / "three").string() + "`'\"";
    ASSERT_TRUE(openLink(link).ok());
    // The opener may still be running when openLink returns, so the file is polled. A missing or
    // half-written record just differs from the link and is read again.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::string received;
    while (std::chrono::steady_clock::now() < end) {
        std::ifstream in(record);
        std::stringstream text;
        text << in.rdbuf();
        received = text.str();
        if (received == link) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(received, link);
    EXPECT_FALSE(fs::exists(folder / "one"));
    EXPECT_FALSE(fs::exists(folder / "two"));
    EXPECT_FALSE(fs::exists(folder / "three"));
    setLinkOpener({"xdg-open"});
    fs::remove_all(folder);
}

TEST(LinkOpenerTest, MissingOpenerIsAFailure) {
    // The link itself passes the filter, so the failure can only come from starting the command.
    setLinkOpener({"pebbletown-no-such-opener"});
    EXPECT_FALSE(openLink("https://example.com/").ok());
    setLinkOpener({"xdg-open"});
}

}  // namespace
}  // namespace host::platform
