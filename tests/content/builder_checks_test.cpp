// The content builder refuses bad sources with a clear message and a failed build step.
#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/config/ConfigManager.hpp"
#include "core/config/ItemData.hpp"
#include "core/config/RowFormat.hpp"
#include "host/bundle/asset_bundle.hpp"
#include "host/bundle/template.hpp"
#include "host/core/world.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/ItemComponentTypes.hpp"
#include "tests/content/content_fixture.hpp"
#include "tests/host/bundle/bundle_fixture.hpp"

namespace {

namespace fs = std::filesystem;

// Runs the content builder as a child process on small sources written to a scratch folder, then
// checks its exit status and messages or reads back what it built. Tests write sources with file()
// and start the builder through runBuilder(), often by way of table() and pack(). The steps meet
// in the folder: pack() is given the tables folder that table() fills, and the finish step takes
// the index files that pack() leaves. Built tables and bundles are opened with the game's own
// readers, so the writing and reading sides are tested against each other.
struct BuilderRun {
    // Stays -1 when the process cannot be started, which no check for 0 can mistake for success.
    int status = -1;
    std::string output;
};

std::string builder() {
    // parent_path() drops the last path part, so build/content leads to build/bin/pebble_content.
    // The content folder must be given without a trailing slash, or only the slash is dropped.
    return (fs::path(PEBBLE_TEST_CONTENT_DIR).parent_path() / "bin" / "pebble_content").string();
}

// The shell splits args at spaces, and nothing here quotes them, so paths passed in must hold no
// spaces or shell signs.
BuilderRun runBuilder(const std::string& args) {
    BuilderRun run;
    // popen() reads standard output alone; 2>&1 brings the error messages into the same text. Leak
    // detection is off so that a leak report cannot turn a good build into a failed one under the
    // address sanitizer.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + builder() + "' " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    // This is the wait status, not the exit code: on Linux an exit code of 1 arrives as 256.
    // Compare it with 0 and nothing else.
    run.status = pclose(pipe);
    return run;
}

class BuilderChecks : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps runs of other build folders on the same machine out of each other's way.
        dir_ = fs::temp_directory_path() /
               ("pebble-content-checks-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(getpid()));
        // Process ids come round again, so a folder of the same name may remain from a run that
        // was cut off.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "tables");
        fs::create_directories(dir_ / "out");
        fs::create_directories(dir_ / "art");
        fs::create_directories(dir_ / "png");
        fs::create_directories(dir_ / "audio");
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string file(const std::string& name, const std::string& text) const {
        const fs::path path = dir_ / name;
        fs::create_directories(path.parent_path());
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before a builder starts. An existing file of that name is replaced.
        std::ofstream(path) << text;
        return path.string();
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    BuilderRun table(const std::string& name, const std::string& text) {
        return runBuilder("table " + name + " " + file("tables/" + name + ".txt", text) + " " +
                          path("tables/" + name + ".bytes"));
    }
    // Packs the description `text` as the bundle file out/<bundle>; its index goes to <name>.json.
    BuilderRun pack(const std::string& name, const std::string& bundle, const std::string& text) {
        // Bundle names hold slashes: prefabs/model/bowl needs the folder out/prefabs/model first.
        fs::create_directories(fs::path(path("out/" + bundle)).parent_path());
        // The name may hold a folder too: levels/map1 puts the description in levels/, beside the
        // sections it includes. The type list names SpriteRenderer alone, so other component types
        // draw a remark from the builder.
        return runBuilder("pack " + file(name + ".tpl", text) + " " + path("out/" + bundle) + " " +
                          path("art") + " " + path("png") + " " + path("tables") + " " +
                          file("types.txt", "SpriteRenderer\n") + " " + path(name + ".json"));
    }

    // The rows of a table built by an earlier step, read as the game reads them.
    std::vector<ItemData> builtItems(const std::string& bytesFile) const {
        std::ifstream in(path(bytesFile), std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        // Decodes the vector in place, so it has to run before the stream is set up on the same
        // bytes.
        ConfigManager::DeEncrypt(bytes);
        MemoryStream stream(bytes.data(), bytes.size());
        std::string failure;
        auto rows = ReadTable<ItemData>(stream, ItemData::Fields(), failure);
        EXPECT_EQ(failure, "");
        return rows;
    }

    fs::path dir_;
};

TEST_F(BuilderChecks, TheItemTableReadsItsFilesInTurnEachFromTheCommonDefaults) {
    const std::string common =
        file("item/00-defaults.txt", "[defaults]\nlayer = 9\nscale = 1\ncanDrag = true\n");
    const std::string pet =
        file("item/pet.txt", "[defaults]\nscale = 2\ncanDrag = false\n[bowl]\nmodel = bowl\n");
    const std::string toys = file("item/toys.txt", "[kite]\nmodel = kite\n");
    // The order of the files matters: the common defaults come first and the rows follow in the
    // order of the files.
    BuilderRun run = runBuilder("table item " + common + " " + pet + " " + toys + " " + path("item.bytes"));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<ItemData> rows = builtItems("item.bytes");
    // Three files but two rows, since a [defaults] block makes no row of its own.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "bowl");
    EXPECT_EQ(rows[0].scale, 2.0f);
    EXPECT_FALSE(rows[0].canDrag);
    // The pet file's defaults stay in the pet file.
    EXPECT_EQ(rows[1].id, "kite");
    // The kite names neither layer nor scale. Layer 9 and scale 1 come from the common file,
    // although the pet file set scale to 2 in between.
    EXPECT_EQ(rows[1].layer, 9);
    EXPECT_EQ(rows[1].scale, 1.0f);
    EXPECT_TRUE(rows[1].canDrag);

    const std::string again = file("item/zoo.txt", "\n[bowl]\nmodel = bowl\n");
    BuilderRun twice =
        runBuilder("table item " + common + " " + pet + " " + again + " " + path("item.bytes"));
    EXPECT_NE(twice.status, 0);
    EXPECT_NE(twice.output.find("zoo.txt:2: the id \"bowl\" has a block already"), std::string::npos)
        << twice.output;
}

TEST_F(BuilderChecks, ATemplateNamesATriggerZoneWithItsType) {
    BuilderRun run =
        pack("bowl", "prefabs/model/bowl",
             "!bundle prefabs/model/bowl\nbowl\n  Model\n    Mouth layer=12\n"
             "      +BoxCollider size=0.4,0.2 isTrigger=true\n      +ItemComponentTrigger type=5\n");
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(path("out/prefabs/model/bowl"), std::ios::binary);
    host::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    host::World world;
    // Must come before the template is instantiated, so that the trigger's type name is known when
    // its component is made.
    ItemComponentTypes::Register();
    auto bundle = host::AssetBundle::fromBytes("prefabs/model/bowl", std::move(bytes));
    ASSERT_TRUE(bundle) << bundle.error();
    auto tree = host::assetAs<host::Template>(bundle.value()->loadAsset("bowl.prefab").value());
    ASSERT_TRUE(tree);
    // Starts before instantiate() so that it catches whatever that call logs about an unknown
    // component or field.
    host::testing::LogCapture log;
    host::Object* made = tree->instantiate();
    ASSERT_TRUE(made);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    auto* zone = made->find("Model/Mouth")->getComponent<ItemComponentTrigger>();
    ASSERT_TRUE(zone);
    // The description gives the type as the number 5, so this ties the enum's value to the
    // content. Renumbering the enum would change what existing descriptions mean.
    EXPECT_EQ(zone->type, ItemComponentTrigger::Type::Mouth);
}

TEST_F(BuilderChecks, IncludedSectionsJoinTheTreeAtTheirLineInNameOrderAndReportTheirOwnLines) {
    // Written before a-cups.txt on purpose: the cup must still come before the bowl, which shows
    // that names set the order and not the time of writing.
    file("levels/b-pet.txt", "# the pet's corner\nbowl pos=40,1.92\n  \"bone,front,1\" pos=0,0.3\n");
    file("levels/a-cups.txt", "cup pos=34,1.92\n");
    BuilderRun run = pack("levels/map1", "prefabs/map/map1",
                          "!bundle prefabs/map/map1\nMap1\n  SceneLayer\n    Item\n      bed pos=3,1.92\n"
                          "      !include ./*.txt\n    Border pos=64,0\n");
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(path("out/prefabs/map/map1"), std::ios::binary);
    host::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    host::World world;
    auto bundle = host::AssetBundle::fromBytes("prefabs/map/map1", std::move(bytes));
    ASSERT_TRUE(bundle) << bundle.error();
    auto tree = host::assetAs<host::Template>(bundle.value()->loadAsset("map1.prefab").value());
    ASSERT_TRUE(tree);
    const auto& layer = tree->root().children.at(0);
    // Item and Border. The included objects land at the depth of the !include line, and the
    // description then carries on at its own indent.
    ASSERT_EQ(layer.children.size(), 2u);
    const auto& item = layer.children[0];
    ASSERT_EQ(item.children.size(), 3u);
    EXPECT_EQ(item.children[0].name, "bed");
    EXPECT_EQ(item.children[1].name, "cup");
    EXPECT_EQ(item.children[2].name, "bowl");
    ASSERT_EQ(item.children[2].children.size(), 1u);
    EXPECT_EQ(item.children[2].children[0].name, "bone,front,1");
    EXPECT_EQ(layer.children[1].name, "Border");

    file("levels/c-bad.txt", "kite colour=red\n");
    BuilderRun bad = pack("levels/map1", "prefabs/map/map1",
                          "!bundle prefabs/map/map1\nMap1\n  Item\n    !include ./*.txt\n");
    EXPECT_NE(bad.status, 0);
    EXPECT_NE(bad.output.find("c-bad.txt:1: unknown object attribute \"colour\""), std::string::npos)
        << bad.output;
    BuilderRun missing = pack("levels/map1", "prefabs/map/map1",
                              "!bundle prefabs/map/map1\nMap1\n  Item\n    !include pet.txt\n");
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.output.find("map1.tpl:4: no file"), std::string::npos) << missing.output;
}

TEST_F(BuilderChecks, TableRowsWithBadIdsOrTextsFailWithTheirLine) {
    const struct {
        const char* table;
        std::string text;
        const char* message;
    } cases[] = {
        {"item", "[cup,big]\nmodel = cup\n", "item.txt:1: the id \"cup,big\""},
        {"body", "eye,1 1 eye_1 0 0\n", "body.txt:1: the id \"eye,1\" holds a \",\""},
        {"compose", "bread cheese\n", "expected 3 columns"},
        {"item", "[cup]\nname = " + std::string(2049, 'a') + "\n",
         "item.txt:2: name is longer than 2048 bytes"},
        {"item", "[cup]\nscale = big\n", "scale needs a number"},
        {"item", "[cup]\ncolour = 1,2,3\n", "unknown item field \"colour\""},
    };
    for (const auto& c : cases) {
        BuilderRun run = table(c.table, c.text);
        // Cuts the printed text to 40 characters, since one case is over 2000 long.
        EXPECT_NE(run.status, 0) << c.text.substr(0, 40);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
    // The same table with its third column present builds, so the refusal above came from the
    // missing column.
    BuilderRun good = table("compose", "bread cheese sandwich\n");
    EXPECT_EQ(good.status, 0) << good.output;
}

TEST_F(BuilderChecks, BundlesNamingMissingAssetsOrHoldingTwoLoadableAssetsFail) {
    // Builds an empty item table for the second case, which must fail for holding two assets and
    // not for lack of a table file.
    table("item", "");
    BuilderRun missing = pack("cup", "prefabs/model/cup",
                              "!bundle prefabs/model/cup\ncup\n  Model\n    +SpriteRenderer sprite=@cup\n");
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.output.find("names the missing asset cup"), std::string::npos) << missing.output;

    // The table is one loadable asset and the object tree named mixed is the other.
    BuilderRun two =
        pack("mixed", "prefabs/model/mixed", "!bundle prefabs/model/mixed\n!table item\nmixed\n");
    EXPECT_NE(two.status, 0);
    EXPECT_NE(two.output.find("more than one asset"), std::string::npos) << two.output;

    const struct {
        const char* text;
        const char* message;
    } syntax[] = {
        {"plain\n", "no !bundle line"},
        {"!bundle prefabs/model/plain\nplain colour=red\n",
         "plain.tpl:2: unknown object attribute \"colour\""},
        {"!bundle prefabs/model/plain\nplain\n\t+SpriteRenderer\n", "plain.tpl:3: indent with spaces"},
        {"!bundle prefabs/model/plain\n\"plain\n", "plain.tpl:2: unclosed quote"},
        {"!bundle prefabs/model/plain\nplain\n!sprite items/cup\n", "directives come before the object tree"},
    };
    for (const auto& c : syntax) {
        BuilderRun run = pack("plain", "prefabs/model/plain", c.text);
        EXPECT_NE(run.status, 0) << c.text;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }

    BuilderRun unknownType =
        pack("plain", "prefabs/model/plain", "!bundle prefabs/model/plain\nplain\n  Model\n    +Sparkler\n");
    // An unlisted component type is reported but does not fail the build, so both the status and
    // the message are checked.
    EXPECT_EQ(unknownType.status, 0) << unknownType.output;
    EXPECT_NE(unknownType.output.find("component type Sparkler is not in the list"), std::string::npos);
}

TEST_F(BuilderChecks, FinishFailsOnMissingChildrenPlaceholdersModelsAndSounds) {
    ASSERT_EQ(table("item", "[cup]\nmodel = cup\nclickSound = sound_nowhere\n[bed]\nmodel = bed\n").status,
              0);
    // The config bundle below lists all six tables, so those without rows have to be built as
    // well.
    for (const char* name : {"compose", "tops", "pants", "shoes", "body"})
        ASSERT_EQ(table(name, "").status, 0);
    ASSERT_EQ(pack("gameconfig", "prefabs/config/gameconfig",
                   "!bundle prefabs/config/gameconfig\n!table item\n!table compose\n!table tops\n"
                   "!table pants\n!table shoes\n!table body\n")
                  .status,
              0);
    ASSERT_EQ(pack("bed", "prefabs/model/bed", "!bundle prefabs/model/bed\nbed\n  Model\n").status, 0);
    // Holds three of the faults at once: no Ground under the root, a teapot with no item row, and
    // a nested pillow. The bed has both a row and a bundle, and draws none of the expected
    // messages.
    ASSERT_EQ(
        pack("map1", "prefabs/map/map1",
             "!bundle prefabs/map/map1\nMap1\n  SceneLayer\n    Item\n      bed\n        \"pillow,front,1\"\n"
             "      teapot\n  DistLayer\n    Item\n")
            .status,
        0);
    // The rule applies to bundles matching the pattern before the colon and lists the child paths
    // to look for. SceneLayer/Item exists in map1, Ground does not.
    const std::string rules = file("lookups.txt", "prefabs/map/map*: SceneLayer/Item Ground\n");
    BuilderRun run =
        runBuilder("finish " + path("out") + " " + rules + " " + path("audio") + " " + path("stamp") + " " +
                   path("gameconfig.json") + " " + path("bed.json") + " " + path("map1.json"));
    EXPECT_NE(run.status, 0);
    // All five messages must come from the one run, so finish has to go on past the first fault it
    // finds.
    for (const char* message : {"the child \"Ground\" that the game looks up is missing",
                                "names the model \"cup\", which has no bundle prefabs/model/cup",
                                "names the sound \"sound_nowhere\", which has no clip",
                                "the placeholder \"teapot\" names an item without a row",
                                "the nested placeholder \"pillow,front,1\""})
        EXPECT_NE(run.output.find(message), std::string::npos) << message << "\n" << run.output;
    // A stamp left by a failed run would let a build that goes by it take the step as done.
    EXPECT_FALSE(fs::exists(path("stamp")));
}

}  // namespace
