/*
 * Checks the saved form of an item record in both directions. Writing produces an object with
 * numbered keys, through PackData or straight to text through WriteJson, and the two must agree
 * character for character. Reading goes through ArchiveRecordReader, which skips single values it
 * cannot use, notes them in a problem text, and refuses a whole record when a vital value is bad.
 * Key names, number forms and key order are all fixed by the expected strings, so a change in any
 * of them alters the save format.
 */
#include "core/model/ItemArchiveData.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "core/model/ArchiveRecordReader.hpp"
#include "core/save/JsonValue.hpp"
#include "core/save/JsonWriter.hpp"

namespace {

std::shared_ptr<ItemData> Row(const char* id) {
    auto row = std::make_shared<ItemData>();
    row->id = id;
    return row;
}

std::string Pack(const ItemArchiveData& record) {
    JsonValue obj = JsonValue::MakeObject();
    record.PackData(obj);
    return obj.ToText();
}

// The keys that open each record written by the table test, matching the values its loop sets:
// index, map, item id, x, y, layer and direction. The trailing comma lets a case's own keys follow
// directly.
const char* BASE = R"("0":1001,"54":2,"1":"cup","2":"1.50000","3":"-2.00000","4":0,"5":1,)";

TEST(ItemArchiveData, WritesTheKeysInTheirFormsAndOrder) {
    struct Case {
        const char* what;
        std::function<void(ItemArchiveData&)> set;
        std::string json;
    };
    const Case cases[] = {
        {"a plain record", [](ItemArchiveData&) {}, R"("57":"0.00000","58":"0.00000")"},
        {"creator links",
         [](ItemArchiveData& r) {
             r.createIndexs = {1001, 1002};
             // This is 2^24 + 1, the first whole number a float cannot hold, so it shows that the
             // index never passes through one.
             r.createParentIndex = 16777217;
         },
         R"("6":16777217,"7":"1001,1002","57":"0.00000","58":"0.00000")"},
        {"child nodes",
         [](ItemArchiveData& r) {
             r.frontNodes = {{{1003, 0}, {1004, 1}}};
             // A list that is present but empty writes no key, just like an absent one.
             r.backNodes = std::vector<ChildNodeData>{};
         },
         R"("9":"1003,0|1004,1","57":"0.00000","58":"0.00000")"},
        {"float values",
         [](ItemArchiveData& r) {
             // Key 49 keeps two decimals, so 3.14159 becomes "3.14", while key 52 keeps five.
             r.floatValue = 3.14159f;
             r.waterHeight = 0.25f;
             r.forceStand = true;
         },
         R"("49":"3.14","52":"0.25000","8":true,"57":"0.00000","58":"0.00000")"},
        {"a character",
         [](ItemArchiveData& r) {
             r.noseId = 3;
             r.featureId = 6;
             // Each channel has a key of its own and zero is left out: red 0 writes nothing, green
             // and blue give 25 and 26, and alpha is not written.
             r.hairColor = {0, 128, 255, 255};
             // Written as a number with 15 significant digits of the widened float, hence
             // 0.100000001490116 rather than 0.1.
             r.mapX = 0.1f;
         },
         R"("57":"0.00000","58":"0.00000","22":3,"55":6,"25":128,"26":255,"64":0.100000001490116)"},
        {"parameters",
         [](ItemArchiveData& r) {
             r.state = 2;
             r.intParam2 = -4;
             r.floatParam1 = 0.5f;
             r.stringParam = "a\"b";
             r.modelY = -1.25f;
             r.color = {7, 0, 0, 255};
             r.resetPlace = true;
             r.placeX = 2.0f;
             // The largest 32-bit unsigned value must come out whole, not as -1.
             r.putParentItemIndex = 4294967295u;
             r.putParentItemDepthType = 1;
             r.intList = {{1, -2}};
             r.strList = {{"x", "y"}};
             r.pixels = "AAAA";
         },
         R"("57":"0.00000","58":"0.00000","33":2,"60":-4,"62":0.5,"73":"a\"b","39":-1.25,"30":7,"66":1,"67":2,)"
         R"("69":4294967295,"71":1,"48":"1,-2","72":"x,y","61":"AAAA")"},
        {"a rider",
         [](ItemArchiveData& r) {
             r.localX = 12.3456f;
             r.localY = -0.5f;
         },
         R"("57":"12.34560","58":"-0.50000")"},
    };
    for (const Case& c : cases) {
        ItemArchiveData record;
        record.itemData = Row("cup");
        record.index = 1001;
        record.mapId = 2;
        record.x = 1.5f;
        record.y = -2.0f;
        record.dirX = 1;
        c.set(record);
        EXPECT_EQ(Pack(record), "{" + std::string(BASE) + c.json + "}") << c.what;
        std::string text;
        {
            // The inner block ends the writer's life before the text is compared.
            JsonWriter writer(text);
            record.WriteJson(writer);
        }
        EXPECT_EQ(text, Pack(record)) << c.what << ": the text form matches the object form";
    }
}

TEST(ItemArchiveData, ReadsBackWhatItWrote) {
    ItemArchiveData record;
    record.itemData = Row("kid");
    // Floats near this size are 2 apart, so a trip through one would give 20000000.
    record.index = 20000001;
    record.mapId = 101;
    record.x = 1.5f;
    record.layer = 9;
    record.createIndexs = {1001, 1002};
    record.frontNodes = {{{1003, 0}, {1004, 1}}};
    record.resetPlace = true;
    // The digits written are enough to restore the very same float, so the check below can use
    // exact equality.
    record.placeY = 0.1f;
    record.noseId = 3;
    record.bodyColor = {0, 128, 255, 255};
    record.floatValue = 1.0f;
    record.localX = 2.5f;
    record.putParentItemIndex = 1005;
    record.intList = {{4, 5}};
    JsonValue obj = JsonValue::MakeObject();
    record.PackData(obj);
    auto parsed = JsonValue::Parse(obj.ToText());
    ASSERT_TRUE(parsed);

    std::string problems;
    auto back = ArchiveRecordReader::UnpackEveryKey(*parsed, record.itemData, problems);
    ASSERT_TRUE(back);
    // Reading the writer's own output must raise no complaint.
    EXPECT_EQ(problems, "");
    EXPECT_EQ(back->index, 20000001u) << "indices stay exact beyond 16777216";
    EXPECT_EQ(back->mapId, 101);
    EXPECT_EQ(back->x, 1.5f);
    EXPECT_EQ(back->layer, 9);
    EXPECT_EQ(back->createIndexs, (std::vector<std::uint32_t>{1001, 1002}));
    EXPECT_EQ(back->frontNodes, (std::vector<ChildNodeData>{{1003, 0}, {1004, 1}}));
    // No key was written for this list, so it comes back absent rather than empty.
    EXPECT_FALSE(back->aheadNodes);
    EXPECT_TRUE(back->resetPlace);
    EXPECT_EQ(back->placeY, 0.1f);
    EXPECT_EQ(back->noseId, 3);
    EXPECT_EQ(back->bodyColor, (Color32{0, 128, 255, 255}));
    EXPECT_EQ(back->hairColor, (Color32{0, 0, 0, 255})) << "alpha reads back as 255";
    EXPECT_EQ(back->floatValue, 1.0f);
    EXPECT_EQ(back->localX, 2.5f);
    EXPECT_EQ(back->putParentItemIndex, 1005u);
    EXPECT_EQ(back->intList, (std::vector<int>{4, 5}));
}

// Each odd value touches only its own field. Text "1001" and the form 1.0E+03 read as numbers; "x"
// leaves y at 0; 300 does not fit a colour byte and leaves red at 0; "1,z,3" keeps 1 and 3.
TEST(ArchiveRecordReader, AcceptsNumbersAsTextAndSkipsWhatDoesNotParse) {
    auto obj = JsonValue::Parse(
        R"({"0":"1001","2":3,"3":"x","4":10,"66":true,"7":"","8":1,"9":"1003,0|bad|1004","6":1.0E+03,"33":"-2",)"
        R"("27":300,"48":"1,z,3"})");
    ASSERT_TRUE(obj);
    std::string problems;
    auto record = ArchiveRecordReader::UnpackEveryKey(*obj, Row("cup"), problems);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->index, 1001u);
    EXPECT_EQ(record->x, 3.0f);
    EXPECT_EQ(record->y, 0.0f);
    EXPECT_EQ(record->layer, 10);
    EXPECT_FALSE(record->resetPlace) << "only the number 1 sets it";
    EXPECT_TRUE(record->createIndexs.empty());
    EXPECT_TRUE(record->forceStand);
    // Of "1003,0|bad|1004" just the first entry has both numbers. The other two are dropped and
    // share one note, which quotes the first and counts the rest.
    EXPECT_EQ(record->frontNodes, (std::vector<ChildNodeData>{{1003, 0}}));
    EXPECT_EQ(record->createParentIndex, 1000u);
    EXPECT_EQ(record->state, -2);
    EXPECT_EQ(record->bodyColor.r, 0);
    EXPECT_EQ(record->intList, (std::vector<int>{1, 3}));
    for (const char* noted : {"\"3\"", "\"bad\" and 1 more", "\"27\"", "z"})
        EXPECT_NE(problems.find(noted), std::string::npos) << noted;

    // Refused whole: an index that is not one, a layer a byte cannot hold (265 would become 9, the box).
    for (const char* refused : {R"({"0":"-5","1":"cup"})", R"({"0":1001,"1":"cup","4":265})"}) {
        auto bad = JsonValue::Parse(refused);
        // Emptied for each record, so that a note from the previous one cannot satisfy the check
        // below.
        problems.clear();
        EXPECT_FALSE(ArchiveRecordReader::UnpackCommon(*bad, Row("cup"), problems)) << refused;
        EXPECT_FALSE(problems.empty()) << refused;
    }
}

}  // namespace
