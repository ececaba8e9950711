/*
 * Gives clothing tests their tables, sprites and event hooks, and puts the shared state back
 * afterwards. SetUp swaps the item table for one of garment and shoe rows, loads the matching
 * sprites and routes item creation through RowOf into MakeGarment or MakeItem, keeping the results
 * in created. Removal requests reach the log through the global event system. The scene model, the
 * asset manager and the event system are global, so TearDown has to undo the changes made to them
 * before the base fixture is torn down.
 */
#pragma once
// The character fixture with garment rows (tops, trousers, shoes), their clothing sprites, the garment and
// shoe item rows, garments made from them and a scene hook that makes (and counts) the items code creates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/PantsData.hpp"
#include "core/config/ShoesData.hpp"
#include "core/config/TopsData.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "core/events/BaseEvent.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "items/characters/ClothingItem.hpp"
#include "tests/items/characters/CharacterFixture.hpp"

namespace characters_test {

// Collects the indices carried by REMOVE_ITEM events in order of arrival, so that a test can check
// which items were asked to go.
class RemovalLog final : public host::Component {
  public:
    RemovalLog() : Component(host::Calls::None) {}
    std::vector<std::uint32_t> removed;
    void OnRemove(const BaseEvent& evt) {
        // An event that carries no std::uint32_t gives a null pointer here and is left out of the
        // log.
        if (const auto* index = evt.Param<std::uint32_t>()) removed.push_back(*index);
    }
};

class DressingFixture : public CharacterFixture {
  protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        SceneModel& model = SceneModel::Instance();
        // This copies shared pointers, not rows: the rows survive the clearing of the table, but a
        // change to a saved row's fields would still be there after the restore.
        savedItemConfig = model.itemConfig;
        model.itemConfig.clear();
        LoadGarments();
        // The id is looked up at the time of the call, so rows that a test adds later can be
        // created too. An unknown id gives null and leaves no entry in created. The hook captures
        // this and may only run while the fixture exists.
        scene.create = [this](const std::string& id, host::Vec2 at, int) -> BaseItem* {
            std::shared_ptr<ItemData> row = RowOf(id);
            if (!row) return nullptr;
            BaseItem* made =
                row->scriptType == ItemScriptTypeConst::CLOTHING ? MakeGarment(row, at) : MakeItem(row, at);
            created.push_back(made);
            return made;
        };
        removals = world.createObject("Removals")->addComponent<RemovalLog>();
        // Kept as a member because UnBind in TearDown needs the handler that was bound here.
        removeHandler = EventObjectHandler(removals, &RemovalLog::OnRemove);
        GlobalEventSystem::Bind(GameEvent::REMOVE_ITEM, removeHandler);
    }

    void TearDown() override {
        // Unbound first, while the log component still exists. A handler left bound would carry
        // events of a later test to this test's log.
        GlobalEventSystem::UnBind(GameEvent::REMOVE_ITEM, removeHandler);
        SceneModel& model = SceneModel::Instance();
        model.itemConfig = savedItemConfig;
        // The row type is spelled out because it cannot be deduced from an empty brace list. The
        // stream then holds just the count 0.
        Parse<TopsData>({}, &SceneModel::ParseTopsConfig);
        Parse<PantsData>({}, &SceneModel::ParsePantsConfig);
        Parse<ShoesData>({}, &SceneModel::ParseShoesConfig);
        AssetBundleManager::Instance().clothingSprites.clear();
        CharacterFixture::TearDown();
    }

    // Writes a 32-bit row count and then the fields of each row in the order of Row::Fields(), and
    // runs the given parser over those bytes. The tables are thus filled by the scene model's own
    // parser, and the field order has to match what it reads.
    template <class Row>
    static void Parse(const std::vector<Row>& rows, void (SceneModel::*parse)(MemoryStream&)) {
        ParseUtil::Buffer bytes;
        ParseUtil::WriteInt32(bytes, static_cast<std::int32_t>(rows.size()));
        for (const Row& row : rows) WriteRow(bytes, row, Row::Fields());
        MemoryStream stream(bytes.data(), bytes.size());
        (SceneModel::Instance().*parse)(stream);
    }

    // The twelve offsets of a row all differ and each sprite name ends in the id, so a value that
    // lands on the wrong part shows up in a comparison.
    static TopsData Tops(int id) {
        const std::string n = std::to_string(id);
        return TopsData{id,   "tops_" + n, 0.1f, 0.2f, "topsBack_" + n, 0.3f, 0.4f, "lu_" + n, 0.5f,
                        0.6f, "ll_" + n,   0.7f, 0.8f, "ru_" + n,       0.9f, 1.0f, "rl_" + n, 1.1f,
                        1.2f};
    }
    // The limb names begin with p: pants 1 have plu_1 where top 1 has lu_1. Without it both
    // garments would share limb sprite names.
    static PantsData Pants(int id) {
        const std::string n = std::to_string(id);
        return PantsData{id,   "pants_" + n, 0.1f, 0.2f, "pantsBack_" + n, 0.3f, 0.4f, "plu_" + n, 0.5f,
                         0.6f, "pll_" + n,   0.7f, 0.8f, "pru_" + n,       0.9f, 1.0f, "prl_" + n, 1.1f,
                         1.2f};
    }

    // Fills the clothing tables, then the sprites, then the item rows. The back of top 2 is
    // cleared before the tops are parsed and their names gathered, so the table and the sprite
    // list agree on it.
    void LoadGarments() {
        std::vector<TopsData> tops;
        for (int id : {1, 2, 17, 142}) tops.push_back(Tops(id));
        // A top without a back.
        tops[1].topsBackSprite.clear();
        Parse(tops, &SceneModel::ParseTopsConfig);
        Parse(std::vector<PantsData>{Pants(1), Pants(2)}, &SceneModel::ParsePantsConfig);
        // Shoes 3 have no right shoe.
        Parse(std::vector<ShoesData>{{1, "shoeL_1", 0.1f, 0.2f, "shoeR_1", 0.3f, 0.4f},
                                     {2, "shoeL_2", 0.1f, 0.2f, "shoeR_2", 0.3f, 0.4f},
                                     {3, "shoeL_3", 0.5f, 0.6f, "", 0.0f, 0.0f}},
              &SceneModel::ParseShoesConfig);

        AssetBundleManager& assets = AssetBundleManager::Instance();
        assets.clothingSprites.clear();
        std::vector<std::string> names;
        for (const TopsData& row : tops) {
            for (const std::string* name :
                 {&row.topsSprite, &row.topsBackSprite, &row.leftUpperSprite, &row.leftLowerSprite,
                  &row.rightUpperSprite, &row.rightLowerSprite})
                names.push_back(*name);
        }
        for (int id : {1, 2}) {
            const PantsData row = Pants(id);
            for (const std::string* name :
                 {&row.pantsSprite, &row.pantsBackSprite, &row.leftUpperSprite, &row.leftLowerSprite,
                  &row.rightUpperSprite, &row.rightLowerSprite})
                names.push_back(*name);
        }
        for (const char* shoe : {"shoeL_1", "shoeR_1", "shoeL_2", "shoeR_2", "shoeL_3"})
            names.emplace_back(shoe);
        // Four tops and two pants give 36 names and the shoes add 5. The cleared back of top 2 is
        // skipped, which leaves 40 sprites.
        for (const std::string& name : names) {
            if (name.empty()) continue;
            assets.clothingSprites.push_back(
                host::Sprite::create(texture, {0, 0, 100, 100}, {0.5f, 0.5f}, 100.0f, name).value());
        }

        // Item ids are the kind and the number, such as tops142. Shoes 3 are in the shoe table but
        // get no item row, so RowOf finds nothing for shoes3.
        SceneModel& model = SceneModel::Instance();
        for (int id : {1, 2, 17, 142})
            model.itemConfig.push_back(GarmentRow("tops" + std::to_string(id), id, 0));
        for (int id : {1, 2}) model.itemConfig.push_back(GarmentRow("pants" + std::to_string(id), 0, id));
        // A shoe row of id 0 exists: bare feet must not find it.
        for (int id : {0, 1, 2}) {
            auto row = Row("shoes" + std::to_string(id));
            row->scriptType = ItemScriptTypeConst::SHOES;
            row->shoesId = id;
            model.itemConfig.push_back(row);
        }
    }

    // The garment and shoe rows are put into the table directly, past its id index.
    static std::shared_ptr<ItemData> RowOf(const std::string& id) {
        for (const std::shared_ptr<ItemData>& row : SceneModel::Instance().itemConfig) {
            if (row->id == id) return row;
        }
        return nullptr;
    }

    // An id of 0 means the row is not of that kind, and topsId alone decides the type. The ids 0
    // and 2 give a PANTS row with pantsId 2.
    static std::shared_ptr<ItemData> GarmentRow(const std::string& id, int topsId, int pantsId) {
        auto row = Row(id);
        row->scriptType = ItemScriptTypeConst::CLOTHING;
        row->type = topsId != 0 ? ItemTypeConst::TOPS : ItemTypeConst::PANTS;
        row->topsId = topsId;
        row->pantsId = pantsId;
        row->canDrag = true;
        return row;
    }

    // A garment with its folded icon and its unfolded display.
    ClothingItem* MakeGarment(std::shared_ptr<ItemData> row, host::Vec2 at = {}) {
        // The row must not be null. Its id is read here, before the row is moved into the record
        // further down.
        host::Object* root = world.createObject(row->id);
        root->setPosition({at.x, at.y, 0.0f});
        host::Object* model = world.createObject("Model", root);
        model->addComponent<host::BoxCollider>()->setTrigger(true);
        world.createObject("Icon", model)->addComponent<host::SpriteRenderer>();
        host::Object* display = world.createObject("Body", model);
        host::Object* tops = Node(display, "Tops");
        Node(tops, "Back");
        Node(tops, "Icon");
        Node(Node(display, "Pants"), "Back");
        // The lower limb hangs on the upper one and each has its own Clothing node, as in
        // Body/LeftHand/UpperArm/LowerArm/Clothing.
        for (const char* side : {"LeftHand", "RightHand"}) {
            host::Object* upper =
                Node(world.createObject(side, display), "UpperArm", false, false, {0.3f, 0.3f});
            Node(upper, "Clothing");
            Node(Node(upper, "LowerArm", false), "Clothing");
        }
        for (const char* side : {"LeftLeg", "RightLeg"}) {
            host::Object* upper =
                Node(world.createObject(side, display), "UpperLeg", false, false, {0.3f, 0.3f});
            Node(upper, "Clothing");
            Node(Node(upper, "LowerLeg", false), "Clothing");
        }
        // Added and initialised last, so that Init runs on the complete tree.
        auto* garment = root->addComponent<ClothingItem>();
        garment->Init(ItemRecord(std::move(row), at));
        return garment;
    }

    ClothingItem* MakeGarment(const std::string& id, host::Vec2 at = {}) {
        return MakeGarment(RowOf(id), at);
    }

    // Created items by configuration id, in creation order.
    std::vector<std::string> CreatedIds() const {
        std::vector<std::string> ids;
        // An item that is gone keeps its place in the list under a marker text, so the positions
        // of the later ones do not shift.
        for (const host::Handle<BaseItem>& item : created) ids.push_back(item ? item->ConfigId() : "<gone>");
        return ids;
    }

    // The contact of a dragged garment with one of the character's zones.
    static void Touch(BaseItem& item, host::Transform* zoneObject) {
        // The contact goes straight into the item's list, so a test picks the zones and their
        // order without moving colliders or stepping the world.
        auto* zone = zoneObject->getComponent<ItemComponentTrigger>();
        item.itemCompColls.emplace_back(zoneObject->getComponent<host::BoxCollider>(), zone);
    }

    // A null root, a missing node, a missing renderer and a renderer without a sprite all give the
    // same empty name.
    static std::string Sprite(host::Transform* root, std::string_view path) {
        host::Transform* trans = root ? root->find(path) : nullptr;
        auto* renderer = trans ? trans->getComponent<host::SpriteRenderer>() : nullptr;
        return renderer && renderer->sprite() ? renderer->sprite()->name() : std::string();
    }

    std::vector<std::shared_ptr<ItemData>> savedItemConfig;
    std::vector<host::Handle<BaseItem>> created;
    RemovalLog* removals = nullptr;
    EventObjectHandler removeHandler;
};

}  // namespace characters_test
