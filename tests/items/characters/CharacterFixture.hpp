/*
 * Supplies the character tests with a small world: a sheet of body rows, sprites to match, a rig
 * with the object names the character code searches for, and helpers that make records, items and
 * characters. SetUp writes the rows to bytes and has SceneModel parse them, then fills the sprite
 * lists of the AssetBundleManager. A character is made in a fixed order: record, rig at the
 * record's position, component, Init. Frames then moves the world on by whole steps, and tests
 * read the parts directly.
 */
#pragma once
// A world with the character rig built by hand, the body-data rows and sprite lists of a small sheet, and
// characters initialised from records of their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/assets/AssetBundleManager.hpp"
#include "core/config/BodyData.hpp"
#include "core/config/ItemData.hpp"
#include "core/config/MemoryStream.hpp"
#include "core/config/RowFormat.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/model/ItemArchiveData.hpp"
#include "core/model/SceneModel.hpp"
#include "host/core/world.hpp"
#include "host/physics/box_collider.hpp"
#include "host/physics/physics.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/render/texture.hpp"
#include "items/characters/CharacterItem.hpp"
#include "tests/items/TestItemScene.hpp"

namespace characters_test {

// A sheet row: id, typeId, sprite name, local x/y.
inline std::vector<BodyData> SheetRows() {
    std::vector<BodyData> rows;
    // Takes the strings by value and moves them into the row, so temporary names are not copied
    // again.
    const auto add = [&rows](std::string id, int typeId, std::string sprite, float x, float y) {
        rows.push_back(BodyData{std::move(id), typeId, std::move(sprite), x, y});
    };
    // Two looks with 17 parts each. The eye of look 2, for example, has the sprite "eye_2" at x
    // 0.02 and y 0.2, so both name and position show which row was used.
    for (int id : {1, 2}) {
        const std::string n = std::to_string(id);
        for (const char* part : {BodyData::PARM_BODY, BodyData::PARM_HEAD, BodyData::PARM_BODY_LEFT_UPPER_ARM,
                                 BodyData::PARM_BODY_LEFT_LOWER_ARM, BodyData::PARM_BODY_RIGHT_UPPER_ARM,
                                 BodyData::PARM_BODY_RIGHT_LOWER_ARM, BodyData::PARM_BODY_LEFT_UPPER_LEG,
                                 BodyData::PARM_BODY_LEFT_LOWER_LEG, BodyData::PARM_BODY_RIGHT_UPPER_LEG,
                                 BodyData::PARM_BODY_RIGHT_LOWER_LEG, BodyData::PARM_FRONT_HAIR,
                                 BodyData::PARM_BACK_HAIR, BodyData::PARM_BROW, BodyData::PARM_EYE,
                                 BodyData::PARM_NOSE, BodyData::PARM_MOUTH, BodyData::PARM_FEATURE}) {
            add(part + n, id, std::string(part) + "_" + n, 0.01f * id, 0.1f * id);
        }
    }
    // Shared by all looks, hence typeId 0. Here the row id and the sprite name are the same.
    for (const char* variant : {"eyeClose", "eyeHappy", "eyeIll", "mouthOpen", "mouthIll", "browIll"}) {
        add(variant, 0, variant, 0.0f, 0.05f);
    }
    return rows;
}

class CharacterFixture : public ::testing::Test {
  protected:
    // Frame and fixed step have the same length, so 50 calls of world.step() make one second; the
    // timing tests count on this. It is static because the world member is initialised from it.
    static host::WorldConfig FrameConfig() {
        host::WorldConfig config;
        config.frameDt = 0.02f;
        config.fixedDt = 0.02f;
        return config;
    }

    // A derived fixture that overrides this has to call it, or its characters find no rows and no
    // sprites.
    void SetUp() override { LoadSheet(); }

    void LoadSheet() {
        const std::vector<BodyData> rows = SheetRows();
        ParseUtil::Buffer bytes;
        // The row count comes first, then each row in the field order of BodyData::Fields(), which
        // is the layout ParseBodyConfig reads.
        ParseUtil::WriteInt32(bytes, static_cast<std::int32_t>(rows.size()));
        for (const BodyData& row : rows) WriteRow(bytes, row, BodyData::Fields());
        MemoryStream stream(bytes.data(), bytes.size());
        SceneModel::Instance().ParseBodyConfig(stream);

        texture = host::Texture::createRenderTarget(100, 100, "sheet").value();
        AssetBundleManager& assets = AssetBundleManager::Instance();
        // The manager is one shared instance, so sprites of the test before would still be in the
        // lists and pile up with each SetUp.
        assets.bodySprites.clear();
        assets.faceSprites.clear();
        assets.hairSprites.clear();
        for (const BodyData& row : rows) {
            auto sprite =
                host::Sprite::create(texture, {0, 0, 100, 100}, {0.5f, 0.5f}, 100.0f, row.sprite).value();
            // The list is chosen by the start of the row id. Variants such as "eyeClose" and
            // "mouthOpen" therefore go with the face, while head, arms and legs match no prefix
            // and fall through to the body list.
            const bool hair = row.id.starts_with("frontHair") || row.id.starts_with("backHair");
            const bool facePart = row.id.starts_with("eye") || row.id.starts_with("mouth") ||
                                  row.id.starts_with("brow") || row.id.starts_with("nose") ||
                                  row.id.starts_with("feature");
            (hair       ? assets.hairSprites
             : facePart ? assets.faceSprites
                        : assets.bodySprites)
                .push_back(sprite);
        }
    }

    // path under parent, every step made when missing; a "Sprite" child with a renderer when asked.
    host::Object* Node(host::Object* parent, const std::string& name, bool sprite = true,
                       bool collider = false, host::Vec2 at = {}) {
        // Makes one child with exactly this name. The collider goes on the node itself, but the
        // renderer sits on a "Sprite" child, so a sprite can be shifted by its row without moving
        // the node.
        host::Object* node = world.createObject(name, parent);
        node->setLocalPosition({at.x, at.y, 0.0f});
        if (sprite) world.createObject("Sprite", node)->addComponent<host::SpriteRenderer>();
        if (collider) node->addComponent<host::BoxCollider>()->setTrigger(true);
        return node;
    }

    // The rig the character code looks up, under root's "Model".
    host::Object* MakeRig(const std::string& name, host::Vec2 at) {
        host::Object* root = world.createObject(name);
        root->setPosition({at.x, at.y, 0.0f});
        host::Object* model = world.createObject("Model", root);
        model->addComponent<host::BoxCollider>()->setTrigger(true);
        // Heights add up through the parents: body at 1.0, head 1.0 above it, front hair another
        // 0.5. The tests for height and zones use these numbers.
        host::Object* body = Node(model, "Body", true, true, {0.0f, 1.0f});
        host::Object* tops = Node(body, "Tops");
        Node(tops, "Back");
        Node(tops, "Icon");
        Node(Node(body, "Pants"), "Back");
        host::Object* head = Node(body, "Head", true, true, {0.0f, 1.0f});
        // The face has no sprite of its own, only a collider for its zone; its features draw
        // themselves.
        host::Object* face = Node(head, "Face", false, true);
        for (const char* feature : {"Brow", "Eye", "Nose", "Feature"}) Node(face, feature);
        Node(face, "Mouth", true, true);
        Node(head, "FrontHair", true, false, {0.0f, 0.5f});
        Node(head, "BackHair");
        for (const char* side : {"LeftHand", "RightHand"}) {
            host::Object* upper = Node(Node(body, side, false), "UpperArm");
            Node(upper, "Clothing");
            // On an arm the lower part has the collider, since that is where the hand zone
            // belongs.
            host::Object* lower = Node(upper, "LowerArm", true, true);
            Node(lower, "Clothing");
            Node(lower, "TakePoint", false);
        }
        for (const char* side : {"LeftLeg", "RightLeg"}) {
            // On a leg the collider is on the side object, not on the upper or lower leg.
            host::Object* upper = Node(Node(body, side, false, true), "UpperLeg");
            Node(upper, "Clothing");
            host::Object* lower = Node(upper, "LowerLeg");
            Node(lower, "Clothing");
            Node(lower, "AttachPoint", false);
            Node(lower, "Shoe");
        }
        return root;
    }

    // A new row on each call, so a test can change one without touching another character's. The
    // archive tests also pass it to UnpackData as the row of the item being read.
    std::shared_ptr<ItemData> CharacterRow() {
        auto row = std::make_shared<ItemData>();
        row->id = "character1";
        row->scale = 1.0f;
        row->scriptType = ItemScriptTypeConst::CHARACTER;
        row->canDrag = true;
        return row;
    }

    std::shared_ptr<ItemArchiveData> Record(int look = 1, host::Vec2 at = {}) {
        auto record = std::make_shared<ItemArchiveData>();
        // Gives every record its own index within a test, which lets a removal be matched to one
        // item.
        record->index = nextIndex++;
        record->itemData = CharacterRow();
        record->x = at.x;
        record->y = at.y;
        record->dirX = 1;
        // One look for all ids; a test that needs a mixture changes the record before the
        // character is made.
        record->bodyId = record->headId = record->hairId = look;
        record->browId = record->eyeId = record->noseId = record->mouthId = record->featureId = look;
        // No head tint is set here, so the head starts in the skin colour.
        record->bodyColor = Color32{200, 150, 120, 255};
        record->hairColor = Color32{90, 40, 10, 255};
        return record;
    }

    CharacterItem* MakeCharacter(std::shared_ptr<ItemArchiveData> record) {
        // The position is read first, because the record is moved into Init below. The record must
        // not be null.
        const host::Vec2 at{record->x, record->y};
        CharacterItem* character = MakeRig("Character", at)->addComponent<CharacterItem>();
        character->Init(std::move(record));
        return character;
    }

    CharacterItem* MakeCharacter(int look = 1, host::Vec2 at = {}) { return MakeCharacter(Record(look, at)); }

    // A new record of that row at a world point, facing front.
    std::shared_ptr<ItemArchiveData> ItemRecord(std::shared_ptr<ItemData> row, host::Vec2 at = {}) {
        auto record = std::make_shared<ItemArchiveData>();
        record->index = nextIndex++;
        record->itemData = std::move(row);
        record->x = at.x;
        record->y = at.y;
        record->dirX = 1;
        return record;
    }

    // An item of its own row at a world point: "Model" with a collider, markers as the row needs.
    BaseItem* MakeItem(std::shared_ptr<ItemData> row, host::Vec2 at = {}) {
        // The name is taken from the row before the row is moved into the record.
        host::Object* root = world.createObject(row->id);
        root->setPosition({at.x, at.y, 0.0f});
        host::Object* model = world.createObject("Model", root);
        model->addComponent<host::BoxCollider>()->setTrigger(true);
        // Init needs the "Model" child in place, so the component is added last.
        BaseItem* item = root->addComponent<BaseItem>();
        item->Init(ItemRecord(std::move(row), at));
        return item;
    }

    static std::shared_ptr<ItemData> Row(const std::string& id) {
        auto row = std::make_shared<ItemData>();
        row->id = id;
        row->scale = 1.0f;
        return row;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.step();
    }

    static std::string SpriteName(const host::Handle<host::SpriteRenderer>& renderer) {
        // A missing renderer and a renderer without a sprite both give an empty name, so a check
        // for "" accepts either one.
        return renderer && renderer->sprite() ? renderer->sprite()->name() : std::string();
    }

    // The world is declared before physics and scene, which hold on to it by reference: it is
    // built first and destroyed after them.
    host::World world{FrameConfig()};
    host::PhysicsWorld physics{world};
    items_test::TestItemScene scene{world};
    std::shared_ptr<host::Texture> texture;
    std::uint32_t nextIndex = 2000;
};

}  // namespace characters_test
