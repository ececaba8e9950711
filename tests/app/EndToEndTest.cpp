// The whole game as a player meets it: scripts/demo.script played on the demo content into a fresh data
// folder, the archive it leaves read back, then a second launch on the same folder. The launches draw
// nothing (no window), so they take seconds under the sanitizers.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/GameLaunch.hpp"

namespace {

using e2e::Archive;
using e2e::find;
using e2e::Saved;

// Clinic 5, home 1, salon 2, park 4, shop 3.
constexpr int kClinic = 5, kHome = 1, kSalon = 2, kPark = 4, kShop = 3, kInTheBox = 0;

int countAt(const Archive& items, const std::string& id, int mapId, double fromX, double toX) {
    int count = 0;
    for (const auto& [index, item] : items)
        if (item.id == id && item.mapId == mapId && item.x > fromX && item.x < toX && item.y < 2.0) ++count;
    return count;
}

TEST(EndToEndTest, TheDemoScriptLeavesItsPlayInTheArchiveAndTheNextLaunchFindsItAgain) {
    if (!e2e::contentBuilt()) GTEST_SKIP() << "the demo content is not built";
    const std::string data = e2e::freshDataFolder("end-to-end");

    const app::Script demo = e2e::scriptFile("demo.script");
    ASSERT_FALSE(demo.empty());
    ASSERT_TRUE(e2e::launch(data, demo));
    const e2e::ReadArchive read = e2e::readArchive(data + "/archive_1.0");
    ASSERT_EQ(read.fault, "");
    const Archive& first = read.items;

    // Dragged: the park's ball and bucket by two fingers at once (from 15.5 and 17).
    EXPECT_EQ(countAt(first, "ball", kPark, 17.0, 19.0), 1);
    EXPECT_EQ(countAt(first, "bucket", kPark, 18.5, 21.0), 1);
    // Binned: the clinic's cup and the park's hat (the gift box may hold a hat of its own on its lid); the
    // bins stay.
    EXPECT_EQ(find(first, "cup", kClinic), nullptr);
    EXPECT_EQ(countAt(first, "hat", kPark, 0.0, 128.0), 0);
    EXPECT_NE(find(first, "bin", kClinic), nullptr);
    EXPECT_NE(find(first, "bin", kPark), nullptr);
    // Seated: character 8 is a child of the clinic's chair.
    const Saved* chair = find(first, "chair", kClinic);
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(e2e::childrenOf(*chair)->count(8u), 1u);
    // Eaten: the home's cupcake.
    EXPECT_EQ(find(first, "cupcake", kHome), nullptr);
    // Carried: character 1 from the home into the box, character 3 of the park through the box into the
    // salon, where it stands.
    constexpr std::uint32_t kCarried = 3u;
    ASSERT_EQ(first.count(1u), 1u);
    EXPECT_EQ(first.at(1u).mapId, kInTheBox);
    ASSERT_EQ(first.count(kCarried), 1u);
    EXPECT_EQ(first.at(kCarried).mapId, kSalon);
    EXPECT_NEAR(first.at(kCarried).y, 1.92, 0.01);
    // Dressed: the top from the salon's hanger (tops5) is worn by the carried character.
    const Saved* top = find(first, "tops5", kSalon);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(e2e::childrenOf(first.at(kCarried))->count(top->record.at("0").get<std::uint32_t>()), 1u);
    // Combined: bread and cheese became a sandwich.
    EXPECT_EQ(find(first, "bread", kShop), nullptr);
    EXPECT_EQ(find(first, "cheese", kShop), nullptr);
    EXPECT_NE(find(first, "sandwich", kShop), nullptr);

    // A second launch into the clinic and back saves the town as the first left it.
    host::Result<app::Script> visit = app::parseScript(
        std::string(e2e::kToTheClinic) + "dump clinic\ntap 60 660\nwait-seconds 3\nquit\n", "visit");
    ASSERT_TRUE(visit) << visit.error();
    ASSERT_TRUE(e2e::launch(data, visit.value()));
    // The clinic as it was left: the character on the chair, no cup.
    const nlohmann::json clinic = e2e::readDump(data + "/screenshots/clinic.json");
    ASSERT_FALSE(clinic.is_discarded()) << "no dump of the clinic";
    bool cupSeen = false, seatedSeen = false;
    for (const nlohmann::json& item : clinic.at("items")) {
        cupSeen = cupSeen || item.at("id") == "cup";
        if (item.at("index") == 8) seatedSeen = item.at("parent") == chair->record.at("0");
    }
    EXPECT_FALSE(cupSeen);
    EXPECT_TRUE(seatedSeen);

    const e2e::ReadArchive again = e2e::readArchive(data + "/archive_1.0");
    ASSERT_EQ(again.fault, "");
    const Archive& second = again.items;
    ASSERT_EQ(second.size(), first.size());
    for (const auto& [index, item] : first) {
        ASSERT_EQ(second.count(index), 1u) << item.id << " " << index << " lost";
        const Saved& kept = second.at(index);
        EXPECT_EQ(kept.id, item.id);
        EXPECT_EQ(kept.mapId, item.mapId) << item.id << " " << index;
        if (item.mapId != kInTheBox) {
            EXPECT_NEAR(kept.x, item.x, 0.01) << item.id << " " << index;
            EXPECT_NEAR(kept.y, item.y, 0.01) << item.id << " " << index;
        }
        EXPECT_EQ(e2e::childrenOf(kept), e2e::childrenOf(item)) << item.id << " " << index;
    }
}

}  // namespace
