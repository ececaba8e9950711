// Food: stacking two high (where the lower food may stand, both changing first, a changed lower food kept
// in its hand), the change of form by a double tap and by a hard fall (and a refused change keeping the old
// food whole), browning in steps with its saved colour; plates that stack; the ice-cream cone.
#include <gtest/gtest.h>

#include <string>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/place/food/DishItem.hpp"
#include "items/place/food/FoodItem.hpp"
#include "items/place/food/IceCreamItem.hpp"
#include "tests/items/place/PlaceItemFixture.hpp"

namespace items_test {
namespace {

// Contacts are put straight into itemColls, so a case decides what a dropped food touches. The
// changes counter and the touch belong to the base fixture and carry on through a whole case.
class Foods : public PlaceItemFixture {
  protected:
    // The ground's box is 1 high and centred at -0.5, so its top lies at y 0 and a food's height
    // is also how far it can fall.
    void SetUp() override {
        PlaceItemFixture::SetUp();
        host::Object* ground = world.createObject("Ground");
        ground->setLayer(LayerConst::GROUND);
        ground->setPosition({0.0f, -0.5f, 0.0f});
        ground->addComponent<host::BoxCollider>()->setSize({100.0f, 1.0f});
    }

    // Making a row is enough for the scene to be able to build that id, which is why cases call
    // this for a next form and drop the result. An id never passed here, such as nosuchfood, is a
    // change that fails. With next empty, changeIds is left as ChangeableRow made it.
    std::shared_ptr<ItemData> FoodRow(const std::string& id, bool stackable = true,
                                      std::vector<std::string> next = {}) {
        auto row = ChangeableRow<FoodItem>(id);
        row->scriptType = ItemScriptTypeConst::FOOD;
        row->type = stackable ? ItemTypeConst::STACK_FOOD : 0;
        row->canDrag = true;
        row->canEat = true;
        row->canBurn = true;
        if (!next.empty()) row->changeIds = std::move(next);
        return row;
    }

    // A food with its stack point 0.3 above its origin.
    FoodItem* Food(std::shared_ptr<ItemData> row, host::Vec2 at = {}) {
        host::Object* root = MakeModel("Food");
        root->setPosition({at.x, at.y, 0.0f});
        Child(root->findChild("Model"), "StackPoint", {0.0f, 0.3f});
        return Add(Build<FoodItem>(root, row));
    }

    // A plain item told apart by its row alone: the script type makes it a character or a plate
    // for the food that looks at what it stands on. Empty placeTypes leave the row's own value.
    BaseItem* Holder(int scriptType, std::vector<int> placeTypes = {}) {
        auto row = Row("holder");
        row->scriptType = scriptType;
        if (!placeTypes.empty()) row->canPlaceTypes = std::move(placeTypes);
        return Add(MakePlain("Holder", row));
    }

    // Three links have to agree: the owner, the attach type and the transform parent, which is the
    // lower food's stack point and not its root.
    static bool StackedOn(BaseItem* top, BaseItem* below) {
        return top->parentItem.get() == below && top->attachType == BaseItem::AttachType::StackUp &&
               top->object().parent() == below->GetStackPoint();
    }

    // Reads the colour the sprite is drawn with, not the food's bodyColor, so a case can check
    // both. The host's colour type is turned into the game's own for the comparison.
    static Color32 Tint(FoodItem* food) {
        const host::Color32 c = food->modelSprite->color32();
        return {c.r, c.g, c.b, c.a};
    }
};

TEST_F(Foods, AStackableFoodGoesOnTopOfOneStandingFreeInAHandOrOnAnOpenSurface) {
    struct Case {
        const char* where;
        int holderType;  // -1: on the ground
        std::vector<int> placeTypes;
        BaseItem::AttachType heldAs;
        bool stacks;
    };
    // The plate differs from the character's spot in two ways: its holder is a dish, and its place
    // types hold only 1, without 1024.
    const Case cases[] = {
        {"on the ground", -1, {}, BaseItem::AttachType::None, true},
        {"on an open surface", 0, {6666}, BaseItem::AttachType::Place, true},
        {"on a character's spot", 0, {1, 1024}, BaseItem::AttachType::Place, true},
        {"in a hand", ItemScriptTypeConst::CHARACTER, {}, BaseItem::AttachType::LeftHandTake, true},
        {"on a plate", ItemScriptTypeConst::DISH, {1}, BaseItem::AttachType::Place, false},
    };
    for (const Case& c : cases) {
        FoodItem* below = Food(FoodRow("bread"));
        if (c.holderType >= 0) {
            ASSERT_TRUE(
                Holder(c.holderType, c.placeTypes)->AttachItem(below, DepthType::Front, c.heldAs, false));
        }
        FoodItem* top = Food(FoodRow("cheese"));
        // Given by hand, so the foods left at the origin by earlier rounds are not among the
        // contacts.
        top->itemColls = {ColliderData(below->coll.get(), below)};
        ForgetSounds();
        EXPECT_EQ(top->ScriptCheckCollsEnd(), c.stacks) << c.where;
        EXPECT_EQ(StackedOn(top, below), c.stacks) << c.where;
        EXPECT_EQ(SoundsAndPool::Played("sound_explode"), c.stacks) << c.where;
    }

    // A stack takes no third food, and a food that does not stack stays where it is dropped.
    FoodItem* bottom = Food(FoodRow("bread"));
    FoodItem* middle = Food(FoodRow("cheese"));
    middle->itemColls = {ColliderData(bottom->coll.get(), bottom)};
    ASSERT_TRUE(middle->ScriptCheckCollsEnd());
    FoodItem* third = Food(FoodRow("ham"));
    third->itemColls = {ColliderData(bottom->coll.get(), bottom)};
    EXPECT_FALSE(third->ScriptCheckCollsEnd());
    FoodItem* apple = Food(FoodRow("apple", false));
    apple->itemColls = {ColliderData(middle->coll.get(), middle)};
    EXPECT_FALSE(apple->ScriptCheckCollsEnd());
}

TEST_F(Foods, BothFoodsTakeTheirNextFormFirstAndAChangedLowerFoodStaysInItsHand) {
    FoodRow("sandwichtop");
    FoodRow("sandwichbottom");
    BaseItem* hand = Holder(ItemScriptTypeConst::CHARACTER);
    FoodItem* below = Food(FoodRow("bread", true, {"sandwichbottom"}));
    // The right hand and the Ahead depth are set here so that the new lower food can be seen to
    // take over both.
    ASSERT_TRUE(hand->AttachItem(below, DepthType::Ahead, BaseItem::AttachType::RightHandTake, false));
    FoodItem* top = Food(FoodRow("cheese", true, {"sandwichtop"}));
    top->itemColls = {ColliderData(below->coll.get(), below)};
    EXPECT_TRUE(top->ScriptCheckCollsEnd());
    EXPECT_EQ(changes, 2);
    // One child still: the changed food took the old one's place in the hand rather than joining
    // it. The pointers below and top name the foods from before the change, so the new pair is
    // reached from the hand downwards.
    ASSERT_EQ(hand->childItems.size(), 1u);
    BaseItem* newBelow = hand->childItems[0].get();
    EXPECT_EQ(newBelow->ConfigId(), "sandwichbottom");
    EXPECT_EQ(newBelow->attachType, BaseItem::AttachType::RightHandTake);
    EXPECT_EQ(newBelow->depthSystem->depthType, DepthType::Ahead);
    ASSERT_EQ(newBelow->childItems.size(), 1u);
    BaseItem* newTop = newBelow->childItems[0].get();
    EXPECT_EQ(newTop->ConfigId(), "sandwichtop");
    EXPECT_TRUE(StackedOn(newTop, newBelow));
}

TEST_F(Foods, ADoubleTapChangesAFoodWithoutChildrenAndARefusedChangeKeepsItWhole) {
    FoodRow("slices");
    FoodItem* cake = Food(FoodRow("cake", false, {"slices"}), {2.0f, 1.0f});
    FoodItem* cherry = Food(FoodRow("cherry"));
    ASSERT_TRUE(cake->AttachItem(cherry, DepthType::Front, BaseItem::AttachType::StackUp, true));
    // With the cherry on it the cake ignores the tap; the same tap works once the cherry is
    // released.
    cake->DoubleTouch(touch);
    EXPECT_EQ(changes, 0);
    cake->ReleaseAttachItem(cherry);

    // Read before the change, because the cake is replaced by a new item that takes over its
    // index.
    const std::uint32_t index = cake->Index();
    cake->DoubleTouch(touch);
    ASSERT_EQ(changes, 1);
    BaseItem* slices = scene.items.back().get();
    EXPECT_EQ(slices->ConfigId(), "slices");
    EXPECT_EQ(slices->Index(), index);
    EXPECT_TRUE(SoundsAndPool::Played("sound_explode"));
    // Dropped from where the cake was: it falls to the ground below.
    EXPECT_FLOAT_EQ(slices->GetPosition().x, 2.0f);
    EXPECT_EQ(slices->CurMoveAnimType(), BaseItem::MoveAnimType::FreeFall);

    // A next form the scene cannot make leaves the food as it was.
    FoodItem* pie = Food(FoodRow("pie", false, {"nosuchfood"}));
    // A second owner of the record, so it can be compared and read after the tap whatever became
    // of the pie.
    const std::shared_ptr<ItemArchiveData> record = pie->archiveData;
    pie->DoubleTouch(touch);
    world.step();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pie->ConfigId(), "pie");
    EXPECT_EQ(pie->archiveData, record);
    EXPECT_EQ(record->itemData->id, "pie");
}

TEST_F(Foods, AFoodSoConfiguredBreaksWhenItFallsFromHigherThan1Point4) {
    FoodRow("brokenegg");
    // The limit itself does not break the egg: at 1.4 it rebounds, and only a higher fall breaks
    // it. The counter is cleared because it would run on from the first round.
    for (const float height : {1.5f, 1.4f}) {
        changes = 0;
        auto row = FoodRow("egg", false, {"brokenegg"});
        row->scriptParams = "1";
        FoodItem* egg = Food(row, {0.0f, height});
        // The touch is put at the egg's own height, so picking it up and letting go leave the
        // length of the fall as it was set.
        touch.curPos = {0.0f, height};
        // A release soon after an earlier one would be a double tap.
        egg->lastTouchUpTime = -1.0f;
        egg->TouchDown(touch);
        egg->TouchUp(touch);
        ASSERT_EQ(egg->CurMoveAnimType(), BaseItem::MoveAnimType::FreeFall) << height;
        // The fall ends on the ground's top, so its length is the height given above. The two
        // flags that follow are opposites here: an egg due to break does not rebound.
        EXPECT_NEAR(egg->moveEndPoint.y, 0.0f, 1e-4f);
        EXPECT_EQ(egg->isChangeWhenFall, height > 1.4f) << height;
        EXPECT_EQ(egg->needRebound, height <= 1.4f) << height;
        // 60 frames of 0.02 s are 1.2 s, enough for the fall to finish.
        Frames(60);
        EXPECT_EQ(changes, height > 1.4f ? 1 : 0) << height;
    }
}

TEST_F(Foods, ToastingBrownsAWhiteFoodInElevenStepsAndTheColourIsSaved) {
    FoodItem* bread = Food(FoodRow("bread"));
    FoodItem* butter = Food(FoodRow("butter"));
    ASSERT_TRUE(bread->AttachItem(butter, DepthType::Front, BaseItem::AttachType::StackUp, true));
    JsonValue white = JsonValue::MakeObject();
    bread->PackData(white);
    // A food that was not toasted writes no colour, so a missing key means the model's own.
    EXPECT_EQ(white.Find(AttributeName::BODY_COLOR_G), nullptr);

    bread->StartBurn();
    // One step in each call, as 0.61 s is just past 0.6 s. A step takes 6 off green and 9 off
    // blue: after one the colour is 255, 249, 246, after ten 255, 195, 165.
    for (int step = 1; step <= 10; ++step) {
        bread->Burn(0.61f);
        EXPECT_EQ(bread->bodyColor, (Color32{255, static_cast<std::uint8_t>(255 - 6 * step),
                                             static_cast<std::uint8_t>(255 - 9 * step), 255}))
            << step;
    }
    bread->Burn(0.61f);
    // An eleventh full step would give 189 and 156; it stops at 190 and 160 instead, and further
    // toasting leaves it there.
    EXPECT_EQ(bread->bodyColor, (Color32{255, 190, 160, 255}));
    EXPECT_EQ(Tint(bread), (Color32{255, 190, 160, 255}));
    bread->Burn(0.61f);
    EXPECT_EQ(bread->bodyColor, (Color32{255, 190, 160, 255}));
    // The burnable food on top toasted along; a step needs more than 0.6 s.
    EXPECT_EQ(butter->bodyColor, (Color32{255, 190, 160, 255}));
    FoodItem* slow = Food(FoodRow("toast"));
    slow->Burn(0.6f);
    EXPECT_EQ(slow->bodyColor.g, 255);

    JsonValue obj = JsonValue::MakeObject();
    bread->PackData(obj);
    EXPECT_EQ(obj.Find(AttributeName::BODY_COLOR_R)->AsInt(), 255);
    EXPECT_EQ(obj.Find(AttributeName::BODY_COLOR_G)->AsInt(), 190);
    EXPECT_EQ(obj.Find(AttributeName::BODY_COLOR_B)->AsInt(), 160);
    std::string problems;
    // The unpacked record goes to a new food through Init, because Food() would start it from a
    // row, without the saved colour.
    auto record = BaseItem::UnpackData(obj, bread->archiveData->itemData, problems);
    ASSERT_TRUE(record);
    host::Object* root = MakeModel("Loaded");
    auto* loaded = root->addComponent<FoodItem>();
    loaded->Init(record);
    EXPECT_EQ(Tint(loaded), (Color32{255, 190, 160, 255}));
    // A new food's record has no colour: it keeps its model's.
    EXPECT_EQ(Tint(Food(FoodRow("fresh"))), (Color32{255, 255, 255, 255}));
}

TEST_F(Foods, PlatesStackTwoHighAndAPlateWithFoodTakesNoPlate) {
    auto dishRow = Row("plate");
    dishRow->scriptType = ItemScriptTypeConst::DISH;
    auto plate = [&] { return Add(MakePlain<DishItem>("Plate", dishRow)); };
    DishItem* lower = plate();
    DishItem* upper = plate();
    BaseItem* apple = Food(FoodRow("apple", false));
    // An empty plate takes a plate or a food. Once a plate stands on it, it takes neither, and
    // whatever comes next has to go on the upper one.
    EXPECT_TRUE(lower->CanPlaceOnPlatform(upper));
    EXPECT_TRUE(lower->CanPlaceOnPlatform(apple));
    ASSERT_TRUE(lower->AttachItem(upper, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_FALSE(lower->CanPlaceOnPlatform(apple));
    EXPECT_FALSE(lower->CanPlaceOnPlatform(plate()));
    ASSERT_TRUE(upper->AttachItem(apple, DepthType::Front, BaseItem::AttachType::Place, false));
    // Food on it closes a plate to other plates but not to more food.
    EXPECT_FALSE(upper->CanPlaceOnPlatform(plate()));
    EXPECT_TRUE(upper->CanPlaceOnPlatform(Food(FoodRow("pear", false))));
}

TEST_F(Foods, AnEmptyConeFillsAtAnIceCreamMachineAndIsSavedFull) {
    auto machineRow = Row("icecreammachine");
    machineRow->type = ItemTypeConst::ICE_CREAM_MAKER;
    BaseItem* machine = Add(MakePlain("Machine", machineRow));
    auto coneRow = Row("cone");
    coneRow->scriptType = ItemScriptTypeConst::ICE_CREAM;
    coneRow->canDrag = true;
    coneRow->canPlaceTypes = std::vector<int>{6666};
    // The state is in the record before Init, so an empty cone and one restored full are built the
    // same way. The IceCream part starts hidden; its box, 0.8 by 0.6 at 0.5 up, is what the cone's
    // collider becomes when full.
    auto cone = [&](int state) {
        host::Object* root = MakeModel("Cone");
        root->setPosition({30.0f, 30.0f, 0.0f});
        Part(root->findChild("Model"), "IceCream", {0.0f, 0.5f}, {0.8f, 0.6f})->setActive(false);
        auto* item = root->addComponent<IceCreamItem>();
        auto record = Record(coneRow);
        record->state = state;
        item->Init(record);
        return Add(item);
    };
    IceCreamItem* empty = cone(0);
    const host::Vec2 builtSize = empty->coll->size();
    // Not carried, it does not fill.
    empty->OnItemTriggerEnter(ColliderData(machine->coll.get(), machine));
    EXPECT_EQ(empty->state, IceCreamItem::State::Empty);
    JsonValue emptyObj = JsonValue::MakeObject();
    empty->PackData(emptyObj);
    EXPECT_EQ(emptyObj.Find(AttributeName::STATE), nullptr);
    EXPECT_TRUE(empty->model->getComponent<host::SpriteRenderer>()->enabled());
    EXPECT_EQ(empty->coll->size(), builtSize);

    touch.curPos = {30.0f, 30.0f};
    // Holding the cone is what makes the difference: the same contact that did nothing above now
    // fills it.
    empty->TouchDown(touch);
    empty->OnItemTriggerEnter(ColliderData(machine->coll.get(), machine));
    EXPECT_EQ(empty->state, IceCreamItem::State::Full);
    EXPECT_TRUE(empty->iceCream->activeSelf());
    EXPECT_FALSE(empty->model->getComponent<host::SpriteRenderer>()->enabled());
    EXPECT_EQ(empty->coll->offset(), (host::Vec2{0.0f, 0.5f}));
    EXPECT_EQ(empty->coll->size(), (host::Vec2{0.8f, 0.6f}));
    EXPECT_FALSE(empty->CanPlaceItem(Food(FoodRow("apple", false))));

    JsonValue obj = JsonValue::MakeObject();
    empty->PackData(obj);
    EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), 1);
    // Restored full from the record alone, with no machine and no touch, down to its collider.
    IceCreamItem* restored = cone(1);
    EXPECT_EQ(restored->state, IceCreamItem::State::Full);
    EXPECT_EQ(restored->coll->size(), (host::Vec2{0.8f, 0.6f}));
}

}  // namespace
}  // namespace items_test
