// The six configuration tables of the built "prefabs/config/gameconfig", read the way the game reads
// them: every text asset of the bundle, descrambled and parsed into the scene model.
#include <gtest/gtest.h>

#include <set>

#include "core/config/BodyData.hpp"
#include "core/config/ConfigManager.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "core/model/SceneModel.hpp"
#include "host/core/world.hpp"
#include "scene/ConfiguredItemTable.hpp"
#include "scene/ItemFactory.hpp"
#include "tests/content/content_fixture.hpp"

namespace {

// The tables are parsed once for the whole suite into the SceneModel singleton, which outlives the
// set-up's locals. The tests only read it, so they can run in any order.
class ConfigTables : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The content folder is redirected only while the set-up runs; the destructor puts the
        // previous folder back. The tests themselves open no bundle.
        content_test::BuiltContent content;
        host::World world;
        auto bundle = host::AssetBundle::open("prefabs/config/gameconfig");
        ASSERT_TRUE(bundle) << bundle.error();
        std::string errors;
        auto texts = bundle.value()->loadAllText(&errors);
        // loadAllText reports problems through the string rather than a result, so a text that
        // failed to load shows up here and not as a missing row later.
        ASSERT_TRUE(errors.empty()) << errors;
        tableCount = static_cast<int>(texts.size());
        for (const auto& text : texts) {
            // DeEncrypt works in place, so it gets a copy and the asset's own bytes stay
            // scrambled. It must run before ParserConfig, which expects plain table data and is
            // told which table it holds by the name derived from the asset.
            std::vector<std::uint8_t> bytes(text->bytes().begin(), text->bytes().end());
            ConfigManager::DeEncrypt(bytes);
            ConfigManager::Instance().ParserConfig(ConfigManager::GetTableFileName(text->name()), bytes);
        }
        // The bundle is let go only after every text has been copied and parsed.
        bundle.value()->unload();
    }
    static SceneModel& model() { return SceneModel::Instance(); }
    // Stays 0 when the set-up stops before the texts are loaded, so the count test fails in that
    // case too.
    static inline int tableCount = 0;
};

TEST_F(ConfigTables, TheBundleHoldsExactlyTheSixTables) {
    EXPECT_EQ(tableCount, 6);
}

TEST_F(ConfigTables, EveryCharacterFindsEveryBodyPartAndTheSharedFaceVariants) {
    int characters = 0;
    for (const auto& row : model().itemConfig) {
        if (row->scriptType != ItemScriptTypeConst::CHARACTER) continue;
        ++characters;
        EXPECT_EQ(row->id.rfind("character", 0), 0u) << row->id;
        // Each pair becomes a lookup key by joining the part's prefix and the number. The nine
        // body and limb parts share bodyId, and front and back hair share hairId, so one missing
        // limb row breaks every character using that body. A new body part needs its own line
        // here.
        const std::pair<const char*, int> parts[] = {{BodyData::PARM_BODY, row->bodyId},
                                                     {BodyData::PARM_BODY_LEFT_UPPER_ARM, row->bodyId},
                                                     {BodyData::PARM_BODY_LEFT_LOWER_ARM, row->bodyId},
                                                     {BodyData::PARM_BODY_RIGHT_UPPER_ARM, row->bodyId},
                                                     {BodyData::PARM_BODY_RIGHT_LOWER_ARM, row->bodyId},
                                                     {BodyData::PARM_BODY_LEFT_UPPER_LEG, row->bodyId},
                                                     {BodyData::PARM_BODY_LEFT_LOWER_LEG, row->bodyId},
                                                     {BodyData::PARM_BODY_RIGHT_UPPER_LEG, row->bodyId},
                                                     {BodyData::PARM_BODY_RIGHT_LOWER_LEG, row->bodyId},
                                                     {BodyData::PARM_HEAD, row->headId},
                                                     {BodyData::PARM_BROW, row->browId},
                                                     {BodyData::PARM_EYE, row->eyeId},
                                                     {BodyData::PARM_NOSE, row->noseId},
                                                     {BodyData::PARM_MOUTH, row->mouthId},
                                                     {BodyData::PARM_FEATURE, row->featureId},
                                                     {BodyData::PARM_FRONT_HAIR, row->hairId},
                                                     {BodyData::PARM_BACK_HAIR, row->hairId}};
        for (const auto& [part, id] : parts) {
            const BodyData* data = model().GetBodyData(std::string(part) + std::to_string(id));
            // Fatal because the next line dereferences the row.
            ASSERT_TRUE(data) << row->id << ": " << part << id;
            EXPECT_FALSE(data->sprite.empty()) << part << id;
        }
        EXPECT_TRUE(model().GetTopsData(row->topsId)) << row->id;
        EXPECT_TRUE(model().GetPantsData(row->pantsId)) << row->id;
        EXPECT_TRUE(model().GetShoesData(row->shoesId)) << row->id;
    }
    // Without this floor the loop would pass even if no row had the CHARACTER script type.
    EXPECT_GE(characters, 4);
    // These variants are shared by all faces, so their keys carry no number and are looked up as
    // they stand.
    for (const char* variant : {"eyeClose", "eyeHappy", "eyeIll", "mouthOpen", "mouthIll", "browIll"})
        EXPECT_TRUE(model().GetBodyData(variant)) << variant;
}

TEST_F(ConfigTables, EveryGarmentAndShoeHasItsItemRow) {
    EXPECT_GE(model().topsConfig.size(), 6u);
    EXPECT_GE(model().pantsConfig.size(), 6u);
    EXPECT_GE(model().shoesConfig.size(), 4u);
    // The check runs from the garment to its item row: a garment added to the table without an
    // item that refers to it fails here. The size floors above keep the loops from passing on
    // empty tables.
    for (const auto& tops : model().topsConfig) {
        const ItemData* row = model().GetClothingDataByTopsId(tops.id);
        ASSERT_TRUE(row) << "tops " << tops.id;
        EXPECT_EQ(row->scriptType, ItemScriptTypeConst::CLOTHING);
        EXPECT_EQ(row->type, ItemTypeConst::TOPS);
    }
    for (const auto& pants : model().pantsConfig) {
        const ItemData* row = model().GetItemDataByPantsId(pants.id);
        ASSERT_TRUE(row) << "pants " << pants.id;
        EXPECT_EQ(row->scriptType, ItemScriptTypeConst::CLOTHING);
        EXPECT_EQ(row->type, ItemTypeConst::PANTS);
    }
    // Shoes have a script type of their own, so that alone identifies the row; tops and pants
    // share CLOTHING and need the item type to tell them apart.
    for (const auto& shoes : model().shoesConfig) {
        const ItemData* row = model().GetItemDataByShoesId(shoes.id);
        ASSERT_TRUE(row) << "shoes " << shoes.id;
        EXPECT_EQ(row->scriptType, ItemScriptTypeConst::SHOES);
    }
}

TEST_F(ConfigTables, GenericItemsCoverFurnitureFoodAndTheHouseholdBasics) {
    int generic = 0, platforms = 0, food = 0;
    std::set<int> scriptTypes;
    for (const auto& row : model().itemConfig) {
        // Characters, clothes and shoes have their own tests above; every other script type counts
        // as generic, including any added later.
        if (row->scriptType == ItemScriptTypeConst::CHARACTER ||
            row->scriptType == ItemScriptTypeConst::CLOTHING || row->scriptType == ItemScriptTypeConst::SHOES)
            continue;
        ++generic;
        if (row->canPlaceTypes) ++platforms;
        // Both conditions must hold: an edible row of another script type is not counted as food,
        // nor is a FOOD row that cannot be eaten.
        if (row->canEat && row->scriptType == ItemScriptTypeConst::FOOD) ++food;
        scriptTypes.insert(row->scriptType);
        // A generic item's id must not contain a comma.
        EXPECT_EQ(row->id.find(','), std::string::npos) << row->id;
    }
    EXPECT_GE(generic, 12);
    EXPECT_GE(platforms, 2);
    EXPECT_GE(food, 3);
    // The set holds only script types met on generic rows, so each of these three needs at least
    // one row of its own.
    for (int type : {ItemScriptTypeConst::CUP, ItemScriptTypeConst::TRASHCAN, ItemScriptTypeConst::LAMP})
        EXPECT_TRUE(scriptTypes.count(type)) << type;
    const ItemData* hat = model().GetItemData("hat");
    ASSERT_TRUE(hat);
    EXPECT_TRUE(hat->canPutHead);
}

TEST_F(ConfigTables, CompositionsJoinItemsThatExist) {
    // Fatal, because with no rows the loop below would check nothing and still pass.
    ASSERT_GE(model().composeConfig.size(), 2u);
    for (const auto& row : model().composeConfig) {
        // All three ids must be filled in with existing items; a composition that left one blank
        // would have to find an item under that blank id.
        for (const std::string* id : {&row.id1, &row.id2, &row.id3})
            EXPECT_TRUE(model().GetItemData(*id)) << *id;
        // Compositions are looked up by their first item, so id1 has to lead back to a row.
        EXPECT_TRUE(model().GetComposeData(row.id1)) << row.id1;
    }
}

}  // namespace

// Every item class the factory or the configured table knows is met somewhere in the demo town: some row
// names its script type, and no entry is left without its class.
TEST_F(ConfigTables, EveryItemClassIsNamedByADemoRowAndBuilt) {
    // A set, since many rows may share a script type and only its presence matters here.
    std::set<int> named;
    for (const auto& row : model().itemConfig) named.insert(row->scriptType);
    std::string unnamed, unbuilt;
    // Both tables are walked by one loop, which requires their Entries() to return the same type.
    for (const auto entries : {ItemFactory::Entries(), ConfiguredItemTable::Entries()}) {
        for (const ItemFactory::Entry& entry : entries) {
            const std::string name =
                std::string(entry.className) + " (" + std::to_string(entry.scriptType) + ")";
            // Names are gathered instead of failing at once, so one run reports every gap. An
            // entry can land in both lists: one for having no row, the other for having an empty
            // add.
            if (!named.count(entry.scriptType)) unnamed += " " + name;
            if (!entry.add) unbuilt += " " + name;
        }
    }
    EXPECT_EQ(unnamed, "") << "script types no demo row names";
    EXPECT_EQ(unbuilt, "") << "entries still without their class";
}
