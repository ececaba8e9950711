/*
 * Packs a character into its saved JSON form, reads that back with BaseItem::UnpackData and
 * compares the result with what went in. The tests share one full record, change a few of its
 * fields and build a live character from it, so each pack goes through a character that has been
 * initialised. The saved position depends on how the record's mapId compares with the place and
 * the riders the scene holds at the moment of packing, which is why a test can change either one
 * between two packs of the same character.
 */
#include <algorithm>

#include "core/save/JsonValue.hpp"
#include "tests/items/characters/DressingFixture.hpp"

namespace characters_test {
namespace {

class CharacterArchive : public DressingFixture {
  protected:
    void SetUp() override {
        DressingFixture::SetUp();
        // The same mapId as in FullRecord, so a character packed without further changes counts as
        // standing in the loaded place.
        scene.mapId = 2;
    }

    // A character of look 2 in place 2, with a top, trousers, shoes, a print, a head tint and illness.
    std::shared_ptr<ItemArchiveData> FullRecord() {
        auto record = Record(2, {2.5f, 1.25f});
        record->mapId = 2;
        // Unlike the record's x/y of 2.5 and 1.25, so the packed text shows which pair was used:
        // "7.00000" comes from here, "2.50000" from where the character stands.
        record->mapX = 7.0f;
        record->mapY = 1.0f;
        record->topsId = 1;
        record->topsIconId = 3;
        record->pantsId = 2;
        record->shoesId = 1;
        record->color = Color32{10, 20, 30, 255};
        record->intParam1 = 1;
        return record;
    }

    static JsonValue Pack(CharacterItem* c) {
        JsonValue obj = JsonValue::MakeObject();
        c->PackData(obj);
        return obj;
    }

    static std::string Text(const JsonValue& obj, const char* key) {
        // A missing key gives a text that no expectation uses, so the comparison fails with a
        // readable message and no null is dereferenced.
        const JsonValue* value = obj.Find(key);
        return value ? value->AsText() : "<none>";
    }
};

TEST_F(CharacterArchive, EveryKeyInItsOrderAndTheRecordReadsBackAsTheSameCharacter) {
    CharacterItem* c = MakeCharacter(FullRecord());
    JsonValue obj = Pack(c);
    // The colours can be traced by value: "24" to "26" hold the hair 90, 40, 10, "27" to "29" the
    // skin 200, 150, 120, and "30" to "32" the head tint 10, 20, 30. None of them has an alpha
    // entry.
    const std::pair<const char*, const char*> expected[] = {
        {"13", "2"},  {"16", "1"},  {"15", "2"},   {"20", "2"},   {"21", "2"},       {"22", "2"},
        {"23", "2"},  {"55", "2"},  {"27", "200"}, {"28", "150"}, {"29", "120"},     {"59", "1"},
        {"30", "10"}, {"31", "20"}, {"32", "30"},  {"14", "2"},   {"17", "3"},       {"18", "2"},
        {"19", "1"},  {"24", "90"}, {"25", "40"},  {"26", "10"},  {"64", "2.50000"}, {"65", "1.25000"}};
    const std::vector<std::string> keys = obj.Keys();
    auto at = keys.begin();
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(Text(obj, key), value) << key;
        // In the table's order, after the keys every item writes.
        const auto found = std::find(at, keys.end(), key);
        EXPECT_NE(found, keys.end()) << key << " out of order";
        // Moves on only after a match, so one missing key is reported once and the keys after it
        // are still searched from the last good position.
        if (found != keys.end()) at = found;
    }
    // The place position is text, the rest numbers.
    EXPECT_TRUE(obj.Find("64")->IsString());
    EXPECT_TRUE(obj.Find("13")->IsNumber());

    std::string problems;
    std::shared_ptr<ItemArchiveData> read = BaseItem::UnpackData(obj, CharacterRow(), problems);
    ASSERT_TRUE(read) << problems;
    EXPECT_TRUE(problems.empty()) << problems;
    // The record began with mapX 7, but the pack wrote the live position, so that is what comes
    // back as the place position.
    EXPECT_FLOAT_EQ(read->mapX, 2.5f);
    EXPECT_FLOAT_EQ(read->mapY, 1.25f);
    EXPECT_EQ(read->color, (Color32{10, 20, 30, 255}));
    EXPECT_EQ(read->hairColor, (Color32{90, 40, 10, 255}));
    CharacterItem* back = MakeCharacter(read);
    EXPECT_EQ(back->head->headId, 2);
    EXPECT_EQ(back->GetTopsId(), 1);
    EXPECT_EQ(back->body->topsIconId, 3);
    EXPECT_EQ(back->body->pantsId, 2);
    EXPECT_EQ(back->rightLeg->shoesId, 1);
    EXPECT_EQ(back->GetHairId(), 2);
    EXPECT_EQ(back->GetFeatureId(), 2);
    EXPECT_EQ(back->GetBodyColor(), (Color32{200, 150, 120, 255}));
    EXPECT_EQ(back->headColor, (Color32{10, 20, 30, 255}));
    EXPECT_TRUE(back->isIll);
    // Packing the second character shows that the shoes survive a whole round, not just the first
    // reading.
    EXPECT_EQ(Text(Pack(back), "19"), "1");
}

TEST_F(CharacterArchive, ACharacterOfAnotherPlaceKeepsThePlaceOfItsRecord) {
    auto record = FullRecord();
    record->resetPlace = true;
    record->placeX = 0.5f;
    record->placeY = 0.25f;
    CharacterItem* c = MakeCharacter(record);
    // Set after the character is made: its record still says place 2, so the pack falls back to
    // mapX and mapY.
    scene.mapId = 3;
    JsonValue obj = Pack(c);
    EXPECT_EQ(Text(obj, "64"), "7.00000");
    EXPECT_EQ(Text(obj, "65"), "1.00000");
    EXPECT_EQ(Text(obj, "66"), "1");
    EXPECT_EQ(Text(obj, "67"), "0.5");
    EXPECT_EQ(Text(obj, "68"), "0.25");
    const std::vector<std::string> keys = obj.Keys();
    // Keys() would list a key twice if it were written twice, which a lookup by name cannot show.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), std::string("66")), 1);

    // A rider of a vehicle standing in the loaded place is where it is.
    c->archiveData->mapId = 101;
    scene.presentRiderMapIds = {101};
    EXPECT_EQ(Text(Pack(c), "64"), "2.50000");
    // 103 is neither the loaded place 3 nor among the present riders, so the record's position is
    // written again.
    c->archiveData->mapId = 103;
    EXPECT_EQ(Text(Pack(c), "64"), "7.00000");

    // No place at all: no place position.
    c->archiveData->mapId = 0;
    EXPECT_EQ(Pack(c).Find("64"), nullptr);
}

TEST_F(CharacterArchive, NoHeadTintIsWrittenAsBlackAndReadsBackAsNoTint) {
    auto record = FullRecord();
    record->color = Color32{0, 0, 0, 0};
    record->intParam1 = 0;
    CharacterItem* c = MakeCharacter(record);
    JsonValue obj = Pack(c);
    EXPECT_EQ(Text(obj, "30"), "0");
    EXPECT_EQ(Text(obj, "32"), "0");
    EXPECT_EQ(Text(obj, "59"), "0");
    std::string problems;
    CharacterItem* back = MakeCharacter(BaseItem::UnpackData(obj, CharacterRow(), problems));
    // Alpha is not saved and reads back as 255, so a tint of all zeros returns as opaque black.
    // The head must treat that black as no tint.
    EXPECT_EQ(back->headColor, (Color32{0, 0, 0, 255}));
    EXPECT_FALSE(back->isIll);
    // The head takes the skin colour.
    EXPECT_EQ(back->head->color, back->GetBodyColor());
}

}  // namespace
}  // namespace characters_test
