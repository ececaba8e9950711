// The exact text of a saved archive: the file format other versions read, so any change of a byte shows.
#include <gtest/gtest.h>

#include "core/save/Compressor.hpp"
#include "tests/core/save/ArchiveFixture.hpp"

namespace {

using ArchiveText = ArchiveTest;

// A record using every form of the key table, its values shifted by `n`.
void FillEveryField(ItemArchiveData& r, int n) {
    float f = static_cast<float>(n);
    r.x = 0.1f * f - 3.0f;
    r.y = 1e-6f * f;
    r.layer = n % 5;
    r.dirX = n % 2 == 0 ? 1 : -1;
    r.floatValue = 3.14159f + f;
    // Two decimals, with ties going to the even digit: n = 1 gives -0.125 and the text "-0.12", n
    // = 3 gives -0.375 and "-0.38".
    r.floatY = -0.125f * f;
    r.floatRange = 0.25f;
    r.waterHeight = 16777216.0f * f;
    r.createParentIndex = 4294967295u - static_cast<std::uint32_t>(n);
    // 20000001 is odd and lies above 2^24, so a float could not hold it; the expected text shows
    // the index went through whole.
    r.createIndexs = {1001, static_cast<std::uint32_t>(20000000 + n)};
    // False for n = 2, and key "8" is then missing from the record with index 1600, while n = 1
    // and n = 3 write true.
    r.forceStand = n % 2 == 1;
    r.frontNodes = {{{1003, 0}, {1004, 1}}};
    // Set but empty, which writes nothing: the expected text goes from key "9" straight to "11".
    r.aheadNodes = std::vector<ChildNodeData>{};
    r.behindNodes = {{{static_cast<std::uint32_t>(1005 + n), 2}}};
    r.localX = -0.015625f;
    r.localY = 123456.789f;
    r.headId = n;
    r.noseId = -n;
    r.featureId = 2147483647;
    // A channel of 0 is left out and alpha has no key, so this color gives just "25":128 and
    // "26":255.
    r.hairColor = {0, 128, 255, 255};
    r.bodyColor = {1, 0, 0, 255};
    r.state = n * 7;
    r.intParam1 = -2147483647 - 1;
    r.floatParam1 = 0.1f;
    r.floatParam2 = 1e-30f * f;
    r.stringParam = "quote \" slash \\ tab \t 路";
    r.modelX = -1e38f;
    r.modelY = -2.5f;
    r.color = {9, 8, 7, 255};
    // The float nearest to 1e15 is 999999986991104, and that is what the text must show.
    r.mapX = 1e15f;
    r.mapY = 1.0f / 3.0f;
    r.resetPlace = true;
    r.placeX = 100.0f;
    r.placeY = -0.0001f;
    r.putParentItemIndex = 1002;
    r.putParentItemAttachType = 1;
    r.putParentItemDepthType = 3;
    r.intList = {{-1, 0, 2147483647}};
    // The empty text in the middle keeps its place: the joined form is "a,,c d".
    r.strList = {{"a", "", "c d"}};
    r.pixels = "H4sIAAAAAAAA/w==";
}

// Makes a record as it sits in the model's lists, with its other fields at their defaults. Such a
// record writes nine keys: "0", "54", "1" to "5", "57" and "58".
std::shared_ptr<ItemArchiveData> Saved(std::shared_ptr<ItemData> row, std::uint32_t index, int mapId) {
    auto record = std::make_shared<ItemArchiveData>();
    record->itemData = std::move(row);
    record->index = index;
    record->mapId = mapId;
    return record;
}

TEST_F(ArchiveText, TheWrittenTextIsExactlyTheArchiveFormat) {
    auto place1 = std::make_shared<ItemArchiveList>();
    place1->push_back(Saved(Row("lamp"), 1500, 1));
    FillEveryField(*place1->back(), 1);
    place1->push_back(Saved(Row("cup"), 1501, 1));
    model.mapsData.Set(1, place1);
    // A place without items still gets its entry, written as {"key":"5","data":[]}.
    model.mapsData.Set(5, std::make_shared<ItemArchiveList>());
    model.mapBasicData.Set(1, 0.1f);
    // No car is among the saved items, so both car lists have to come through the save with the
    // records they hold here.
    model.estateCarData->push_back(Saved(Row("cup"), 1600, 102));
    FillEveryField(*model.estateCarData->back(), 2);
    model.cableCarData->push_back(Saved(Row("lamp"), 1700, 103));

    TestItem lamp(Row("lamp"), 1001, 3);
    FillEveryField(*lamp.archiveData, 3);
    TestItem kid(Row("kid"), 1002, 3);
    kid.archiveData->noseId = 4;
    TestItem cupInHand(Row("cup"), 1003, 3);
    // Held by a character, so the cup follows the kid into "sbData" instead of staying in place 3.
    cupInHand.parentIsCharacter = true;
    TestItem elevator(Row("elevator"), 1004, 3);
    // Map 101 is the ride in the elevator. The elevator itself is among the saved items, so the
    // cup goes to "elevatorData".
    TestItem rider(Row("cup"), 1005, 101);
    rider.archiveData->localX = 1.5f;
    std::vector<ArchiveItem*> items{&lamp, &kid, &cupInHand, &elevator, &rider};

    // The n = 3 record from its x onward. Here x is 0.1 * 3 - 3 = -2.7, and fractions written
    // without quotes carry up to 15 significant digits, as in 0.100000001490116 for 0.1f.
    const std::string every3 =
        R"("2":"-2.70000","3":"0.00000","4":3,"5":-1,"49":"6.14","50":"-0.38","51":"0.25","52":"50331648.00000",)"
        R"("6":4294967292,"7":"1001,20000003","8":true,"9":"1003,0|1004,1","11":"1008,2","57":"-0.01562",)"
        R"("58":"123456.78906","13":3,"22":-3,"55":2147483647,"25":128,"26":255,"27":1,"33":21,"59":-2147483648,)"
        R"("62":0.100000001490116,"63":3.00000000951323e-30,"73":"quote \" slash \\ tab \t 路",)"
        R"("34":-9.99999968028569e+37,"39":-2.5,"30":9,"31":8,"32":7,"64":999999986991104,"65":0.333333343267441,)"
        R"("66":1,"67":100,"68":-9.99999974737875e-05,"69":1002,"70":1,"71":3,"48":"-1,0,2147483647",)"
        R"("72":"a,,c d","61":"H4sIAAAAAAAA/w=="})";
    // Place 3, the one being saved, comes first; places 1 and 5 follow in the order they were set.
    // In the camera list the saved place is added after place 1.
    const std::string expected =
        R"({"mapsData":[{"key":"3","data":[{"0":1001,"54":3,"1":"lamp",)" + every3 +
        R"(,{"0":1004,"54":3,"1":"elevator","2":"0.00000","3":"0.00000","4":0,"5":0,"57":"0.00000","58":"0.00000"}]},)"
        R"({"key":"1","data":[{"0":1500,"54":1,"1":"lamp","2":"-2.90000","3":"0.00000","4":1,"5":-1,"49":"4.14",)"
        R"("50":"-0.12","51":"0.25","52":"16777216.00000","6":4294967294,"7":"1001,20000001","8":true,)"
        R"("9":"1003,0|1004,1","11":"1006,2","57":"-0.01562","58":"123456.78906","13":1,"22":-1,"55":2147483647,)"
        R"("25":128,"26":255,"27":1,"33":7,"59":-2147483648,"62":0.100000001490116,"63":1.00000000317108e-30,)"
        R"("73":"quote \" slash \\ tab \t 路","34":-9.99999968028569e+37,"39":-2.5,"30":9,"31":8,"32":7,)"
        R"("64":999999986991104,"65":0.333333343267441,"66":1,"67":100,"68":-9.99999974737875e-05,"69":1002,)"
        R"("70":1,"71":3,"48":"-1,0,2147483647","72":"a,,c d","61":"H4sIAAAAAAAA/w=="},)"
        R"({"0":1501,"54":1,"1":"cup","2":"0.00000","3":"0.00000","4":0,"5":0,"57":"0.00000","58":"0.00000"}]},)"
        R"({"key":"5","data":[]}],)"
        R"("sbData":[{"0":1002,"54":3,"1":"kid","2":"0.00000","3":"0.00000","4":0,"5":0,"57":"0.00000",)"
        R"("58":"0.00000","22":4},{"0":1003,"54":3,"1":"cup","2":"0.00000","3":"0.00000","4":0,"5":0,)"
        R"("57":"0.00000","58":"0.00000"}],)"
        R"("elevatorData":[{"0":1005,"54":101,"1":"cup","2":"0.00000","3":"0.00000","4":0,"5":0,"57":"1.50000",)"
        R"("58":"0.00000"}],)"
        R"("estateCarData":[{"0":1600,"54":102,"1":"cup","2":"-2.80000","3":"0.00000","4":2,"5":1,"49":"5.14",)"
        R"("50":"-0.25","51":"0.25","52":"33554432.00000","6":4294967293,"7":"1001,20000002","9":"1003,0|1004,1",)"
        R"("11":"1007,2","57":"-0.01562","58":"123456.78906","13":2,"22":-2,"55":2147483647,"25":128,"26":255,)"
        R"("27":1,"33":14,"59":-2147483648,"62":0.100000001490116,"63":2.00000000634215e-30,)"
        R"("73":"quote \" slash \\ tab \t 路","34":-9.99999968028569e+37,"39":-2.5,"30":9,"31":8,"32":7,)"
        R"("64":999999986991104,"65":0.333333343267441,"66":1,"67":100,"68":-9.99999974737875e-05,"69":1002,)"
        R"("70":1,"71":3,"48":"-1,0,2147483647","72":"a,,c d","61":"H4sIAAAAAAAA/w=="}],)"
        R"("cableCarData":[{"0":1700,"54":103,"1":"lamp","2":"0.00000","3":"0.00000","4":0,"5":0,"57":"0.00000",)"
        R"("58":"0.00000"}],)"
        R"("mapBasicDataJson":{"maxItemIndex":1800,"mapBasicData":[{"mapId":1,"cameraX":0.100000001490116},)"
        R"({"mapId":3,"cameraX":-7.25}]}})";

    model.SaveArchiveData(3, items, -7.25f, 1800);
    auto bytes = save().LoadArchive();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(Compressor::UnCompress(*bytes).value(), expected);

    // The model rebuilt from what was written writes the same text again, and the same gzip bytes.
    model.SaveArchiveData(3, items, -7.25f, 1800);
    // The places and lists not covered by the live items now come from what the first save
    // rebuilt, so a field lost on the way into the model would show here.
    EXPECT_EQ(Compressor::UnCompress(*save().LoadArchive()).value(), expected);
    // Equal bytes also need a gzip header in which nothing changes from one save to the next.
    EXPECT_EQ(save().LoadArchive(), bytes);
}

}  // namespace
