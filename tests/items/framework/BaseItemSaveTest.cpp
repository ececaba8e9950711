// Live items through the whole save: what the archive holds for a character and what it carries, read
// back with the base item's reader, and the live items left as they were.
#include <gtest/gtest.h>

#include "core/model/SceneModel.hpp"
#include "core/save/JsonValue.hpp"
#include "core/save/SaveManager.hpp"
#include "tests/items/TestItemScene.hpp"
#include "tests/items/framework/ItemFixture.hpp"

namespace items_test {
namespace {

// Runs real items through a save of scene 2. The templates differ only where the save has to tell
// them apart: "kid" has script type 1, and "key" carries dontPutOtherScene.
class BaseItemSave : public ItemFixture {
  protected:
    void SetUp() override {
        std::vector<ItemData> rows(4);
        rows[0].id = "kid";
        rows[0].scriptType = 1;
        rows[1].id = "key";
        rows[1].dontPutOtherScene = true;
        rows[2].id = "ball";
        rows[3].id = "lamp";
        // The rows are written to bytes and parsed back, so Make finds its templates in the
        // model's own config, as a loaded game would.
        ParseUtil::Buffer bytes = WriteTable(rows, ItemData::Fields());
        MemoryStream stream(bytes.data(), bytes.size());
        model.ParseItemConfig(stream);
        model.unpackData = &BaseItem::UnpackData;
        scene.mapId = 2;
    }

    BaseItem* Make(const char* id) {
        // An id that is in no row leaves this null, so Make relies on being given one of the four
        // ids set up above.
        std::shared_ptr<ItemData> found;
        for (const auto& row : model.itemConfig) {
            if (row->id == id) found = row;
        }
        auto record = Record(found);
        record->mapId = 2;
        return MakeItem(id, record);
    }

    // Keeps the array's order, so comparing the result also checks the order in which the records
    // were saved. Each record must have the field "0".
    static std::vector<std::uint32_t> IndicesOf(const JsonValue* array) {
        std::vector<std::uint32_t> out;
        for (const JsonValue& obj : array->Items()) out.push_back(*obj.Find("0")->AsUInt());
        return out;
    }
    // Gives null when the index is not in the array. The callers use the result at once, so they
    // ask for a record they expect to be there.
    static const JsonValue* RecordOf(const JsonValue* array, std::uint32_t index) {
        for (const JsonValue& obj : array->Items()) {
            if (*obj.Find("0")->AsUInt() == index) return &obj;
        }
        return nullptr;
    }

    SceneModel model;
    TestItemScene scene{world};
};

TEST_F(BaseItemSave, ASaveLeavesTheHeldKeyInTheHandAndArchivesItInThePlace) {
    BaseItem* lamp = Make("lamp");
    BaseItem* kid = Make("kid");
    BaseItem* key = Make("key");
    BaseItem* ball = Make("ball");
    // Both items are held by the kid, yet they part ways in the save: the ball goes with the kid
    // into sbData, while the key goes to the place's records.
    kid->AttachItem(key, DepthType::Front, BaseItem::AttachType::RightHandTake, false);
    kid->AttachItem(ball, DepthType::Ahead, BaseItem::AttachType::LeftHandTake, false);
    const std::vector<ArchiveItem*> items{lamp, kid, key, ball};

    model.SaveArchiveData(2, items, 0.0f, 2000);
    EXPECT_EQ(key->parentItem.get(), kid) << "the game goes on with the key in the hand";
    SaveManager::ArchiveDocument saved = SaveManager::Instance().LoadArchiveDocument();
    ASSERT_EQ(saved.state, SaveManager::ArchiveDocument::State::Document);
    const JsonValue* place = saved.document.Find("mapsData")->Items()[0].Find("data");
    const JsonValue* box = saved.document.Find("sbData");
    // Both lists keep the order of items: from lamp, kid, key, ball the place takes the first and
    // third, and the box the second and fourth.
    EXPECT_EQ(IndicesOf(place), (std::vector<std::uint32_t>{lamp->Index(), key->Index()}));
    EXPECT_EQ(IndicesOf(box), (std::vector<std::uint32_t>{kid->Index(), ball->Index()}));
    EXPECT_EQ(RecordOf(box, kid->Index())->Find("9"), nullptr);
    // The holder's index is stored as text, hence the to_string.
    EXPECT_EQ(RecordOf(place, key->Index())->Find("69")->AsText(), std::to_string(kid->Index()));
    // The model is rebuilt from what was written, with the holder named in the key's record.
    const ItemArchiveList& rebuilt = **model.mapsData.Find(2);
    // The key is the second record of the place, so it is rebuilt[1].
    ASSERT_EQ(rebuilt.size(), 2u);
    EXPECT_EQ(rebuilt[1]->putParentItemIndex, kid->Index());
    EXPECT_EQ(rebuilt[1]->putParentItemAttachType, static_cast<int>(BaseItem::AttachType::RightHandTake));

    // Put on the ground before the next save: the archive no longer names the old holder.
    kid->ReleaseAttachItem(key);
    model.SaveArchiveData(2, items, 0.0f, 2000);
    saved = SaveManager::Instance().LoadArchiveDocument();
    place = saved.document.Find("mapsData")->Items()[0].Find("data");
    // With no holder the field is left out of the archive altogether, while the rebuilt record
    // reads 0. The list is looked up again because the second save rebuilds it.
    EXPECT_EQ(RecordOf(place, key->Index())->Find("69"), nullptr);
    EXPECT_EQ((**model.mapsData.Find(2))[1]->putParentItemIndex, 0u);
}

}  // namespace
}  // namespace items_test
