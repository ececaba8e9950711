// The whole game as a player meets it: the demo's two parts (scripts/demo.script, then
// scripts/demo-town.script) played on the demo content into a fresh data folder, the archive each leaves
// read back, then the demo's next launch on the same folder (scripts/demo-again.script). Only the second
// part draws (its camera photographs what it sees), which takes it a few minutes under the sanitizers; the
// others take seconds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/save/Compressor.hpp"
#include "tests/app/GameLaunch.hpp"

namespace {

using e2e::Archive;
using e2e::find;
using e2e::Saved;

// Clinic 5, home 1, salon 2, park 4, shop 3, beach 6; each vehicle's riders are kept under its own id.
constexpr int kClinic = 5, kHome = 1, kSalon = 2, kPark = 4, kShop = 3, kBeach = 6, kInTheBox = 0,
              kInTheElevator = 101, kInTheEstateCar = 102, kInTheCableCar = 103;
// The clinic's character, operated on and then taken up by the elevator.
constexpr std::uint32_t kPatient = 8u;

int countAt(const Archive& items, const std::string& id, int mapId, double fromX, double toX) {
    int count = 0;
    for (const auto& [index, item] : items)
        if (item.id == id && item.mapId == mapId && item.x > fromX && item.x < toX && item.y < 2.0) ++count;
    return count;
}

// The first child of parent with that id.
const Saved* childOf(const Archive& items, const Saved& parent, const std::string& id) {
    for (std::uint32_t index : e2e::childrenOf(parent).value_or(std::set<std::uint32_t>{}))
        if (items.count(index) && items.at(index).id == id) return &items.at(index);
    return nullptr;
}

std::uint32_t indexOf(const Saved& item) {
    return item.record.at("0").get<std::uint32_t>();
}

int number(const Saved& item, const char* key) {
    return item.record.contains(key) && item.record.at(key).is_number() ? item.record.at(key).get<int>() : 0;
}

// The RGB pixels a picture or the board saved, unpacked; empty when there are none or they do not read.
std::vector<std::uint8_t> pixelsOf(const Saved& item) {
    if (!item.record.contains("61") || !item.record.at("61").is_string()) return {};
    host::Result<Compressor::Bytes> pixels =
        Compressor::UncompressToBytes(item.record.at("61").get<std::string>());
    return pixels ? std::move(pixels).value() : std::vector<std::uint8_t>{};
}

std::size_t countPixels(const std::vector<std::uint8_t>& rgb, std::uint8_t r, std::uint8_t g,
                        std::uint8_t b) {
    std::size_t count = 0;
    for (std::size_t at = 0; at + 2 < rgb.size(); at += 3)
        if (rgb[at] == r && rgb[at + 1] == g && rgb[at + 2] == b) ++count;
    return count;
}

// Each thing the demo's second part played, found in the archive it left; first is the first part's.
void ExpectTheTownPlayed(const Archive& first, const Archive& second) {
    // The cup filled at the water dispenser is in the hand of the character on the home's bed.
    ASSERT_EQ(second.count(5u), 1u);
    const Saved* cup = childOf(second, second.at(5u), "cup");
    ASSERT_NE(cup, nullptr);
    EXPECT_GT(number(*cup, "62"), 0) << "the cup is empty";
    EXPECT_GT(number(*cup, "27") + number(*cup, "28") + number(*cup, "29"), 0) << "the cup took no colour";
    const Saved* bed = find(second, "bed", kHome);
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(e2e::childrenOf(*bed)->count(5u), 1u);
    // Toasted on the grill plate: the sandwich lies on it, darker than it was.
    const Saved* grill = find(second, "grill", kHome);
    ASSERT_NE(grill, nullptr);
    const Saved* toast = childOf(second, *grill, "sandwich");
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->record.contains("27")) << "the sandwich kept its colour";
    EXPECT_LT(number(*toast, "28"), 255);
    // Carried off by the estate car: character 1 rides in its cabin, saved under the car's id.
    ASSERT_EQ(second.count(1u), 1u);
    EXPECT_EQ(second.at(1u).mapId, kInTheEstateCar);
    const Saved* cabin = find(second, "estatecarcabin", kInTheEstateCar);
    ASSERT_NE(cabin, nullptr);
    EXPECT_EQ(e2e::childrenOf(*cabin)->count(1u), 1u);
    // Painted: a red cross on the white board, which keeps red as its colour.
    const Saved* board = find(second, "paintboard", kPark);
    ASSERT_NE(board, nullptr);
    const std::vector<std::uint8_t> painting = pixelsOf(*board);
    ASSERT_FALSE(painting.empty());
    EXPECT_GT(countPixels(painting, 230, 56, 70), 500u);
    EXPECT_GT(countPixels(painting, 255, 255, 255), painting.size() / 6);
    EXPECT_EQ(number(*board, "30"), 230);
    // Night: the sun turned to the moon.
    const Saved* sun = find(second, "sun", kPark);
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(number(*sun, "33"), 1);
    // The pet, messy at first, combed clean; the treat its jar held eaten, a new one in its place.
    const Saved* petBefore = find(first, "pet", kPark);
    const Saved* pet = find(second, "pet", kPark);
    ASSERT_NE(petBefore, nullptr);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(number(*petBefore, "33"), 1);
    EXPECT_EQ(number(*pet, "33"), 0);
    const Saved* jar = find(first, "treatjar", kPark);
    ASSERT_NE(jar, nullptr);
    const Saved* treat = childOf(first, *jar, "treat");
    ASSERT_NE(treat, nullptr);
    EXPECT_EQ(second.count(indexOf(*treat)), 0u) << "the treat was not eaten";
    // The photo the instant camera printed: its picture of the park, saved at its size.
    EXPECT_EQ(find(first, "photo", kPark), nullptr);
    const Saved* photo = find(second, "photo", kPark);
    ASSERT_NE(photo, nullptr);
    const std::vector<std::uint8_t> picture = pixelsOf(*photo);
    ASSERT_EQ(picture.size(), static_cast<std::size_t>(number(*photo, "59") * number(*photo, "60") * 3));
    ASSERT_FALSE(picture.empty());
    EXPECT_LT(countPixels(picture, picture[0], picture[1], picture[2]), picture.size() / 3)
        << "the photo is one flat colour";
    // Hatched: the egg laid in the incubator is a chick there now, under the egg's index.
    const Saved* incubator = find(second, "incubator", kPark);
    ASSERT_NE(incubator, nullptr);
    const Saved* chick = childOf(second, *incubator, "chick");
    ASSERT_NE(chick, nullptr);
    ASSERT_EQ(first.count(indexOf(*chick)), 1u);
    EXPECT_EQ(first.at(indexOf(*chick)).id, "petegg");
    // Printed: a new shirt in the T-shirt printer, with the print the arrow chose.
    const Saved* printer = find(second, "clothingmachine", kShop);
    ASSERT_NE(printer, nullptr);
    const Saved* shirt = childOf(second, *printer, "tops1");
    ASSERT_NE(shirt, nullptr);
    EXPECT_EQ(first.count(indexOf(*shirt)), 0u);
    EXPECT_EQ(number(*shirt, "17"), 1);
    // Styled: the character put under the styling machine has another hairstyle than the first part left
    // it; then it rode the cable car to the beach, where it stands in the cabin under the car's rider id.
    constexpr std::uint32_t kStyled = 3u;
    ASSERT_EQ(second.count(kStyled), 1u);
    const Saved& styled = second.at(kStyled);
    EXPECT_NE(number(styled, "14"), number(first.at(kStyled), "14"));
    EXPECT_EQ(styled.mapId, kInTheCableCar);
    const Saved* cableCar = find(second, "cablecar", kBeach);
    ASSERT_NE(cableCar, nullptr);
    EXPECT_NEAR(styled.x, cableCar->x, 1.2) << "the rider is not in the car";
    EXPECT_NEAR(styled.y, cableCar->y + 2.3, 0.5) << "the rider does not stand on the cabin's floor";
    // Packed: the teddy of the packer's belt is in a box the packer made, which stands on it.
    const Saved* packer = find(second, "packer", kShop);
    ASSERT_NE(packer, nullptr);
    const Saved* box = childOf(second, *packer, "packingbox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(first.count(indexOf(*box)), 0u);
    EXPECT_NE(childOf(second, *box, "teddy"), nullptr);
    // Taken up by the elevator: character 8 rides in its car, saved under the elevator's id (the elevator
    // lists no riders), as the park it went to has no elevator to take it in.
    ASSERT_EQ(second.count(kPatient), 1u);
    EXPECT_EQ(second.at(kPatient).mapId, kInTheElevator);
    const Saved* elevator = find(second, "elevator", kClinic);
    ASSERT_NE(elevator, nullptr);
    EXPECT_NEAR(second.at(kPatient).x, elevator->x, 1.9) << "the rider is not in the car";
}

// The parent of the item of that index in a dump; -1 when the dump does not show it.
long long parentIn(const nlohmann::json& dump, std::uint32_t index) {
    if (dump.is_discarded() || !dump.contains("items")) return -1;
    for (const nlohmann::json& item : dump.at("items"))
        if (item.at("index") == index) return item.at("parent").get<long long>();
    return -1;
}

// A launch into dataDir playing the named script of scripts/, then the archive it left.
e2e::ReadArchive PlayAndRead(const std::string& dataDir, const std::string& scriptName, bool draw = false) {
    const app::Script script = e2e::scriptFile(scriptName);
    if (script.empty()) return {{}, "no script " + scriptName};
    if (!e2e::launch(dataDir, script, 1, draw)) return {{}, scriptName + " was not played to its end"};
    return e2e::readArchive(dataDir + "/archive_1.0");
}

TEST(EndToEndTest, TheDemoLeavesItsPlayInTheArchiveAndTheNextLaunchFindsItAgain) {
    if (!e2e::contentBuilt()) GTEST_SKIP() << "the demo content is not built";
    const std::string data = e2e::freshDataFolder("end-to-end");

    const e2e::ReadArchive read = PlayAndRead(data, "demo.script");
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
    EXPECT_EQ(e2e::childrenOf(*chair)->count(kPatient), 1u);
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

    // The second part, a launch of its own on the town the first left; drawn, so that the camera sees the
    // park it photographs.
    const e2e::ReadArchive played = PlayAndRead(data, "demo-town.script", true);
    ASSERT_EQ(played.fault, "");
    const Archive& second = played.items;
    ExpectTheTownPlayed(first, second);
    if (HasFatalFailure()) return;
    // The patient lay on the operating bed while its game was played, as the dump after the game shows.
    const Saved* operating = find(second, "operationbed", kClinic);
    ASSERT_NE(operating, nullptr);
    EXPECT_EQ(parentIn(e2e::readDump(data + "/screenshots/63-operation-after.json"), kPatient),
              indexOf(*operating));

    // The demo's next launch goes into the clinic and the park and back, which saves the town as it was left.
    const e2e::ReadArchive relaunched = PlayAndRead(data, "demo-again.script");
    ASSERT_EQ(relaunched.fault, "");
    // The clinic as it was left: the patient back in its elevator, no cup.
    const nlohmann::json clinic = e2e::readDump(data + "/screenshots/30-clinic-after-restart.json");
    ASSERT_FALSE(clinic.is_discarded()) << "no dump of the clinic";
    bool cupSeen = false;
    for (const nlohmann::json& item : clinic.at("items"))
        cupSeen = cupSeen || (item.at("id") == "cup" && item.at("mapId") == kClinic);
    EXPECT_FALSE(cupSeen);
    const Saved* elevator = find(second, "elevator", kClinic);
    ASSERT_NE(elevator, nullptr);
    EXPECT_EQ(parentIn(clinic, kPatient), indexOf(*elevator));
    // The park's photo is found again, by the camera that printed it.
    const nlohmann::json park = e2e::readDump(data + "/screenshots/31-photo-after-restart.json");
    ASSERT_FALSE(park.is_discarded()) << "no dump of the park";
    const Saved* photo = find(second, "photo", kPark);
    ASSERT_NE(photo, nullptr);
    bool photoSeen = false;
    for (const nlohmann::json& item : park.at("items"))
        photoSeen = photoSeen || (item.at("index") == photo->record.at("0") && item.at("id") == "photo");
    EXPECT_TRUE(photoSeen);

    const Archive& third = relaunched.items;
    ASSERT_EQ(third.size(), second.size());
    for (const auto& [index, item] : second) {
        ASSERT_EQ(third.count(index), 1u) << item.id << " " << index << " lost";
        const Saved& kept = third.at(index);
        EXPECT_EQ(kept.id, item.id);
        EXPECT_EQ(kept.mapId, item.mapId) << item.id << " " << index;
        // The sun slides with the camera; a character in the box stands in the box's column.
        if (item.mapId != kInTheBox && item.id != "sun") {
            EXPECT_NEAR(kept.x, item.x, 0.01) << item.id << " " << index;
            EXPECT_NEAR(kept.y, item.y, 0.01) << item.id << " " << index;
        }
        EXPECT_EQ(e2e::childrenOf(kept), e2e::childrenOf(item)) << item.id << " " << index;
    }
    const Saved* photoKept = find(third, "photo", kPark);
    const Saved* boardKept = find(third, "paintboard", kPark);
    ASSERT_NE(photoKept, nullptr);
    ASSERT_NE(boardKept, nullptr);
    EXPECT_EQ(pixelsOf(*photoKept), pixelsOf(*photo));
    EXPECT_EQ(pixelsOf(*boardKept), pixelsOf(*find(second, "paintboard", kPark)));
}

}  // namespace
