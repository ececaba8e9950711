// The base item's record: what it writes from its live state, what it reads back by script type, the
// record of a new item, and the items that stay in their place when a character leaves it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/log.hpp"
#include "tests/items/TestItemScene.hpp"
#include "tests/items/framework/ItemFixture.hpp"

namespace items_test {
namespace {

using S = ItemScriptTypeConst;
using Attach = BaseItem::AttachType;

// Place 1 is the loaded one in every test here, so an item made with the default mapId counts as
// present, and one made with another id counts as away.
class BaseItemPack : public ItemFixture {
  protected:
    void SetUp() override { scene.mapId = 1; }

    // The map id goes into the record before the item is built from it, so the item starts out in
    // the right place. The item is then added to the scene, as the code under test needs to find
    // the loaded place and the other items.
    BaseItem* Make(const std::string& name, std::shared_ptr<ItemData> row, int mapId = 1) {
        auto record = Record(std::move(row));
        record->mapId = mapId;
        BaseItem* item = MakeItem(name, record);
        scene.Add(item);
        return item;
    }
    // Returns a row that belongs to this call alone, so a test can go on changing its fields
    // before an item or a record is made from it.
    std::shared_ptr<ItemData> TypedRow(int scriptType, const std::string& id = "1001") {
        auto row = Row(id);
        row->scriptType = scriptType;
        return row;
    }
    // Starts from an empty object, so each key found in the result was written by this one call.
    static JsonValue Pack(BaseItem* item) {
        JsonValue obj = JsonValue::MakeObject();
        item->PackData(obj);
        return obj;
    }
    static std::string Text(const JsonValue& obj, const char* key) {
        const JsonValue* value = obj.Find(key);
        return value ? value->AsText() : std::string("<none>");
    }

    TestItemScene scene{world};
};

// Both items get the same record (7, 8) and the same live position (1.25, -0.5); only the map id
// differs. The item in place 1 writes the live position under keys 2 and 3, the one in place 2
// writes its record. An item that is away has no meaningful live position, so using it there would
// overwrite the saved one.
TEST_F(BaseItemPack, PositionIsLiveInTheLoadedPlaceAndSavedElsewhere) {
    BaseItem* here = Make("Here", Row());
    BaseItem* elsewhere = Make("Elsewhere", Row(), 2);
    for (BaseItem* item : {here, elsewhere}) {
        item->archiveData->x = 7.0f;
        item->archiveData->y = 8.0f;
        item->object().setPosition({1.25f, -0.5f, 0.0f});
    }
    const JsonValue a = Pack(here);
    EXPECT_EQ(Text(a, "2"), "1.25000");
    EXPECT_EQ(Text(a, "3"), "-0.50000");
    const JsonValue b = Pack(elsewhere);
    EXPECT_EQ(Text(b, "2"), "7.00000");
    EXPECT_EQ(Text(b, "3"), "8.00000");
}

// The live height of 3 must not reach key 3: the water height of -1.25 stands there instead, so
// the saved height does not depend on where the item happened to be when the save was taken. The
// heights under keys 3 and 52 have five decimals, the bobbing values under 49 to 51 have two.
TEST_F(BaseItemPack, AFloatingItemIsSavedAtTheWaterHeight) {
    BaseItem* boat = Make("Boat", Row());
    boat->object().setPosition({0.0f, 3.0f, 0.0f});
    boat->waterHeight = -1.25f;
    boat->floatY = -1.5f;
    boat->floatRange = 0.2f;
    // 3.14159 + 1 = 4.14159; less one half turn of 3.14159 this leaves 1, which key 49 holds as
    // 1.00.
    boat->floatValue = 3.14159f + 1.0f;
    const JsonValue obj = Pack(boat);
    EXPECT_EQ(Text(obj, "3"), "-1.25000");
    EXPECT_EQ(Text(obj, "52"), "-1.25000");
    EXPECT_EQ(Text(obj, "50"), "-1.50");
    EXPECT_EQ(Text(obj, "51"), "0.20");
    // The bobbing phase within one half turn.
    EXPECT_EQ(Text(obj, "49"), "1.00");
}

// Two ways to save a place relative to a parent. An item attached with Place writes 66 as a flag
// and its local position under 67 and 68; an item in a vehicle's place writes its local position
// from key 57 on. The cup shows that the first way leaves out the second.
TEST_F(BaseItemPack, PlacedItemsKeepTheirSpotAndVehicleRidersTheirLocalPlace) {
    BaseItem* shelf = Make("Shelf", Row("2001"));
    BaseItem* cup = Make("Cup", Row());
    shelf->AttachItem(cup, DepthType::Front, Attach::Place, false);
    // Set after the attach, because a local position only has its meaning relative to the parent
    // the item has by then.
    cup->object().setLocalPosition({0.5f, 0.25f, 0.0f});
    const JsonValue placed = Pack(cup);
    EXPECT_EQ(Text(placed, "66"), "1");
    EXPECT_EQ(Text(placed, "67"), "0.50000");
    EXPECT_EQ(Text(placed, "68"), "0.25000");
    EXPECT_EQ(Text(placed, "57"), "<none>");
    // The shelf lists the cup as a front child.
    EXPECT_EQ(Text(Pack(shelf), "9"), std::to_string(cup->Index()) + ",1");

    // In a car that is not an elevator or estate car the record's local place is written, as numbers.
    BaseItem* rider = Make("Rider", Row(), 103);
    // Only the record gets this value, not the live object, so the 1.5 found under key 57 can only
    // have come from the record.
    rider->archiveData->localX = 1.5f;
    const JsonValue riding = Pack(rider);
    ASSERT_NE(riding.Find("57"), nullptr);
    // The type matters as well as the value: this branch writes a JSON number, read as "1.5",
    // while the estate car's passenger below gets text with five decimals.
    EXPECT_TRUE(riding.Find("57")->IsNumber());
    EXPECT_EQ(Text(riding, "57"), "1.5");
    // The other branch: with an estate car as parent, the passenger's live local position is
    // written. Its record is left alone here, so -0.5 can only come from the object.
    BaseItem* estateCar = Make("EstateCar", TypedRow(S::ESTATE_CAR, "2002"), 102);
    BaseItem* passenger = Make("Passenger", Row(), 102);
    estateCar->AttachItem(passenger, DepthType::Front, Attach::PlacePoint, false);
    passenger->object().setLocalPosition({-0.5f, 0.0f, 0.0f});
    EXPECT_EQ(Text(Pack(passenger), "57"), "-0.50000");
}

// The fault: every save (also the one on focus loss) took such items out of the hand in the running game,
// and the holder named then stayed on the item for good.
TEST_F(BaseItemPack, AnItemThatStaysInItsPlaceIsSavedInThePlaceWhileStillHeld) {
    // The character holds the key in the right hand and the ball in the left, and the key carries
    // the tag. Only the key's row has dontPutOtherScene set, so the three items show the marked
    // item itself, something carried by it, and an item that travels as usual.
    BaseItem* character = Make("Character", TypedRow(S::CHARACTER, "character1"));
    auto keyRow = Row("3001");
    keyRow->dontPutOtherScene = true;
    BaseItem* key = Make("Key", keyRow);
    BaseItem* tag = Make("Tag", Row("3002"));
    BaseItem* ball = Make("Ball", Row("3003"));
    character->AttachItem(key, DepthType::Front, Attach::RightHandTake, false);
    character->AttachItem(ball, DepthType::Ahead, Attach::LeftHandTake, false);
    key->AttachItem(tag, DepthType::Front, Attach::Pack, false);

    // The check has to run before packing: it is what separates the holder used for the archive
    // from parentItem, which stays as it is in the running game.
    for (BaseItem* item : {character, key, tag, ball}) item->CheckCanPutOtherScene();
    // Nothing leaves the hand in the running game.
    EXPECT_EQ(key->parentItem.get(), character);
    // For the archive the key and what it carries stand in the place; the ball goes with the character.
    EXPECT_FALSE(key->ParentIsCharacter());
    // The tag's own row has no mark. Its answer follows from the key that carries it; otherwise
    // the tag would be archived with the character and be parted from the key.
    EXPECT_FALSE(tag->ParentIsCharacter());
    EXPECT_TRUE(ball->ParentIsCharacter());

    // Keys 69, 70 and 71 hold the holder's index, the hand and the depth. They are needed because
    // the key is archived as a free item, and without them a reload could not put it back into the
    // hand.
    const JsonValue keyRecord = Pack(key);
    EXPECT_EQ(Text(keyRecord, "69"), std::to_string(character->Index()));
    EXPECT_EQ(Text(keyRecord, "70"), std::to_string(static_cast<int>(Attach::RightHandTake)));
    EXPECT_EQ(Text(keyRecord, "71"), std::to_string(static_cast<int>(DepthType::Front)));
    // The character does not take the key along under its own record.
    const JsonValue characterRecord = Pack(character);
    // Key 9 lists front children and the key is the only one, so the whole entry is missing. If it
    // were listed here too, the key would be archived both in the place and with the character.
    EXPECT_EQ(Text(characterRecord, "9"), "<none>");
    // The ball hangs at depth Ahead, so it is listed under key 10 with the depth number 3 after
    // its index.
    EXPECT_EQ(Text(characterRecord, "10"), std::to_string(ball->Index()) + ",3");
    // The item's own note of the holder is back at zero once the saves above are done, so it
    // cannot carry over into a later one.
    EXPECT_EQ(key->putParentItemIndex, 0u);

    // Put down before the next save: no old holder is named again.
    character->ReleaseAttachItem(key);
    // The check runs again on the released item, as it would before a next save, and finds no
    // holder to note down. Key 69 is therefore not written.
    key->CheckCanPutOtherScene();
    EXPECT_EQ(Text(Pack(key), "69"), "<none>");
}

// The character and the key start out in place 102, while place 1 is loaded. The check moves only
// the key's record to the loaded place and to layer 0; the attachment in the running game stays.
// Key 57 must be missing afterwards, since a local place in the vehicle means nothing for an item
// archived outside it.
TEST_F(BaseItemPack, AHeldItemThatStaysIsNotArchivedWithTheCarItsHolderRides) {
    BaseItem* character = Make("Character", TypedRow(S::CHARACTER, "character1"), 102);
    auto keyRow = Row("3001");
    keyRow->dontPutOtherScene = true;
    BaseItem* key = Make("Key", keyRow, 102);
    // Starts at a layer other than 0, so the 0 expected below shows that the check wrote it.
    key->archiveData->layer = 1;
    character->AttachItem(key, DepthType::Front, Attach::RightHandTake, false);
    key->CheckCanPutOtherScene();
    EXPECT_EQ(key->archiveData->mapId, scene.mapId);
    EXPECT_EQ(key->archiveData->layer, 0);
    EXPECT_EQ(key->parentItem.get(), character);
    EXPECT_EQ(Text(Pack(key), "57"), "<none>");
}

// ResetState follows the saved holder only if that character is outside the box and has the named
// hand free. Each case breaks at most one of these conditions, so a failure points to the one that
// was ignored.
TEST_F(BaseItemPack, ReloadGivesTheItemBackOnlyIntoAFreePlaceOutsideTheBox) {
    struct Case {
        const char* name;
        bool holderInBox;
        bool handTaken;
        bool givenBack;
    };
    for (const Case& c : {Case{"free hand", false, false, true}, Case{"in the box", true, false, false},
                          Case{"hand taken", false, true, false}}) {
        BaseItem* character = Make("Character", TypedRow(S::CHARACTER, "character1"));
        // Layer 9 is what puts the holder in the box for this test.
        if (c.holderInBox) character->archiveData->layer = 9;
        if (c.handTaken) {
            // Takes the same hand that the key's record names below; an item in the other hand
            // would not block the return.
            character->AttachItem(Make("Other", Row()), DepthType::Front, Attach::RightHandTake, false);
        }
        BaseItem* key = Make("Key", Row("3001"));
        // The three fields are set directly, as they would stand after reading a record of an item
        // saved while held.
        key->archiveData->putParentItemIndex = character->Index();
        key->archiveData->putParentItemAttachType = static_cast<int>(Attach::RightHandTake);
        key->archiveData->putParentItemDepthType = static_cast<int>(DepthType::Front);
        key->ResetState();
        EXPECT_EQ(key->parentItem.get() == character, c.givenBack) << c.name;
        // The note is used up in every case, also when the item was not given back. If it stayed,
        // a later reset could pull the item into the hand of a holder it had long left.
        EXPECT_EQ(key->archiveData->putParentItemIndex, 0u) << c.name;
        EXPECT_EQ(key->archiveData->putParentItemAttachType, 0) << c.name;
    }
}

// The check is called on the chair, not on the character, so it has to go down two levels to find
// the key: chair, character, key. Only the marked item is let go; the ball stays in the hand and
// the character on the chair.
TEST_F(BaseItemPack, ACharacterGoingIntoTheBoxLetsGoOfItemsThatStay) {
    BaseItem* character = Make("Character", TypedRow(S::CHARACTER, "character1"));
    auto keyRow = Row("3001");
    keyRow->dontPutOtherScene = true;
    BaseItem* chair = Make("Chair", Row("2001"));
    BaseItem* key = Make("Key", keyRow);
    BaseItem* ball = Make("Ball", Row());
    chair->AttachItem(character, DepthType::Front, Attach::Place, false);
    character->AttachItem(key, DepthType::Front, Attach::RightHandTake, false);
    character->AttachItem(ball, DepthType::Front, Attach::LeftHandTake, false);
    chair->CheckDontPutOtherSceneItem();
    EXPECT_FALSE(key->parentItem);
    EXPECT_EQ(ball->parentItem.get(), character);
    EXPECT_EQ(character->parentItem.get(), chair);
}

// The saved place is relative to the shelf, while x and y in the record are world coordinates, so
// ResetState has to bring both in line: 2 + 0.5 = 2.5 and 1 + 0.25 = 1.25.
TEST_F(BaseItemPack, ResetStateRestoresASavedLocalPlace) {
    BaseItem* shelf = Make("Shelf", Row("2001"));
    shelf->object().setPosition({2.0f, 1.0f, 0.0f});
    BaseItem* cup = Make("Cup", Row());
    shelf->AttachItem(cup, DepthType::Front, Attach::Place, false);
    cup->archiveData->resetPlace = true;
    cup->archiveData->placeX = 0.5f;
    cup->archiveData->placeY = 0.25f;
    cup->ResetState();
    EXPECT_FLOAT_EQ(cup->object().localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(cup->archiveData->x, 2.5f);
    EXPECT_FLOAT_EQ(cup->archiveData->y, 1.25f);
}

// One case per branch of the key choice: a record with every field set is written with all its keys and
// read back as the row's script type; the fields of that type come back, all others stay zero.
struct FieldCheck {
    // Matched as text against the kept lists in the test below, so both spellings must agree. A
    // name that is not found there counts as a field that must have stayed at its default.
    const char* name;
    std::function<bool(const ItemArchiveData& a, const ItemArchiveData& b)> same;
};

// Built once on first use and shared by all cases. An entry may stand for a group of fields that
// are read together, such as face or map. A new entry also needs a value in EveryFieldSet and its
// name in the kept list of each type that reads it.
const std::vector<FieldCheck>& Fields() {
    static const std::vector<FieldCheck> fields = {
        {"intParam1", [](auto& a, auto& b) { return a.intParam1 == b.intParam1; }},
        {"intParam2", [](auto& a, auto& b) { return a.intParam2 == b.intParam2; }},
        {"bodyColor",
         [](auto& a, auto& b) { return a.bodyColor.r == b.bodyColor.r && a.bodyColor.b == b.bodyColor.b; }},
        {"color", [](auto& a, auto& b) { return a.color.g == b.color.g; }},
        {"hairColor", [](auto& a, auto& b) { return a.hairColor.r == b.hairColor.r; }},
        {"modelX", [](auto& a, auto& b) { return a.modelX == b.modelX; }},
        {"modelY", [](auto& a, auto& b) { return a.modelY == b.modelY; }},
        {"floatParam1", [](auto& a, auto& b) { return a.floatParam1 == b.floatParam1; }},
        {"floatParam2", [](auto& a, auto& b) { return a.floatParam2 == b.floatParam2; }},
        {"face", [](auto& a, auto& b) { return a.noseId == b.noseId && a.featureId == b.featureId; }},
        {"pixels", [](auto& a, auto& b) { return a.pixels == b.pixels; }},
        {"intList", [](auto& a, auto& b) { return a.intList == b.intList; }},
        {"topsIcon", [](auto& a, auto& b) { return a.topsIconId == b.topsIconId; }},
        {"stringParam", [](auto& a, auto& b) { return a.stringParam == b.stringParam; }},
        {"headTopsBody", [](auto& a, auto& b) { return a.headId == b.headId && a.topsId == b.topsId; }},
        {"hairPantsShoes", [](auto& a, auto& b) { return a.hairId == b.hairId && a.shoesId == b.shoesId; }},
        {"map", [](auto& a, auto& b) { return a.mapX == b.mapX && a.mapY == b.mapY; }},
    };
    return fields;
}

// The compared fields need values that differ from a fresh record's. A field left at its default
// would look the same whether it was read or skipped, and the test could no longer tell the two
// apart.
ItemArchiveData EveryFieldSet() {
    ItemArchiveData r;
    r.index = 1234;
    r.mapId = 3;
    r.x = 1.5f;
    r.y = -2.0f;
    r.dirX = -1;
    r.state = 2;
    r.intParam1 = 5;
    r.intParam2 = 6;
    r.bodyColor = Color32{10, 20, 30, 255};
    r.color = Color32{40, 50, 60, 255};
    r.hairColor = Color32{70, 80, 90, 255};
    r.modelX = 0.5f;
    r.modelY = 0.75f;
    r.floatParam1 = 0.25f;
    r.floatParam2 = 0.125f;
    r.noseId = 3;
    r.featureId = 6;
    r.pixels = "cGl4";
    r.intList = std::vector<int>{1, -2};
    r.topsIconId = 7;
    r.stringParam = "x";
    r.headId = 8;
    r.topsId = 9;
    r.hairId = 11;
    r.shoesId = 12;
    r.mapX = 2.5f;
    r.mapY = 3.5f;
    return r;
}

TEST_F(BaseItemPack, UnpackReadsTheKeysOfEachScriptType) {
    struct Case {
        int scriptType;
        std::vector<std::string> kept;
    };
    const std::vector<Case> cases = {
        {S::CHARACTER,
         {"intParam1", "headTopsBody", "hairPantsShoes", "topsIcon", "face", "hairColor", "bodyColor",
          "color", "map"}},
        {S::PAINT_BOARD, {"pixels", "color"}},
        {S::BRUSH, {"color"}},
        {S::SLIDING_DOOR, {"modelX"}},
        {S::CLOTHING, {"topsIcon"}},
        {S::FAN, {"intParam1"}},
        {S::PUSH_PULL_CABINET, {"intParam1", "intParam2"}},
        {S::WATER_PIPE, {"modelX", "modelY"}},
        {S::TOUCH_MOVE, {"modelY"}},
        {S::CAR, {"intParam1", "intParam2", "bodyColor", "color"}},
        {S::FOOD, {"bodyColor"}},
        {S::CUP, {"floatParam1", "bodyColor"}},
        {S::TEST_TUBE, {"floatParam1", "bodyColor"}},
        {S::QUEUING_MACHINE, {"intList"}},
        {S::FACE_LIFT_MACHINE, {"face"}},
        {S::EYE_MACHINE_DISPLAYER, {"floatParam1", "floatParam2"}},
        {S::BABY, {"intParam1", "headTopsBody", "face", "bodyColor", "color"}},
        {S::COLOURLESS_CUP, {"floatParam1"}},
        {S::IMAGE_DATA, {"pixels", "intParam1", "intParam2"}},
        {S::ITEM_CREATOR_C, {"stringParam"}},
        {S::HAIR_MACHINE_B_A, {"hairColor"}},
        {S::EFFECT, {}},
    };
    const ItemArchiveData original = EveryFieldSet();
    const ItemArchiveData empty;
    for (const Case& c : cases) {
        auto row = TypedRow(c.scriptType);
        // A copy for each case, so the row set on it does not leak into the original that the
        // results are compared with.
        ItemArchiveData source = original;
        source.itemData = row;
        JsonValue obj = JsonValue::MakeObject();
        source.PackData(obj);
        std::string problems;
        std::shared_ptr<ItemArchiveData> back = BaseItem::UnpackData(obj, row, problems);
        ASSERT_NE(back, nullptr) << c.scriptType;
        // No problems may be reported for keys that the type does not read: they are passed over,
        // not treated as errors.
        EXPECT_EQ(problems, "") << c.scriptType;
        EXPECT_EQ(back->index, 1234u);
        EXPECT_EQ(back->mapId, 3);
        EXPECT_FLOAT_EQ(back->x, 1.5f);
        EXPECT_EQ(back->dirX, -1);
        EXPECT_EQ(back->state, 2) << "every type keeps its state";
        // Checks both directions. For BRUSH, color must come back as in the original, while
        // bodyColor and the rest must equal the empty record, so a lost key fails as well as one
        // read by the wrong type.
        for (const FieldCheck& field : Fields()) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), field.name) != c.kept.end();
            EXPECT_TRUE(field.same(*back, kept ? original : empty)) << c.scriptType << " " << field.name;
        }
        // The field check for bodyColor looks at red and blue only, so the alpha value is checked
        // here on its own.
        if (std::find(c.kept.begin(), c.kept.end(), "bodyColor") != c.kept.end()) {
            EXPECT_EQ(back->bodyColor.a, 255) << c.scriptType;
        }
    }
}

TEST_F(BaseItemPack, UnparsableListsAndNumbersAreSkippedAndNamed) {
    auto row = TypedRow(S::QUEUING_MACHINE);
    // Each broken value sits beside good ones: key 2 is no number while key 3 is, and the lists
    // under 7, 9 and 48 have one bad or empty entry between valid ones.
    std::optional<JsonValue> obj = JsonValue::Parse(
        R"({"0":1500,"1":"1001","2":"abc","3":"1.00000","7":"1001,x,1002","9":"1003,0|oops|1004,1","48":"4,,5"})");
    ASSERT_TRUE(obj);
    std::string problems;
    std::shared_ptr<ItemArchiveData> back = BaseItem::UnpackData(*obj, row, problems);
    ASSERT_NE(back, nullptr);
    // The bad number leaves x at its default and does not stop the reading: y, from the next key,
    // still arrives.
    EXPECT_FLOAT_EQ(back->x, 0.0f);
    EXPECT_FLOAT_EQ(back->y, 1.0f);
    EXPECT_EQ(back->createIndexs, (std::vector<std::uint32_t>{1001, 1002}));
    // Must be set before the size is read through it, so a missing list ends the test here.
    ASSERT_TRUE(back->frontNodes);
    EXPECT_EQ(back->frontNodes->size(), 2u);
    // The gap in "4,,5" is dropped and does not turn into a zero, which would shift the entries
    // after it.
    EXPECT_EQ(back->intList, (std::vector<int>{4, 5}));
    // A bad number is reported with its quoted key, a bad child entry with its own text, so the
    // broken spot can be found in the save.
    EXPECT_NE(problems.find("\"2\""), std::string::npos) << problems;
    EXPECT_NE(problems.find("oops"), std::string::npos) << problems;

    // An empty creation list stays an empty list.
    std::optional<JsonValue> plain = JsonValue::Parse(R"({"0":1501,"1":"1001","7":""})");
    std::string none;
    EXPECT_TRUE(BaseItem::UnpackData(*plain, row, none)->createIndexs.empty());
}

// The second argument ends up as the record's layer, as the floater shows, and the next two as its
// position. The index stays 0, so a record made here does not have a number of its own yet.
TEST_F(BaseItemPack, ANewRecordTakesTheDefaultsOfItsKind) {
    auto cabinet = BaseItem::CreateBasicData(TypedRow(S::PUSH_PULL_CABINET), 0, 1.0f, 2.0f, true);
    EXPECT_EQ(cabinet->index, 0u);
    EXPECT_EQ(cabinet->intParam1, 0);
    EXPECT_EQ(cabinet->intParam2, 1);
    EXPECT_FLOAT_EQ(cabinet->x, 1.0f);

    // No level is given in this row, so the tube gets 0.5. The colour is taken from the row, not
    // from the script type.
    auto tubeRow = TypedRow(S::TEST_TUBE);
    tubeRow->bodyColor = Color32{1, 2, 3, 255};
    auto tube = BaseItem::CreateBasicData(tubeRow, 0, 0.0f, 0.0f, false);
    EXPECT_FLOAT_EQ(tube->floatParam1, 0.5f);
    EXPECT_EQ(tube->bodyColor.g, 2);

    auto cupRow = TypedRow(S::CUP);
    // The level comes from the row as text and is parsed: "0.75" becomes 0.75.
    cupRow->parmsVal = std::vector<std::string>{"0.75"};
    EXPECT_FLOAT_EQ(BaseItem::CreateBasicData(cupRow, 0, 0.0f, 0.0f, false)->floatParam1, 0.75f);

    auto floaterRow = Row();
    // With a float type set, the row's water height fills both waterHeight and floatY, so the item
    // starts level with the water.
    floaterRow->floatType = 2;
    floaterRow->floatWaterHeight = -1.5f;
    floaterRow->dirX = -1;
    auto floater = BaseItem::CreateBasicData(floaterRow, 1, 0.0f, 0.0f, false);
    EXPECT_FLOAT_EQ(floater->waterHeight, -1.5f);
    EXPECT_FLOAT_EQ(floater->floatY, -1.5f);
    EXPECT_EQ(floater->dirX, -1);
    EXPECT_EQ(floater->layer, 1);
}

TEST_F(BaseItemPack, ACupLevelThatIsNotANumberIsLoggedAndLeftEmpty) {
    // Static because the sink is a plain function pointer: a lambda that captured a local could
    // not be passed. It outlives the test, so it is cleared before use.
    static std::string logged;
    logged.clear();
    host::setLogSink([](host::LogLevel, std::string_view line, void*) { logged += std::string(line) + "\n"; },
                     nullptr);
    auto cupRow = TypedRow(S::CUP);
    cupRow->parmsVal = std::vector<std::string>{"full"};
    auto cup = BaseItem::CreateBasicData(cupRow, 0, 0.0f, 0.0f, false);
    // The sink is taken off before the checks, so that later log lines, also from other tests, do
    // not end up in this string.
    host::setLogSink(nullptr, nullptr);
    // Unlike a row without any level, a bad one leaves the cup empty; the log line is then the
    // only sign of the mistake in the row, so it has to contain the bad text.
    EXPECT_FLOAT_EQ(cup->floatParam1, 0.0f);
    EXPECT_NE(logged.find("full"), std::string::npos);
}

}  // namespace
}  // namespace items_test
