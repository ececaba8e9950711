/*
 * Builds config tables byte by byte with the ParseUtil writers, parses them into a local
 * SceneModel and compares the rows. For items, one list of names and kinds drives both the check
 * of ItemData::Fields and the bytes of a test row, in which a value is derived from its position,
 * so a swapped or skipped field shows up as a wrong number. The smaller tables are written out by
 * hand, and the last test cuts or falsifies tables to see which rows survive.
 */
#include <gtest/gtest.h>

#include "core/config/BodyData.hpp"
#include "core/config/ComposeData.hpp"
#include "core/config/ItemData.hpp"
#include "core/config/ShoesData.hpp"
#include "core/config/TopsData.hpp"
#include "core/model/SceneModel.hpp"

namespace {

using Buffer = ParseUtil::Buffer;

// How a value is stored in the row. Rgb is one field but takes three bytes, one for each channel.
enum Kind { Str, U8, F32, I32, Bool, I32s, Strs, Rgb };

// The values of an item row in file order, as the table format lists them.
struct ItemValue {
    const char* name;
    Kind kind;
};
// The order here is the order of the bytes in the file. A value's position, counted from 1, also
// decides its test value, so an entry inserted in the middle shifts the numbers expected for those
// after it.
const ItemValue ITEM_VALUES[] = {
    {"id", Str},
    {"type", U8},
    {"layer", U8},
    {"name", Str},
    {"model", Str},
    {"scale", F32},
    {"scriptType", I32},
    {"canEat", Bool},
    {"canSit", Bool},
    {"sitType", U8},
    {"lieType", U8},
    {"placeType", I32},
    {"placeAttachType", I32},
    {"placeSortType", I32},
    {"canPlaceTypes", I32s},
    {"placeAmount", I32},
    {"placeAnimType", U8},
    {"checkDirType", U8},
    {"onlyAboveCanPlace", Bool},
    {"canDrag", Bool},
    {"dragX", F32},
    {"dragY", F32},
    {"dragAngle", I32},
    {"dragEfc", Str},
    {"dragSound", Strs},
    {"effect", Str},
    {"clickSound", Strs},
    {"quicklyClickSound", Strs},
    {"canHold", Bool},
    {"holdX", F32},
    {"holdY", F32},
    {"holdAngle", I32},
    {"holdFlip", U8},
    {"dirX", I32},
    {"canPutHead", Bool},
    {"putHeadX", F32},
    {"putHeadY", F32},
    {"putHeadAngle", I32},
    {"hideHair", Bool},
    {"hideTops", Bool},
    {"hidePants", Bool},
    {"hideShoes", Bool},
    {"canPutFace", Bool},
    {"putFaceX", F32},
    {"putFaceY", F32},
    {"putFaceAngle", I32},
    {"canPutBody", Bool},
    {"putBodyX", F32},
    {"putBodyY", F32},
    {"putBodyAngle", I32},
    {"canPutHand", Bool},
    {"putHandX", F32},
    {"putHandY", F32},
    {"putHandAngle", I32},
    {"putHandFlip", Bool},
    {"canPutLeg", Bool},
    {"putLegX", F32},
    {"putLegY", F32},
    {"putLegAngle", I32},
    {"canDestroy", Bool},
    {"headId", I32},
    {"hairId", I32},
    {"bodyId", I32},
    {"topsId", I32},
    {"topsIconId", I32},
    {"pantsId", I32},
    {"shoesId", I32},
    {"browId", I32},
    {"eyeId", I32},
    {"noseId", I32},
    {"mouthId", I32},
    {"featureId", I32},
    {"normalAngle", I32},
    {"parentAngleTyes", I32s},
    {"parentAngles", I32s},
    {"clrChildAngle", Bool},
    {"childAngle", I32},
    {"hairColor", Rgb},
    {"bodyColor", Rgb},
    {"color", Rgb},
    {"scriptParams", Str},
    {"createIds", Strs},
    {"createAmount", I32},
    {"changeIds", Strs},
    {"packIds", Strs},
    {"tyreId", U8},
    {"state", I32},
    {"parmsKey", Strs},
    {"parmsVal", Strs},
    {"canFlip", Bool},
    {"canBurn", Bool},
    {"forceStand", Bool},
    {"collForceFront", Bool},
    {"floatType", U8},
    {"floatWaterHeight", F32},
    {"floatRange", F32},
    {"dontPutOtherScene", Bool},
    {"canTouch", Bool},
    {"lockCamera", Bool},
    {"isPoison", Bool},
    {"holdType", U8},
};

// Distinct values per position, written with the table writers.
Buffer ItemRowBytes() {
    // Builds one row from ITEM_VALUES. Position n gives the value: scale is sixth and becomes
    // 6.25, scriptType is seventh and becomes -7, canPlaceTypes is fifteenth and becomes {15, 16}.
    Buffer out;
    int n = 0;
    for (const ItemValue& value : ITEM_VALUES) {
        ++n;
        switch (value.kind) {
            case Str:
                ParseUtil::WriteString(out, std::string(value.name) + "_" + std::to_string(n));
                break;
            case U8:
                // The cast loses nothing, as the last position is 101 and fits in a byte.
                ParseUtil::WriteByte(out, static_cast<std::uint8_t>(n));
                break;
            case F32:
                // A quarter is exact in binary, so the float can later be compared with plain
                // equality.
                ParseUtil::WriteFloat32(out, n + 0.25f);
                break;
            case I32:
                ParseUtil::WriteInt32(out, -n);
                break;
            case Bool:
                // Odd positions are true and even ones false: canEat at 8 reads false, canSit at 9
                // reads true.
                ParseUtil::WriteBool(out, n % 2 == 1);
                break;
            case I32s:
                ParseUtil::WriteArray(out, std::optional<std::vector<std::int32_t>>{{n, n + 1}});
                break;
            case Strs:
                ParseUtil::WriteArray(out,
                                      std::optional<std::vector<std::string>>{{"s" + std::to_string(n)}});
                break;
            case Rgb:
                ParseUtil::WriteByte(out, 10);
                ParseUtil::WriteByte(out, 20);
                // Red and green are the same in each colour, and blue carries the position: 78 for
                // hairColor, 79 for bodyColor, 80 for color.
                ParseUtil::WriteByte(out, static_cast<std::uint8_t>(n));
                break;
        }
    }
    return out;
}

// A table is an int32 row count followed by the rows with nothing between them, so a row read one
// byte short or long spoils the next one.
Buffer Table(int count, const Buffer& row) {
    Buffer out;
    ParseUtil::WriteInt32(out, count);
    for (int i = 0; i < count; ++i) out.insert(out.end(), row.begin(), row.end());
    return out;
}

TEST(ConfigRows, ItemRowHasTheFieldsOfTheFormatInOrder) {
    auto fields = ItemData::Fields();
    // The sizes must agree before the loop, which indexes both lists with the same i.
    ASSERT_EQ(fields.size(), std::size(ITEM_VALUES));
    int values = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_STREQ(fields[i].name, ITEM_VALUES[i].name) << i;
        // Counts stored values rather than fields: 98 single ones and 3 colours of 3 bytes give 98
        // + 9 = 107.
        values += ITEM_VALUES[i].kind == Rgb ? 3 : 1;
    }
    EXPECT_EQ(values, 107);
}

TEST(ConfigRows, ItemRowReadsEveryValueAndWritesTheSameBytes) {
    // With two rows, the second is read whole only if the first consumed exactly its own bytes.
    Buffer bytes = Table(2, ItemRowBytes());
    bytes.push_back(0xEE);  // bytes after the last row are ignored
    MemoryStream stream(bytes.data(), bytes.size());
    SceneModel model;
    model.ParseItemConfig(stream);
    ASSERT_EQ(model.itemConfig.size(), 2u);
    const ItemData& row = *model.itemConfig[0];
    EXPECT_EQ(row.id, "id_1");
    EXPECT_EQ(row.type, 2);
    EXPECT_EQ(row.scale, 6.25f);
    EXPECT_EQ(row.scriptType, -7);
    EXPECT_FALSE(row.canEat);
    EXPECT_TRUE(row.canSit);
    EXPECT_EQ(row.canPlaceTypes, (std::vector<std::int32_t>{15, 16}));
    EXPECT_EQ(row.dragSound, (std::vector<std::string>{"s25"}));
    // The row holds no alpha byte; the reader supplies 255.
    EXPECT_EQ(row.hairColor, (Color32{10, 20, 78, 255}));
    EXPECT_EQ(row.bodyColor, (Color32{10, 20, 79, 255}));
    EXPECT_EQ(row.color, (Color32{10, 20, 80, 255}));
    EXPECT_EQ(row.scriptParams, "scriptParams_81");
    EXPECT_EQ(row.holdType, 101);
    // canPlace and frontNodes are not among the values of the row format, so they are still unset
    // after parsing.
    EXPECT_FALSE(row.canPlace);
    EXPECT_FALSE(row.frontNodes);
    // Both rows carry the id "id_1", so the lookup has two candidates and must return the first.
    EXPECT_EQ(model.GetItemData("id_1"), model.itemConfig[0].get()) << "first match wins";

    // Writing the parsed row through the same field list must give back the input bytes, which
    // also covers the fields not checked one by one above.
    Buffer written = WriteTable(std::vector<ItemData>{row}, ItemData::Fields());
    EXPECT_EQ(written, Table(1, ItemRowBytes()));
}

// Each table here is a row count of 1 and one row. The checks favour the last value of a row,
// since it comes out right only if the values before it were read with the right size and order.
TEST(ConfigRows, SmallRowsReadInTheirFileOrder) {
    SceneModel model;
    Buffer compose;
    ParseUtil::WriteInt32(compose, 1);
    for (const char* id : {"a", "b", "c"}) ParseUtil::WriteString(compose, id);
    MemoryStream composeStream(compose.data(), compose.size());
    model.ParseComposeConfig(composeStream);
    ASSERT_EQ(model.composeConfig.size(), 1u);
    EXPECT_EQ(model.composeConfig[0].id3, "c");

    Buffer body;
    ParseUtil::WriteInt32(body, 1);
    ParseUtil::WriteString(body, "eye3");
    ParseUtil::WriteInt32(body, 4);
    ParseUtil::WriteString(body, "eye_sprite");
    ParseUtil::WriteFloat32(body, 0.5f);
    ParseUtil::WriteFloat32(body, -1.0f);
    MemoryStream bodyStream(body.data(), body.size());
    model.ParseBodyConfig(bodyStream);
    // The key is the part prefix followed by a number, here "eye" and 3, which must equal the id
    // string written above.
    const BodyData* eye = model.GetBodyData(std::string(BodyData::PARM_EYE) + "3");
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->typeId, 4);
    EXPECT_EQ(eye->sprite, "eye_sprite");
    EXPECT_EQ(eye->spriteY, -1.0f);

    Buffer shoes;
    ParseUtil::WriteInt32(shoes, 1);
    // The first int32 is the row count, this one the id used for the lookup.
    ParseUtil::WriteInt32(shoes, 9);
    ParseUtil::WriteString(shoes, "l");
    ParseUtil::WriteFloat32(shoes, 1);
    ParseUtil::WriteFloat32(shoes, 2);
    ParseUtil::WriteString(shoes, "r");
    ParseUtil::WriteFloat32(shoes, 3);
    ParseUtil::WriteFloat32(shoes, 4);
    MemoryStream shoesStream(shoes.data(), shoes.size());
    model.ParseShoesConfig(shoesStream);
    ASSERT_NE(model.GetShoesData(9), nullptr);
    EXPECT_EQ(model.GetShoesData(9)->rightSprite, "r");
    EXPECT_EQ(model.GetShoesData(9)->rightY, 4.0f);

    Buffer tops;
    ParseUtil::WriteInt32(tops, 1);
    ParseUtil::WriteInt32(tops, 5);
    // After the id come six groups of a string and two floats. The group number is in each value,
    // so "g1" must land in the second sprite and "g5" with -5 in the last.
    for (int group = 0; group < 6; ++group) {
        ParseUtil::WriteString(tops, "g" + std::to_string(group));
        ParseUtil::WriteFloat32(tops, static_cast<float>(group));
        ParseUtil::WriteFloat32(tops, static_cast<float>(-group));
    }
    MemoryStream topsStream(tops.data(), tops.size());
    model.ParseTopsConfig(topsStream);
    const TopsData* top = model.GetTopsData(5);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->topsBackSprite, "g1");
    EXPECT_EQ(top->rightLowerSprite, "g5");
    EXPECT_EQ(top->rightLowerY, -5.0f);
}

// A damaged table is not rejected as a whole: parsing stops at the first row that cannot be read
// completely and keeps those before it.
TEST(ConfigRows, DamagedTablesKeepTheWholeRowsBeforeTheDamage) {
    Buffer row = ItemRowBytes();
    Buffer cut = Table(3, row);
    // Keeps the 4 count bytes, two whole rows and half of the third, while the count still says 3.
    cut.resize(4 + row.size() * 2 + row.size() / 2);
    SceneModel model;
    MemoryStream cutStream(cut.data(), cut.size());
    model.ParseItemConfig(cutStream);
    EXPECT_EQ(model.itemConfig.size(), 2u);

    Buffer huge = Table(1, row);
    // The count is big-endian, so byte 0 is the highest and 1 becomes 0x7F000001. The parser must
    // stop when the data ends and not rely on the count.
    huge[0] = 0x7F;  // a row count of about two thousand million over one row of bytes
    MemoryStream hugeStream(huge.data(), huge.size());
    model.ParseItemConfig(hugeStream);
    // One row and not three, as a new parse replaces the rows of the previous one.
    EXPECT_EQ(model.itemConfig.size(), 1u);

    // Four 0xFF bytes are a row count of -1, which must give no rows.
    Buffer negative{0xFF, 0xFF, 0xFF, 0xFF};
    MemoryStream negativeStream(negative.data(), negative.size());
    model.ParseComposeConfig(negativeStream);
    EXPECT_TRUE(model.composeConfig.empty());
}

}  // namespace
