/*
 * Checks what happens to both items when one is attached to, released from or created by another.
 * Most tests build a parent with Furniture and a child with Child, call AttachItem and then read
 * the links on both sides, the transform parent, the depth node and the resting angle. AskedPoses
 * stands in for the character code, and RecordingItem logs the virtual calls that the base class
 * makes on itself. The rows are built so that each rule gives a different number, which tells
 * which rule was applied.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ICharacterPoses.hpp"
#include "tests/items/framework/PlacementFixture.hpp"

namespace items_test {
namespace {

using AttachType = BaseItem::AttachType;

// A parent that tells in which order its children leave, and a creator that tells it lost one.
class RecordingItem : public BaseItem {
  public:
    // Names in the order of the calls. The name is noted before the base class lets the child go.
    std::vector<std::string> released;
    int removedCreated = 0;

    // The base version still has to run, as it is what takes the child out of childItems.
    void ReleaseAttachItem(BaseItem* item) override {
        released.push_back(item->object().name());
        BaseItem::ReleaseAttachItem(item);
    }
    // Counts calls made by the base class as well as by a test, because the method is virtual.
    void RemoveCreateItem(BaseItem* item) override {
        ++removedCreated;
        BaseItem::RemoveCreateItem(item);
    }
};

// Notes what seats and beds ask of the character while it is registered with the world.
class AskedPoses final : public ICharacterPoses {
  public:
    // Registration is per world and lasts as long as this object. The destructor puts null back,
    // so the world must outlive it and is not left with a dangling pointer.
    explicit AskedPoses(host::World& world) : world_(world) { ICharacterPoses::Register(world_, this); }
    ~AskedPoses() override { ICharacterPoses::Register(world_, nullptr); }
    // The request is noted before the answer is given, so a refused pose shows up in the list too.
    bool TakePose(BaseItem&, AttachType pose) override {
        asked.push_back("pose " + std::to_string(static_cast<int>(pose)));
        return poseTaken;
    }
    void ShowSleepFace(BaseItem& item) override { asked.push_back("sleep " + item.ConfigId()); }

    std::vector<std::string> asked;
    // The answer to every request. It starts as a refusal, and a test sets it to true to let
    // characters sit or lie down.
    bool poseTaken = false;

  private:
    host::World& world_;
};

class BaseItemAttachTest : public PlacementFixture {
  protected:
    // A bed, seat and shelf in one: a platform with its place point, a sit point and a lie point.
    BaseItem* Furniture(int itemType = 0, int sitType = 1, std::vector<std::int32_t> accepts = {7}) {
        auto row = PlatformRow();
        // These types are matched against the child's parentAngleTyes. The default 7 selects the
        // child's angle of 90.
        row->canPlaceTypes = std::move(accepts);
        row->type = static_cast<std::uint8_t>(itemType);
        row->sitType = static_cast<std::uint8_t>(sitType);
        BaseItem* item = PlatformItem("Furniture", {0.0f, 0.0f}, row, PlatformSpec{.point = true});
        // The points are looked up by name under the model, next to the platform.
        world.createObject("SitPoint", item->model.get());
        world.createObject("LiePoint", item->model.get());
        return item;
    }

    // A child with distinct angles for every rule, that rests at 90 on platforms accepting type 7.
    BaseItem* Child(int scriptType, host::Object* holder) {
        auto row = Row("1001");
        row->scriptType = scriptType;
        row->normalAngle = 5;
        row->holdAngle = 30;
        row->putHeadAngle = 40;
        row->putFaceAngle = 50;
        row->putHandAngle = 60;
        // The two lists belong together by position: type 3 goes with 45 and type 7 with 90. A
        // platform that accepts 7 therefore gives 90, and one that accepts only 8 matches neither
        // and leaves normalAngle, which is 5.
        row->parentAngleTyes = std::vector<std::int32_t>{3, 7};
        row->parentAngles = std::vector<std::int32_t>{45, 90};
        BaseItem* child = MakeItem("Child", Record(row), {}, holder);
        // With the holder and the furniture at the origin this is also the world place, which the
        // cases without a move expect to find unchanged.
        child->object().setLocalPosition({0.3f, 0.4f, 0.0f});
        return child;
    }
};

TEST_F(BaseItemAttachTest, EachAttachTypeHangsTheChildOnItsPoint) {
    struct Case {
        AttachType type;
        int scriptType;
        int parentItemType;
        int sitType;
        // Path under "Model" of the new transform parent; "" = "Model"; "-" = the holder stays the parent.
        std::string parentPath;
        // True when attaching puts the child at the local position given next; false when its
        // world place has to stay as it was.
        bool moved;
        host::Vec2 local;
        DepthType depthType;
        bool forceFront;
        // Tells which rule chose the angle: 30 for a hand that takes, 40 for the head, 50 for the
        // face, 60 for a put hand and 90 for the match with the platform's type.
        int angle;
    };
    // The rows also cover differences within one attach type. On a place point, parent item type 3
    // lowers the child by 0.68. On a seat, script type 1 is lowered by 0.852 with sit type 1,
    // while sit type 2 hangs the child on the model itself and leaves it where it is.
    const std::vector<Case> cases = {
        {AttachType::Place, 0, 0, 1, "Platform", false, {}, DepthType::Behind, false, 90},
        {AttachType::PlacePoint, 0, 0, 1, "Platform/Point", true, {0.0f, 0.0f}, DepthType::Front, false, 90},
        {AttachType::PlacePoint,
         0,
         3,
         1,
         "Platform/Point",
         true,
         {0.0f, -0.68f},
         DepthType::Front,
         false,
         90},
        {AttachType::Sit, 1, 0, 1, "SitPoint", true, {0.0f, -0.852f}, DepthType::Ahead, false, 90},
        {AttachType::Sit, 0, 0, 3, "SitPoint", true, {0.0f, 0.0f}, DepthType::Ahead, false, 90},
        {AttachType::Sit, 1, 0, 2, "", false, {}, DepthType::Ahead, false, 90},
        {AttachType::LieLeft, 1, 0, 1, "LiePoint", true, {0.0f, 0.0f}, DepthType::Front, false, 90},
        {AttachType::LieCenter, 1, 0, 1, "LiePoint", true, {0.0f, 0.0f}, DepthType::Front, false, 90},
        {AttachType::Pack, 0, 0, 1, "", false, {}, DepthType::Back, false, 90},
        {AttachType::LieLeftPlace, 123, 0, 1, "Platform", false, {}, DepthType::Front, false, 90},
        {AttachType::LeftHandTake, 0, 0, 1, "-", false, {}, DepthType::Front, true, 30},
        {AttachType::RightHandTake, 0, 0, 1, "-", false, {}, DepthType::Front, true, 30},
        {AttachType::PutHead, 0, 0, 1, "-", false, {}, DepthType::Front, false, 40},
        {AttachType::PutFace, 0, 0, 1, "-", false, {}, DepthType::Front, false, 50},
        {AttachType::PutLeftHand, 0, 0, 1, "-", false, {}, DepthType::Front, false, 60},
        {AttachType::PutBody, 0, 0, 1, "-", false, {}, DepthType::Front, false, 90},
    };
    for (const Case& c : cases) {
        // Adds the attach type to each failure message, as all the cases share the same checks.
        SCOPED_TRACE(static_cast<int>(c.type));
        BaseItem* parent = Furniture(c.parentItemType, c.sitType);
        // A receiving zone has already put the child under one of the parent's parts.
        host::Object* holder = world.createObject("Holder", parent->model.get());
        BaseItem* child = Child(c.scriptType, holder);

        ASSERT_TRUE(parent->AttachItem(child, c.depthType, c.type, true));
        // The holder itself is under the parent's model, so a child that stays on it is still
        // inside the parent's tree.
        host::Object* expectedParent = c.parentPath == "-"    ? holder
                                       : c.parentPath.empty() ? parent->model.get()
                                                              : parent->model->find(c.parentPath);
        EXPECT_EQ(child->object().parent(), expectedParent);
        const host::Vec3 local = child->object().localPosition();
        // A child that is not moved may still get a new transform parent. Its local position can
        // then change, so the world position is compared instead.
        if (c.moved) {
            EXPECT_NEAR(local.x, c.local.x, 1e-5f);
            EXPECT_NEAR(local.y, c.local.y, 1e-5f);
        } else {
            // The world place is kept: the fall or glide that follows moves the child.
            EXPECT_NEAR(child->object().position().x, 0.3f, 1e-5f);
            EXPECT_NEAR(child->object().position().y, 0.4f, 1e-5f);
        }
        EXPECT_EQ(child->parentItem.get(), parent);
        EXPECT_EQ(child->attachType, c.type);
        // The link has to hold from both ends, and the depth tree has to follow the item tree, or
        // drawing order and ownership would drift apart.
        EXPECT_EQ(parent->childItems, (std::vector<host::Handle<BaseItem>>{child}));
        EXPECT_EQ(child->depthSystem->parentNode, parent->depthSystem.get());
        EXPECT_EQ(child->depthSystem->depthType, c.depthType);
        EXPECT_EQ(child->depthSystem->isForceFront, c.forceFront);
        EXPECT_EQ(child->CalculateAngle(), c.angle);
        // The next case builds its furniture at the same spot, so this one is removed at once.
        parent->object().destroyNow();
    }
}

TEST_F(BaseItemAttachTest, RestingAngleWithoutAParentOrUnderAnAngleClearingParent) {
    // Accepts only type 8, which is not among the child's parent angle types 3 and 7.
    BaseItem* shelf = Furniture(0, 1, {8});
    BaseItem* cup = Child(0, nullptr);
    EXPECT_EQ(cup->CalculateAngle(), 5);
    // A platform that accepts none of the child's parent angle types gives the normal angle.
    ASSERT_TRUE(shelf->AttachItem(cup, DepthType::Behind, AttachType::Place, false));
    EXPECT_EQ(cup->CalculateAngle(), 5);
    // The row is changed after the attach and the new angle shows at once, so CalculateAngle works
    // from the current row and stores nothing when attaching.
    shelf->itemData()->clrChildAngle = true;
    shelf->itemData()->childAngle = -15;
    EXPECT_EQ(cup->CalculateAngle(), -15);
    // Standing up wins over the parent's angle: the same child goes from 5 to -15 to 0 as each
    // stronger rule is switched on.
    cup->forceStand = true;
    EXPECT_EQ(cup->CalculateAngle(), 0);
}

TEST_F(BaseItemAttachTest, RefusalsChangeNothing) {
    BaseItem* bed = Furniture();
    BaseItem* other = Furniture();
    BaseItem* pillow = Child(0, nullptr);
    // Only characters lie down.
    EXPECT_FALSE(bed->AttachItem(pillow, DepthType::Front, AttachType::LieLeft, true));
    // A refusal has to come before any link is made, so the child's item parent, its transform
    // parent and the parent's list are all checked.
    EXPECT_FALSE(pillow->parentItem);
    EXPECT_EQ(pillow->object().parent(), nullptr);
    EXPECT_TRUE(bed->childItems.empty());
    // An item that already hangs somewhere is refused; so is a null item.
    ASSERT_TRUE(other->AttachItem(pillow, DepthType::Front, AttachType::Place, false));
    EXPECT_FALSE(bed->AttachItem(pillow, DepthType::Front, AttachType::Place, false));
    // The first parent keeps the child; a caller has to release an item before attaching it
    // elsewhere.
    EXPECT_EQ(pillow->parentItem.get(), other);
    EXPECT_FALSE(bed->AttachItem(nullptr, DepthType::Front, AttachType::Place, false));
}

TEST_F(BaseItemAttachTest, SeatsAndBedsAskTheCharacterForTheirPose) {
    // Has to be registered before the first attach, since the requests are made during AttachItem.
    AskedPoses poses(world);
    std::vector<std::string>& asked = poses.asked;
    // A reference, so that setting it below changes the answer of the registered object.
    bool& poseTaken = poses.poseTaken;

    BaseItem* bed = Furniture();
    BaseItem* character = Child(ItemScriptTypeConst::CHARACTER, nullptr);
    // A character that cannot take the pose is refused; only the request happened.
    EXPECT_FALSE(bed->AttachItem(character, DepthType::Front, AttachType::Sit, true));
    EXPECT_FALSE(character->parentItem);
    // The number is the value of the attach type, here Sit. Reordering AttachType changes these
    // texts.
    EXPECT_EQ(asked, (std::vector<std::string>{"pose 5"}));

    poseTaken = true;
    asked.clear();
    ASSERT_TRUE(bed->AttachItem(character, DepthType::Front, AttachType::LieRight, true));
    // The pose comes first and the sleeping face after it, under the character's configuration id
    // 1001.
    EXPECT_EQ(asked, (std::vector<std::string>{"pose 7", "sleep 1001"}));
    // A seated item that is no character takes no pose.
    asked.clear();
    BaseItem* chair = Furniture();
    ASSERT_TRUE(chair->AttachItem(Child(0, nullptr), DepthType::Front, AttachType::Sit, true));
    EXPECT_TRUE(asked.empty());
    // A baby laid on a bed's platform falls asleep.
    BaseItem* cot = Furniture();
    ASSERT_TRUE(cot->AttachItem(Child(ItemScriptTypeConst::BABY, nullptr), DepthType::Front,
                                AttachType::LieLeftPlace, true));
    // The baby is only given the sleeping face. No pose is asked for, although one would be
    // granted.
    EXPECT_EQ(asked, (std::vector<std::string>{"sleep 1001"}));
}

TEST_F(BaseItemAttachTest, BenchesSeatManyChairsOne) {
    // Sit type 2 still has room after its first sitter, while sit type 1 is full with one.
    BaseItem* bench = Furniture(0, 2);
    BaseItem* chair = Furniture(0, 1);
    for (BaseItem* seat : {bench, chair}) {
        seat->itemData()->canSit = true;
        ASSERT_TRUE(seat->AttachItem(Child(ItemScriptTypeConst::CHARACTER, nullptr), DepthType::Front,
                                     AttachType::Sit, true));
    }
    EXPECT_TRUE(bench->CanSit());
    EXPECT_FALSE(chair->CanSit());
}

TEST_F(BaseItemAttachTest, AChildOfAFloatingItemFloatsWithIt) {
    BaseItem* boat = Furniture();
    // The boat floats before the sailor comes aboard, so the state and the height of 2.5 have to
    // be handed over by the attach itself.
    boat->InWater(true, 2.5f, true);
    BaseItem* sailor = Child(0, nullptr);
    ASSERT_TRUE(boat->AttachItem(sailor, DepthType::Front, AttachType::Place, false));
    EXPECT_TRUE(sailor->inWater);
    EXPECT_FLOAT_EQ(sailor->waterHeight, 2.5f);
    // Only an item hanging on the water itself gets a wave around it.
    EXPECT_FALSE(sailor->waterLine);
}

TEST_F(BaseItemAttachTest, ACharacterPutInTheStorageBoxDropsWhatStaysInThePlace) {
    BaseItem* box = Furniture();
    // Only the box is given the layer. It has to pass through the character to the apple, which is
    // two levels down.
    box->archiveData->layer = GameConst::LAYER_STORAGE_BOX;
    BaseItem* character = Child(ItemScriptTypeConst::CHARACTER, nullptr);
    BaseItem* key = MakeItem("Key");
    // Marks the key as something that must not leave its place, so it is let go when its holder
    // changes layer.
    key->itemData()->dontPutOtherScene = true;
    BaseItem* apple = MakeItem("Apple");
    // Both hands are filled before the character goes into the box, because the check on held
    // items happens at that moment.
    ASSERT_TRUE(character->AttachItem(key, DepthType::Front, AttachType::LeftHandTake, false));
    ASSERT_TRUE(character->AttachItem(apple, DepthType::Front, AttachType::RightHandTake, false));

    ASSERT_TRUE(box->AttachItem(character, DepthType::Front, AttachType::Place, false));
    EXPECT_FALSE(key->parentItem);
    EXPECT_EQ(apple->parentItem.get(), character);
    EXPECT_EQ(apple->archiveData->layer, GameConst::LAYER_STORAGE_BOX);
}

TEST_F(BaseItemAttachTest, ReleaseAllReleasesTheLatestChildFirst) {
    auto* shelf = PlatformItem<RecordingItem>("Shelf", {0.0f, 0.0f}, PlatformRow());
    for (const char* name : {"A", "B", "C"}) {
        BaseItem* child = MakeItem(name);
        ASSERT_TRUE(shelf->AttachItem(child, DepthType::Behind, AttachType::Place, false));
    }
    shelf->ReleaseAllAttachItems();
    // The children were attached as A, B, C. Seeing all three names also shows that the release
    // goes through the virtual ReleaseAttachItem for each child.
    EXPECT_EQ(shelf->released, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_TRUE(shelf->childItems.empty());
}

TEST_F(BaseItemAttachTest, AnItemTakenOverByAnotherCreatorLeavesTheFirstOne) {
    auto* firstBox = Movable<RecordingItem>("FirstBox", {0.0f, 0.0f});
    auto* secondBox = Movable<RecordingItem>("SecondBox", {3.0f, 0.0f});
    BaseItem* product = Movable("Product", {0.0f, 1.0f});

    firstBox->AddCreateItem(product);
    // Adding the same product twice leaves a single entry in the list.
    firstBox->AddCreateItem(product);
    EXPECT_EQ(firstBox->archiveData->createIndexs, (std::vector<std::uint32_t>{product->Index()}));
    EXPECT_EQ(product->archiveData->createParentIndex, firstBox->Index());

    secondBox->AddCreateItem(product);
    // The new creator takes the product out of the old one's list by itself. The count of 1 also
    // shows that the repeated add above did not remove and add it again.
    EXPECT_EQ(firstBox->removedCreated, 1);
    EXPECT_TRUE(firstBox->archiveData->createIndexs.empty());
    EXPECT_EQ(secondBox->archiveData->createIndexs, (std::vector<std::uint32_t>{product->Index()}));
    EXPECT_EQ(product->archiveData->createParentIndex, secondBox->Index());

    secondBox->RemoveCreateItem(product);
    EXPECT_TRUE(secondBox->archiveData->createIndexs.empty());
    // An index of 0 stands for having no creator, so both sides of the link are cleared.
    EXPECT_EQ(product->archiveData->createParentIndex, 0u);
}

}  // namespace
}  // namespace items_test
