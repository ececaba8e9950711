// A town played on a copy of the demo content with one damaged file each: the launch logs what it met,
// and a visit to the clinic and back leaves every item of the town in the archive.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game.hpp"
#include "app/options.hpp"
#include "core/client/Client.hpp"
#include "host/files.hpp"
#include "tests/app/GameLaunch.hpp"

namespace {

namespace fs = std::filesystem;

// The dump is taken 5 seconds after the second tap, leaving the place time to open or fail, and
// before the last tap. Its name decides the file the test reads, screenshots/entered.json.
constexpr const char* kClinicAndBack =
    "wait-seconds 6\ntap 640 245\nwait-seconds 3\ntap 853 440\nwait-seconds 5\ndump entered\ntap 60 660\n"
    "wait-seconds 3\nquit\n";
// Compared with the dumped sceneType; the same 5 appears in the logged texts of the table below.
constexpr int kClinic = 5;
constexpr int kTownMap = 20;

struct DamagedFile {
    const char* name;
    // Relative to the content folder.
    const char* file;
    // Cut to this many bytes.
    std::uintmax_t keptBytes;
    // Searched for as a part of the log, so it need not be a whole line.
    const char* logged;
    // Where the player stands once the clinic has been asked for: in it, or back on the town map.
    int screen;
};

// Damaged models still let the clinic open, while a damaged level or game view sends the player
// back to the town map. A new row needs a file that exists in the content and is larger than
// keptBytes: resize_file throws on a missing file and pads a smaller one.
const DamagedFile kDamagedFiles[] = {
    {"the characters' model cut short", "prefabs/model/character", 1000,
     "Scene: model \"prefabs/model/character\" could not be loaded", kClinic},
    {"the chair's model cut short", "prefabs/model/chair", 1000,
     "Scene: model \"prefabs/model/chair\" could not be loaded", kClinic},
    {"the cup's model emptied", "prefabs/model/cup", 0,
     "Scene: model \"prefabs/model/cup\" could not be loaded", kClinic},
    {"the clinic's level cut short", "prefabs/map/map5", 1000,
     "place 5 could not be built (its level did not load), back to the town map", kTownMap},
    {"the game view's template emptied", "prefabs/ui/gameview", 0,
     "place 5 could not be built (its game view did not load), back to the town map", kTownMap},
};

// A file that cannot be opened reads as empty text, so the checks of the callers fail instead of
// the reading.
std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each row starts from an empty folder and launches twice on the same data: first without the
// damaged copy, to get an archive to compare with, then with it.
TEST(DamagedContentTest, APlaceBuiltWithOneDamagedFileKeepsEveryItemOfTheTown) {
    if (!e2e::contentBuilt()) GTEST_SKIP() << "the demo content is not built";
    host::Result<app::Script> visit = app::parseScript(kClinicAndBack, "visit");
    ASSERT_TRUE(visit) << visit.error();
    for (const DamagedFile& damaged : kDamagedFiles) {
        SCOPED_TRACE(damaged.name);
        const std::string root = host::files::dataFolder() + "damaged-content";
        const std::string data = root + "/data";
        const std::string content = root + "/content";
        fs::remove_all(root);
        fs::create_directories(data);
        ASSERT_TRUE(e2e::launch(data, visit.value()));
        const e2e::ReadArchive before = e2e::readArchive(data + "/archive_1.0");
        ASSERT_EQ(before.fault, "");

        fs::copy(PEBBLE_TEST_CONTENT_DIR, content, fs::copy_options::recursive);
        fs::resize_file(content + "/" + damaged.file, damaged.keptBytes);
        // Drops the first launch's log, so the text looked for can only come from the damaged one.
        fs::remove(data + "/pebbletown.log");
        ASSERT_TRUE(e2e::finishLaunch(e2e::startLaunch(data, visit.value(), 1, 0, content)));
        EXPECT_NE(FileText(data + "/pebbletown.log").find(damaged.logged), std::string::npos);
        // The last argument turns parse exceptions off; a missing or broken dump comes back as
        // discarded and is caught by the next check.
        const nlohmann::json entered =
            nlohmann::json::parse(FileText(data + "/screenshots/entered.json"), nullptr, false);
        ASSERT_FALSE(entered.is_discarded());
        EXPECT_EQ(entered["screen"]["sceneType"], damaged.screen);
        // The player is told when the place could not be opened.
        EXPECT_EQ(entered["ui"].dump().find("MessageView") != std::string::npos, damaged.screen == kTownMap);
        const e2e::ReadArchive after = e2e::readArchive(data + "/archive_1.0");
        ASSERT_EQ(after.fault, "");
        // Equal counts together with every earlier index still present mean that nothing was lost
        // and nothing was added.
        EXPECT_EQ(after.items.size(), before.items.size());
        for (const auto& [index, item] : before.items)
            EXPECT_EQ(after.items.count(index), 1u) << item.id << " " << index << " lost";
    }
}

TEST(DamagedContentTest, WithoutItsConfigurationTheGameLogsWhyAndExitsOneHeadless) {
    if (!e2e::contentBuilt()) GTEST_SKIP() << "the demo content is not built";
    const std::string root = host::files::dataFolder() + "no-configuration";
    fs::remove_all(root);
    fs::create_directories(root + "/data");
    fs::copy(PEBBLE_TEST_CONTENT_DIR, root + "/content", fs::copy_options::recursive);
    fs::remove(root + "/content/prefabs/config/gameconfig");
    app::Options options;
    options.headless = true;
    options.dataDir = root + "/data/";
    options.contentDir = root + "/content/";
    options.frames = 600;
    // Output still buffered at the fork would be copied into the child and written twice.
    std::fflush(nullptr);
    // The game runs in a child process so that its exit code can be checked and the flag it
    // changes stays out of the other tests.
    const pid_t child = fork();
    if (child == 0) {
        Client::crashReporting = false;
        const int code = app::runGame(options, "");
        std::fflush(nullptr);
        // Leaves without the exit handlers and static destructors inherited from the test process,
        // which is why the output is flushed by hand just before.
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit status means something only after a normal exit; a child killed by a signal fails
    // here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string log = FileText(root + "/data/pebbletown.log");
    EXPECT_NE(log.find("the configuration bundle \"prefabs/config/gameconfig\" could not be opened"),
              std::string::npos);
    EXPECT_NE(log.find("Client: the game cannot start"), std::string::npos);
}

}  // namespace
