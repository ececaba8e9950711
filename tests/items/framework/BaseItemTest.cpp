/*
 * Builds items from small template rows and model specs, runs Init on them and checks what it
 * leaves behind: the depth node, masks, collider, offsets, markers and platforms. The later cases
 * attach those items to one another and follow the two trees that must stay in step, the item tree
 * and the tree of depth nodes. Attaching, releasing and destroying are checked on both sides of a
 * link. A template row stays shared with the record made from it, so what a case sets in the row
 * is what the item goes by.
 */
#include "items/framework/BaseItem.hpp"

#include <gtest/gtest.h>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "tests/items/framework/ItemFixture.hpp"

namespace items_test {
namespace {

using BaseItemInit = ItemFixture;

// A node starts at 0.001 and each mask adds 0.0005, so one mask gives 0.0015 and two give 0.002.
// It makes no difference which of the two masks is there.
TEST_F(BaseItemInit, NodeThicknessGrowsByHalfANodePerMask) {
    struct Case {
        bool front, back;
        float thickness;
    };
    for (const Case& c : {Case{false, false, 0.001f}, Case{true, false, 0.0015f}, Case{false, true, 0.0015f},
                          Case{true, true, 0.002f}}) {
        BaseItem* item = MakeItem("Item", Record(Row()), ModelSpec{c.front, c.back, {}});
        ASSERT_NE(item->depthSystem, nullptr);
        EXPECT_FLOAT_EQ(item->depthSystem->thickness, c.thickness) << c.front << c.back;
        EXPECT_EQ(item->frontMask.alive(), c.front);
        EXPECT_EQ(item->backMask.alive(), c.back);
    }
}

// The masks sit a hair to either side of the model, front at negative z and back at positive z, so
// smaller z is nearer the viewer.
TEST_F(BaseItemInit, FindsTheModelItsColliderMasksAndSprites) {
    BaseItem* item = MakeItem("Item", Record(Row()), ModelSpec{true, true, {}});
    ASSERT_TRUE(item->model);
    EXPECT_EQ(item->model->layer(), LayerConst::ITEM);
    ASSERT_TRUE(item->coll);
    // A model collider is solid at rest, whatever the template said.
    EXPECT_FALSE(item->coll->isTrigger());
    EXPECT_FLOAT_EQ(item->frontMask->localPosition().z, -0.00001f);
    EXPECT_FLOAT_EQ(item->backMask->localPosition().z, 0.00001f);
    // A hidden look's sprite is collected too.
    item->backMask->setActive(false);
    // Init runs a second time on the same item and record. The count must still be 3: the list is
    // built anew and not added to, and the hidden back mask is not passed over.
    item->Init(item->archiveData);
    EXPECT_EQ(item->sprites.size(), 3u);
}

TEST_F(BaseItemInit, ModelOffsetIsTheStartOfTheModelAnimation) {
    host::Object* root = MakeModel("Item");
    // The offset is set before Init, which reads the model's local position at that moment. That
    // is why the root is built by hand here and not with MakeItem.
    root->findChild("Model")->setLocalPosition({0.25f, -0.5f, 0.0f});
    auto* item = root->addComponent<BaseItem>();
    item->Init(Record(Row()));
    EXPECT_FLOAT_EQ(item->originalModelOffsetX, 0.25f);
    EXPECT_FLOAT_EQ(item->targetModelOffsetX, 0.25f);
    EXPECT_FLOAT_EQ(item->curModelOffsetY, -0.5f);
    EXPECT_FLOAT_EQ(item->originalModelOffsetY, -0.5f);
}

// An object with no "Model" child has neither model nor collider, but it can still join the depth
// tree, with the bare thickness of 0.001.
TEST_F(BaseItemInit, WithoutAModelTheItemStillGetsItsNode) {
    host::Object* root = world.createObject("Bare");
    auto* item = root->addComponent<BaseItem>();
    item->Init(Record(Row()));
    EXPECT_FALSE(item->model);
    EXPECT_FALSE(item->coll);
    ASSERT_NE(item->depthSystem, nullptr);
    EXPECT_FLOAT_EQ(item->depthSystem->thickness, 0.001f);
    // Marker getters fall back to the item's own transform.
    EXPECT_EQ(item->GetStackPoint(), root);
}

TEST_F(BaseItemInit, MarkersFallBackToTheModel) {
    host::Object* root = MakeModel("Chair");
    // Just one marker is made, under the model. The other three getters find none of theirs and
    // return the model itself.
    host::Object* seat = world.createObject("SitPoint", root->findChild("Model"));
    auto* chair = root->addComponent<BaseItem>();
    chair->Init(Record(Row()));
    EXPECT_EQ(chair->GetSitPoint(), seat);
    EXPECT_EQ(chair->GetLiePoint(), chair->model.get());
    EXPECT_EQ(chair->GetDestroyPoint(), chair->model.get());
    EXPECT_EQ(chair->GetPlacePoint(), chair->model.get());
}

// What decides is whether the record sets floatY or waterHeight. The first record sets neither, so
// its 9.0 values are ignored and the component keeps its own.
TEST_F(BaseItemInit, FloatFieldsAreKeptWhenTheRecordHasNone) {
    host::Object* root = MakeModel("Item");
    auto* item = root->addComponent<BaseItem>();
    item->floatValue = 1.5f;
    item->floatRange = 0.2f;
    item->waterHeight = 3.0f;
    auto record = Record(Row());
    record->floatValue = 9.0f;
    record->floatRange = 9.0f;
    item->Init(record);
    EXPECT_FLOAT_EQ(item->floatValue, 1.5f);
    EXPECT_FLOAT_EQ(item->floatRange, 0.2f);
    EXPECT_FLOAT_EQ(item->waterHeight, 3.0f);

    // Either water value set copies all four.
    auto floating = Record(Row());
    floating->floatY = 2.0f;
    floating->floatValue = 0.5f;
    floating->floatRange = 0.1f;
    item->Init(floating);
    EXPECT_FLOAT_EQ(item->floatY, 2.0f);
    // The record's unset waterHeight is copied along with the rest, so the component's 3.0 becomes
    // 0.
    EXPECT_FLOAT_EQ(item->waterHeight, 0.0f);
    EXPECT_FLOAT_EQ(item->floatValue, 0.5f);
    EXPECT_FLOAT_EQ(item->floatRange, 0.1f);
}

TEST_F(BaseItemInit, ForceStandComesFromTheRecord) {
    auto record = Record(Row());
    record->forceStand = true;
    EXPECT_TRUE(MakeItem("Item", record)->forceStand);
}

using BaseItemPlatforms = ItemFixture;

// With place attach type 0, things stand on the surface itself, so the area and its "Surface"
// child get different layers: one for the drop check, one for the platform. Both "Platform" and
// "PlatformTop" are collected.
TEST_F(BaseItemPlatforms, SurfacePlatformsMarkAreasAndSurfaces) {
    auto row = Row();
    row->canPlaceTypes = std::vector<int>{6666};
    row->placeAttachType = 0;
    BaseItem* shelf = MakeItem("Shelf", Record(row), ModelSpec{false, false, {"Platform", "PlatformTop"}});
    ASSERT_EQ(shelf->platforms.size(), 2u);
    for (const auto& area : shelf->platforms) {
        EXPECT_EQ(area->layer(), LayerConst::PLATFORM_CHECK_AREA);
        EXPECT_EQ(area->findChild("Surface")->layer(), LayerConst::PLATFORM);
    }
    EXPECT_EQ(shelf->GetPlatformPoint(), shelf->platforms[0].get());
}

// With place attach type 1, the area is still marked for the drop check, but its "Surface" stays
// on the default layer.
TEST_F(BaseItemPlatforms, PointPlatformsKeepTheirChildrensLayers) {
    auto row = Row();
    row->canPlaceTypes = std::vector<int>{6666};
    row->placeAttachType = 1;
    BaseItem* hanger = MakeItem("Hanger", Record(row), ModelSpec{false, false, {"Platform"}});
    ASSERT_EQ(hanger->platforms.size(), 1u);
    EXPECT_EQ(hanger->platforms[0]->layer(), LayerConst::PLATFORM_CHECK_AREA);
    EXPECT_EQ(hanger->platforms[0]->findChild("Surface")->layer(), LayerConst::DEFAULT);
}

TEST_F(BaseItemPlatforms, NoAreaLeavesNoPlatformsAndABedAreaIsNotAPlatform) {
    auto row = Row();
    row->canPlaceTypes = std::vector<int>{6666};
    // A model part called "Shelf" is not taken for a platform, even though the row accepts items.
    // GetPlatform then falls back to the model.
    BaseItem* table = MakeItem("Table", Record(row), ModelSpec{false, false, {"Shelf"}});
    EXPECT_TRUE(table->platforms.empty());
    EXPECT_EQ(table->GetPlatform(), table->model.get());

    auto bedRow = Row();
    // The lie type gets the area its check layer, so a drop can find the bed, but the area stays
    // out of platforms and its surface stays on the default layer.
    bedRow->lieType = 1;
    BaseItem* bed = MakeItem("Bed", Record(bedRow), ModelSpec{false, false, {"Platform"}});
    EXPECT_TRUE(bed->platforms.empty());
    EXPECT_EQ(bed->model->findChild("Platform")->layer(), LayerConst::PLATFORM_CHECK_AREA);
    EXPECT_EQ(bed->model->find("Platform/Surface")->layer(), LayerConst::DEFAULT);
}

// The lists {0} and {6666} take an item whose own place type is not in them. {5, 7} takes 7 and
// refuses 6. {1024} goes by script type instead: with place type 0 in both cases, script type 1 is
// taken and 0 refused.
TEST_F(BaseItemPlatforms, PlaceTypesDecideWhatAPlatformTakes) {
    struct Case {
        std::vector<int> accepted;
        int placeType;
        int scriptType;
        bool takes;
    };
    const Case cases[] = {
        {{0}, 3, 0, true},     {{6666}, 0, 0, true}, {{5, 7}, 7, 0, true},
        {{5, 7}, 6, 0, false}, {{1024}, 0, 1, true}, {{1024}, 0, 0, false},
    };
    for (const Case& c : cases) {
        auto row = Row();
        row->canPlaceTypes = c.accepted;
        BaseItem* platform = MakeItem("Platform", Record(row));
        auto itemRow = Row();
        itemRow->placeType = c.placeType;
        itemRow->scriptType = c.scriptType;
        BaseItem* item = MakeItem("Item", Record(itemRow));
        EXPECT_EQ(platform->CanPlaceItem(item), c.takes) << c.placeType << " " << c.scriptType;
    }
}

using BaseItemTree = ItemFixture;

// AttachItem reports a refusal by returning false. A successful attach sets the parent item and
// the parent node together.
TEST_F(BaseItemTree, AttachLinksTheTreesAndRefusesCycles) {
    BaseItem* table = MakeItem("Table");
    BaseItem* cup = MakeItem("Cup");
    BaseItem* spoon = MakeItem("Spoon");
    ASSERT_TRUE(table->AttachItem(cup, DepthType::Front, BaseItem::AttachType::Pack, false));
    ASSERT_TRUE(cup->AttachItem(spoon, DepthType::Ahead, BaseItem::AttachType::Pack, false));
    EXPECT_EQ(cup->parentItem.get(), table);
    EXPECT_EQ(cup->depthSystem->parentNode, table->depthSystem.get());
    EXPECT_TRUE(table->ContainsChild(spoon));
    // The list reaches below the direct children and names the cup before the spoon it holds.
    EXPECT_EQ(table->GetAllChilds(), (std::vector<BaseItem*>{cup, spoon}));
    // Already attached, or an ancestor below its descendant.
    EXPECT_FALSE(cup->AttachItem(spoon, DepthType::Front, BaseItem::AttachType::Pack, false));
    // The cup is released first, because an item that already has a parent is refused for that
    // reason alone. Once it is free, only the spoon below it stands in the way.
    table->ReleaseAttachItem(cup);
    EXPECT_FALSE(spoon->AttachItem(cup, DepthType::Front, BaseItem::AttachType::Pack, false));
    EXPECT_FALSE(cup->parentItem);
    // A refused attach leaves the item as it was, with no parent and no attach type.
    EXPECT_EQ(cup->attachType, BaseItem::AttachType::None);
}

TEST_F(BaseItemTree, PlacedItemsHangOnThePlatformOrItsPoint) {
    auto row = Row();
    row->canPlaceTypes = std::vector<int>{6666};
    row->type = 3;
    host::Object* root = MakeModel("Hanger", ModelSpec{false, false, {"Platform"}});
    // The point is put under the platform before Init. PlacePoint hangs the coat on this child,
    // while Place below hangs the cap on the platform itself.
    host::Object* point = world.createObject("Point", root->find("Model/Platform"));
    auto* hanger = root->addComponent<BaseItem>();
    hanger->Init(Record(row));
    BaseItem* coat = MakeItem("Coat");
    ASSERT_TRUE(hanger->AttachItem(coat, DepthType::Front, BaseItem::AttachType::PlacePoint, true));
    EXPECT_EQ(coat->object().parent(), point);
    EXPECT_FLOAT_EQ(coat->object().localPosition().y, BaseItem::COAT_HANGER_Y);
    // The point is taken now.
    EXPECT_FALSE(hanger->CanPlaceOnPoint(MakeItem("Scarf")));

    BaseItem* cap = MakeItem("Cap");
    // The taken point does not stop a plain Place, which does not use it.
    ASSERT_TRUE(hanger->AttachItem(cap, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_EQ(cap->object().parent(), hanger->platforms[0].get());
}

// One object with both markers serves as seat and bed: the attach type picks the point the
// character is hung on.
TEST_F(BaseItemTree, SeatsAndBedsHangTheirChildrenOnTheirPoints) {
    auto chairRow = Row();
    chairRow->canSit = true;
    chairRow->sitType = 1;
    host::Object* root = MakeModel("Chair");
    host::Object* seat = world.createObject("SitPoint", root->findChild("Model"));
    host::Object* bedPoint = world.createObject("LiePoint", root->findChild("Model"));
    auto* chair = root->addComponent<BaseItem>();
    chair->Init(Record(chairRow));

    auto characterRow = Row();
    characterRow->scriptType = ItemScriptTypeConst::CHARACTER;
    BaseItem* character = MakeItem("Character", Record(characterRow));
    ASSERT_TRUE(chair->AttachItem(character, DepthType::Front, BaseItem::AttachType::Sit, true));
    EXPECT_EQ(character->object().parent(), seat);
    EXPECT_FLOAT_EQ(character->object().localPosition().y, -0.852f);
    // A chair seats one; a bench (sit type 2) any number.
    EXPECT_FALSE(chair->CanSit());
    // The row is changed after Init and the chair sees it at once, because the record shares the
    // row. The character is still seated, so the answer depends on the sit type alone.
    chairRow->sitType = 2;
    EXPECT_TRUE(chair->CanSit());

    // Only characters lie down.
    BaseItem* pillow = MakeItem("Pillow");
    EXPECT_FALSE(chair->AttachItem(pillow, DepthType::Front, BaseItem::AttachType::LieCenter, true));
    EXPECT_FALSE(pillow->parentItem);
    // The character has to leave the seat first, since AttachItem refuses an item that already has
    // a parent.
    chair->ReleaseAttachItem(character);
    ASSERT_TRUE(chair->AttachItem(character, DepthType::Front, BaseItem::AttachType::LieCenter, true));
    EXPECT_EQ(character->object().parent(), bedPoint);
}

TEST_F(BaseItemTree, SetLayerReachesHeldItems) {
    auto characterRow = Row();
    characterRow->scriptType = ItemScriptTypeConst::CHARACTER;
    BaseItem* character = MakeItem("Character", Record(characterRow));
    BaseItem* cup = MakeItem("Cup");
    BaseItem* straw = MakeItem("Straw");
    character->AttachItem(cup, DepthType::Front, BaseItem::AttachType::LeftHandTake, false);
    cup->AttachItem(straw, DepthType::Front, BaseItem::AttachType::Pack, false);
    // The layer and map id go into the records all the way down, from the character to the cup in
    // its hand and the straw in the cup.
    character->SetLayer(9, 3);
    for (BaseItem* item : {character, cup, straw}) {
        EXPECT_EQ(item->archiveData->layer, 9);
        EXPECT_EQ(item->archiveData->mapId, 3);
    }
    // The straw's direct parent is the cup, so the check must climb further up to find the
    // character. The item itself does not count, so the character answers false.
    EXPECT_TRUE(straw->ParentIsCharacter());
    EXPECT_TRUE(cup->ChildsContainCharacter() == false);
    EXPECT_FALSE(character->ParentIsCharacter());
}

// The cup has no masks, so its node adds 0.001 to the character's front thickness. That share has
// to go when the cup does.
TEST_F(BaseItemTree, DestroyingAHeldItemFirstDetachesIt) {
    BaseItem* character = MakeItem("Character");
    BaseItem* cup = MakeItem("Cup");
    character->AttachItem(cup, DepthType::Front, BaseItem::AttachType::LeftHandTake, false);
    ASSERT_FLOAT_EQ(character->depthSystem->frontThickness, 0.001f);
    host::Handle<BaseItem> held(cup);
    cup->isDrag = true;
    // The links are cut and the drag ended at once, but the object lives until the next world
    // step. That is why the cup can still be read below, and why the handle is checked after the
    // step.
    cup->DestroySelf();
    EXPECT_TRUE(character->childItems.empty());
    EXPECT_FLOAT_EQ(character->depthSystem->frontThickness, 0.0f);
    EXPECT_FALSE(cup->isDrag);
    world.step();
    EXPECT_FALSE(held);
}

TEST_F(BaseItemTree, AGoneChildReadsAsAbsentEverywhere) {
    BaseItem* shelf = MakeItem("Shelf");
    BaseItem* jar = MakeItem("Jar");
    shelf->AttachItem(jar, DepthType::Behind, BaseItem::AttachType::Pack, false);
    // The object is destroyed on the spot, without DestroySelf and its detaching. The shelf gets
    // no release call and must cope by itself.
    jar->object().destroyNow();
    // The node left the tree with its item, and the lists skip the gone child.
    EXPECT_TRUE(shelf->depthSystem->behindNodes.empty());
    EXPECT_FLOAT_EQ(shelf->depthSystem->backThickness, 0.0f);
    EXPECT_TRUE(shelf->GetAllChilds().empty());
    shelf->SetLayer(1, 2);
    // Both walks down the tree must step over the gone jar, and the shelf's own collider must
    // still be switched off.
    shelf->SetAllCollidersEnabled(false);
    EXPECT_FALSE(shelf->coll->enabled());
}

// The link is kept in both records, the child's index in the parent's list and the parent's index
// in the child. Adding twice leaves one entry, and removing clears both sides, with 0 meaning no
// creator.
TEST_F(BaseItemTree, CreatedItemsAreLinkedOnce) {
    BaseItem* box = MakeItem("Box");
    BaseItem* toy = MakeItem("Toy");
    box->AddCreateItem(toy);
    box->AddCreateItem(toy);
    EXPECT_EQ(box->archiveData->createIndexs, std::vector<std::uint32_t>{toy->Index()});
    EXPECT_EQ(toy->archiveData->createParentIndex, box->Index());
    box->RemoveCreateItem(toy);
    EXPECT_TRUE(box->archiveData->createIndexs.empty());
    EXPECT_EQ(toy->archiveData->createParentIndex, 0u);
}

}  // namespace
}  // namespace items_test
