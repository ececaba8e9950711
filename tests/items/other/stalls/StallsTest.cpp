// Food stall devices: the popcorn cup filling at popcorn, the cotton-candy stick growing in the machines
// and kept across a reload, the grill heating only what it took and smoking above the occupied points, the
// food cup eaten from at a mouth and a cup after, the second gas stove's pulsing light.
#include <gtest/gtest.h>

#include <string>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/WaterDispenserItem.hpp"
#include "items/other/stalls/CottonCandyItem.hpp"
#include "items/other/stalls/CottonCandyMakerItem.hpp"
#include "items/other/stalls/FoodCupItem.hpp"
#include "items/other/stalls/GasStoveBItem.hpp"
#include "items/other/stalls/GrillItem.hpp"
#include "items/other/stalls/PopcornCupItem.hpp"
#include "tests/items/place/PlaceItemFixture.hpp"
#include "tests/items/place/shop/ShopFixture.hpp"

namespace items_test {
namespace {

using S = ItemScriptTypeConst;
// Runs the food stall items through collider events, touches and frames, and checks their state,
// visuals and saved data. The fixtures build small models holding just the named children the
// items look up, then feed enter and exit events by hand instead of relying on physics. A frame
// lasts 0.02 s, so 50 frames make a second, and most expected amounts follow from that. Parts that
// should appear later start hidden, so seeing them proves the item switched them. Reload tests
// pack an item, unpack the result with the same row and build a second item from it.
constexpr auto Place = BaseItem::AttachType::Place;

// A burnable item that counts the grill's calls.
class Sausage : public BaseItem {
  public:
    // Counts without calling the base, so a test sees exactly how often heating was started.
    void StartBurn() override { ++starts; }
    // Adds up the time passed in, which lets a test compare it with the frames run.
    void Burn(float time) override { burnt += time; }
    int starts = 0;
    float burnt = 0.0f;
};

class Stalls : public ShopFixture {
  protected:
    std::shared_ptr<ItemData> TypedRow(const std::string& id, int scriptType) {
        auto row = Row(id);
        row->scriptType = scriptType;
        return row;
    }
    // Pairs the item's own collider with the item itself, as if the whole item had been touched.
    ColliderData Touching(BaseItem* item) { return ColliderData(item->coll.get(), item); }
};

TEST_F(Stalls, APopcornCupFillsAtPopcornOnlyWhileEmptyAndIsEatenOnlyFull) {
    host::Object* root = MakeModel("Cup");
    // Hidden before the item is built, so the later check that it is active proves that filling
    // showed it.
    Child(root->findChild("Model"), "Popcorn")->setActive(false);
    auto* cup = Add(Build<PopcornCupItem>(root, TypedRow("popcorncup", S::POPCORN_CUP)));
    auto popcornRow = Row("popcorn");
    popcornRow->type = ItemTypeConst::POPCORN;
    BaseItem* popcorn = Add(MakePlain("Popcorn", popcornRow));
    BaseItem* other = Add(MakePlain("Other", Row("other")));
    EXPECT_FALSE(cup->CanEat());

    // A cup holding something takes no popcorn; nor does popcorn count that is not popcorn.
    cup->AttachItem(other, DepthType::Front, Place, false);
    cup->OnItemTriggerEnter(Touching(popcorn));
    // The cup is emptied first, so the next refusal can come only from the item's type and not
    // from something being held.
    cup->ReleaseAttachItem(other);
    cup->OnItemTriggerEnter(Touching(other));
    EXPECT_EQ(cup->state, PopcornCupItem::State::Empty);
    // Refused popcorn must stay in the world; it is removed only when the cup really takes it.
    EXPECT_TRUE(removals->removed.empty());
    JsonValue empty = JsonValue::MakeObject();
    cup->PackData(empty);
    // An empty cup leaves the state key out altogether, while a full one writes 1.
    EXPECT_EQ(empty.Find(AttributeName::STATE), nullptr);

    cup->OnItemTriggerEnter(Touching(popcorn));
    EXPECT_EQ(cup->state, PopcornCupItem::State::Full);
    // Filling uses up the popcorn: that one item, and nothing else, is removed.
    EXPECT_EQ(removals->removed, std::vector<std::uint32_t>{popcorn->Index()});
    EXPECT_TRUE(root->findChild("Model")->findChild("Popcorn")->activeSelf());
    EXPECT_TRUE(cup->CanEat());
    // The same item could be attached while the cup was empty; once full, the cup has no room for
    // it.
    EXPECT_FALSE(cup->CanPlaceItem(other));
    JsonValue full = JsonValue::MakeObject();
    cup->PackData(full);
    EXPECT_EQ(full.Find(AttributeName::STATE)->AsInt(), 1);
}

class CottonCandy : public Stalls {
  protected:
    void SetUp() override {
        Stalls::SetUp();
        stickRow = TypedRow("cottoncandy", S::COTTON_CANDY);
        // The row allows eating from the start, so a refusal by CanEat comes from the candy not
        // being grown.
        stickRow->canEat = true;
        makerA = Maker("MakerA");
        makerB = Maker("MakerB");
    }
    CottonCandyMakerItem* Maker(const std::string& name) {
        return Add(MakePlain<CottonCandyMakerItem>(name, TypedRow("maker", S::COTTON_CANDY_MAKER)));
    }
    // Takes a record rather than a row, so one builder serves both a new stick and one reloaded
    // from saved data.
    CottonCandyItem* Stick(std::shared_ptr<ItemArchiveData> record) {
        host::Object* root = MakeModel("Stick");
        host::Object* modelObject = root->findChild("Model");
        AddDigits(modelObject);
        Child(Child(modelObject, "CottonCandy"), "Sprite")->addComponent<host::SpriteRenderer>();
        auto* stick = root->addComponent<CottonCandyItem>();
        // Init comes after the children are made, since the item's candy object has to be there to
        // be found.
        stick->Init(std::move(record));
        return Add(stick);
    }
    std::shared_ptr<ItemData> stickRow;
    CottonCandyMakerItem* makerA = nullptr;
    CottonCandyMakerItem* makerB = nullptr;
};

TEST_F(CottonCandy, GrowsInTwoSecondsWhileHeldInTheMachinesAndIsKeptAcrossAReload) {
    CottonCandyItem* stick = Stick(Record(stickRow));
    EXPECT_FALSE(stick->CanEat());
    EXPECT_FALSE(stick->cottonCandy->activeSelf());
    stick->TouchDown(touch);
    stick->OnItemTriggerEnter(Touching(makerA));
    stick->OnItemTriggerEnter(Touching(makerB));
    stick->OnItemTriggerEnter(Touching(makerA));  // already listed
    EXPECT_EQ(stick->collItemList.size(), 2u);
    // One second of the two needed, so progress reaches 0.5 and the scale follows it. Two machines
    // do not double the speed.
    Frames(50);
    EXPECT_NEAR(stick->progress, 0.5f, 1e-3f);
    // Only the range is checked here; the exact index matters after the reload, where it must be
    // the same.
    EXPECT_GE(stick->cottonCandyIndex, 0);
    EXPECT_LT(stick->cottonCandyIndex, 10);
    EXPECT_NEAR(stick->cottonCandy->localScale().x, 0.5f, 1e-3f);
    // Leaving one machine keeps it growing; leaving both stops it.
    stick->OnItemTriggerExit(Touching(makerA));
    EXPECT_TRUE(stick->isMaking);
    stick->OnItemTriggerExit(Touching(makerB));
    EXPECT_FALSE(stick->isMaking);
    // Ten frames away from both machines must add nothing to the 0.5 already grown.
    Frames(10);
    EXPECT_NEAR(stick->progress, 0.5f, 1e-3f);
    stick->OnItemTriggerEnter(Touching(makerA));
    // 60 frames are 1.2 s, which would carry 0.5 to 1.1; progress has to stop at exactly 1.
    Frames(60);
    EXPECT_EQ(stick->progress, 1.0f);
    EXPECT_FALSE(stick->isMaking);
    EXPECT_TRUE(stick->CanEat());
    EXPECT_NEAR(stick->coll->size().y, 1.87f, 1e-3f);
    stick->TouchUp(touch);
    // No exit event came for the first machine, so it is letting go that empties the list.
    EXPECT_TRUE(stick->collItemList.empty());
    // A full candy no longer reacts to a machine.
    stick->TouchDown(touch);
    stick->OnItemTriggerEnter(Touching(makerB));
    EXPECT_FALSE(stick->isMaking);

    JsonValue saved = JsonValue::MakeObject();
    stick->PackData(saved);
    std::string problems;
    auto record = BaseItem::UnpackData(saved, stickRow, problems);
    // Unpacking reports trouble through this string, so it must stay empty for the record to count
    // as accepted.
    EXPECT_EQ(problems, "");
    CottonCandyItem* loaded = Stick(record);
    EXPECT_EQ(loaded->progress, 1.0f);
    EXPECT_EQ(loaded->cottonCandyIndex, stick->cottonCandyIndex);
    EXPECT_TRUE(loaded->cottonCandy->activeSelf());
    EXPECT_TRUE(loaded->CanEat());
}

class Grill : public Stalls {
  protected:
    GrillItem* MakeGrill(std::initializer_list<float> points, const std::string& effect = "efc_smoke") {
        host::Object* root =
            MakeModel("Grill", {.front = false, .back = false, .platformAreas = {"Platform"}});
        host::Object* modelObject = root->findChild("Model");
        int n = 0;
        // The points are named Efc0, Efc1 and so on in list order, and the smoke flags are
        // expected in that same order.
        for (float x : points) Child(modelObject, "Efc" + std::to_string(n++), {x, 0.5f});
        auto row = TypedRow("grill", S::GRILL);
        row->effect = effect;
        row->canPlaceTypes = std::vector<int>{0};
        return Add(Build<GrillItem>(root, row));
    }
    Sausage* Food(float x) {
        auto row = Row("sausage");
        // Marks the food as burnable, which the grill tests need for it to be heated.
        row->canBurn = true;
        auto* food = Add(MakePlain<Sausage>("Sausage", row));
        food->object().setPosition({x, 0.0f, 0.0f});
        return food;
    }
    bool Put(GrillItem* grill, Sausage* food) {
        // Read before attaching, because attaching can change the parent and with it the position.
        const float x = food->object().position().x;
        const bool taken = grill->AttachItem(food, DepthType::Front, Place, false);
        food->object().setLocalPosition({x, 0.0f, 0.0f});
        // The food was moved after it was attached, so the grill has to look again at which points
        // are occupied. The move and this check run even when the food was refused.
        grill->CheckState();
        return taken;
    }
};

TEST_F(Grill, HeatsOnlyWhatItTookAndSmokesAboveTheOccupiedPoints) {
    GrillItem* grill = MakeGrill({-0.5f, 0.5f});
    Sausage* left = Food(-0.6f);
    ASSERT_TRUE(Put(grill, left));
    EXPECT_EQ(left->starts, 1);
    EXPECT_EQ(grill->state, GrillItem::State::Burn);
    // At -0.6 the food is 0.1 from the first point and 1.1 from the second, so only the first
    // smokes. The next one, at 0.3, is 0.2 from the second point and 0.8 from the first.
    EXPECT_EQ(grill->smokeEnableds, (std::vector<bool>{true, false}));
    Sausage* right = Food(0.3f);
    Put(grill, right);
    EXPECT_EQ(grill->smokeEnableds, (std::vector<bool>{true, true}));
    Frames(5);
    // Five frames of 0.02 s add up to 0.1.
    EXPECT_NEAR(left->burnt, 0.1f, 1e-4f);
    grill->ReleaseAttachItem(left);
    // No explicit CheckState here: releasing food must update the smoke by itself.
    EXPECT_EQ(grill->smokeEnableds, (std::vector<bool>{false, true}));

    // Food already held elsewhere is refused and not heated; nothing given heats nothing.
    GrillItem* other = MakeGrill({0.0f});
    EXPECT_FALSE(other->AttachItem(right, DepthType::Front, Place, false));
    // Still 1 from the first grill, so the refused attach did not start the heating again.
    EXPECT_EQ(right->starts, 1);
    EXPECT_FALSE(other->AttachItem(nullptr, DepthType::Front, Place, false));
    EXPECT_EQ(other->state, GrillItem::State::Normal);
    grill->ReleaseAttachItem(right);
    // Only when the last food leaves does the grill stop burning.
    EXPECT_EQ(grill->state, GrillItem::State::Normal);
}

TEST_F(Grill, WithoutSmokePointsOrEffectItStillHeatsAndShowsNoSmoke) {
    // Both grills are built before the first pass, so they stand in the world together.
    for (GrillItem* grill : {MakeGrill({}), MakeGrill({0.0f}, "")}) {
        Sausage* food = Food(0.0f);
        ASSERT_TRUE(Put(grill, food));
        EXPECT_EQ(grill->state, GrillItem::State::Burn);
        Frames(2);
        EXPECT_GT(food->burnt, 0.0f);
        for (const SpawnHandle& smoke : grill->smokeEfcs) EXPECT_FALSE(smoke);
    }
}

class FoodCup : public PlaceItemFixture {
  protected:
    // Without a record the cup starts new from the row; with one it is restored from saved data.
    FoodCupItem* Cup(std::shared_ptr<ItemArchiveData> record = nullptr) {
        host::Object* root = MakeModel("FoodCup");
        host::Object* modelObject = root->findChild("Model");
        Part(modelObject, "Food");
        // Matches a cup still holding food. A restored empty cup must swap the two parts itself.
        Part(modelObject, "WaterFill")->setActive(false);
        auto* cup = root->addComponent<FoodCupItem>();
        cup->Init(record ? record : Record(row));
        return Add(cup);
    }
    WaterDispenserItem* Tap() {
        auto tapRow = Row("tap");
        tapRow->scriptType = S::FAUCET;
        tapRow->bodyColor = {40, 120, 250, 255};
        host::Object* root = MakeModel("Tap");
        host::Object* modelObject = root->findChild("Model");
        // The outlet is a trigger with its own collider, separate from the tap's, so reaching the
        // water differs from touching the tap.
        Child(modelObject, "WaterOutlet")->addComponent<host::BoxCollider>()->setTrigger(true);
        Part(modelObject, "Water");
        return Add(Build<WaterDispenserItem>(root, tapRow));
    }
    // Reads the trigger component from the built outlet, so call it only after Tap has returned.
    // It is what tells the cup which part it reached.
    static ColliderData Outlet(WaterDispenserItem* tap) {
        host::Transform* outlet = tap->waterOutlet.get();
        return ColliderData(outlet->getComponent<host::BoxCollider>(),
                            outlet->getComponent<ItemComponentTrigger>());
    }
    static bool Showing(FoodCupItem* cup, const char* part) { return Shown(cup->model->findChild(part)); }

    // Runs while the fixture is being constructed, before SetUp, so nothing used here may depend
    // on what SetUp prepares. Reloads pass this same row.
    std::shared_ptr<ItemData> row = [this] {
        auto r = Row("foodcup");
        r->scriptType = S::FOOD_CUP;
        r->canDrag = true;
        return r;
    }();
};

TEST_F(FoodCup, APetHeldToForASecondEatsThePortionAndTheCupThenTakesLiquid) {
    AnimalBItem* pet = Pet();
    FoodCupItem* cup = Cup();
    WaterDispenserItem* tap = Tap();
    EXPECT_TRUE(Showing(cup, "Food"));
    EXPECT_FALSE(Showing(cup, "WaterFill"));
    // Holding food it takes no liquid.
    EXPECT_FALSE(cup->CanAdd());
    cup->OnItemCompTriggerEnter(Outlet(tap));
    // Long enough to show a fill: the same ten frames give 0.1 once the cup is empty.
    Frames(10);
    EXPECT_EQ(cup->fillAmount, 0.0f);
    EXPECT_TRUE(tap->targetItems.empty());

    // Taken away before the second is up: no meal.
    cup->OnItemCompTriggerEnter(Mouth(pet));
    EXPECT_EQ(pet->mouthState, AnimalBItem::MouthState::Open);
    Frames(40);
    cup->OnItemCompTriggerExit(Mouth(pet));
    EXPECT_EQ(pet->mouthState, AnimalBItem::MouthState::Normal);
    // 40 frames at the mouth and 20 away make 1.2 s since contact. The food is still there, so
    // leaving has to cancel the meal and not merely delay it.
    Frames(20);
    EXPECT_EQ(cup->foodState, FoodCupItem::FoodState::Full);

    // Let go at the mouth, the meal still ends a second after the mouth was reached.
    cup->OnItemCompTriggerEnter(Mouth(pet));
    Frames(30);
    cup->TouchUp(touch);
    // 30 and 19 frames make 0.98 s, just short of the meal. Two more give 1.02 s, so the check
    // does not hang on rounding at exactly one second. Letting go in between must neither restart
    // nor cancel the count.
    Frames(19);
    EXPECT_EQ(cup->foodState, FoodCupItem::FoodState::Full);
    Frames(2);
    EXPECT_EQ(cup->foodState, FoodCupItem::FoodState::Empty);
    EXPECT_EQ(pet->state, AnimalBItem::State::Eat);
    EXPECT_GT(pet->eatGrowUpTimer, 4.0f);
    EXPECT_EQ(pet->mouthState, AnimalBItem::MouthState::Normal);
    EXPECT_FALSE(Showing(cup, "Food"));
    EXPECT_TRUE(Showing(cup, "WaterFill"));

    // Empty, it is a cup: nothing to drink yet, then it fills at the outlet.
    cup->OnItemCompTriggerEnter(Mouth(pet));
    // The mouth opens for food or drink, and at this point the cup holds neither.
    EXPECT_EQ(pet->mouthState, AnimalBItem::MouthState::Normal);
    EXPECT_TRUE(cup->CanAdd());
    cup->OnItemCompTriggerEnter(Outlet(tap));
    Frames(10);
    // Ten frames are 0.2 s, so the cup fills by half its amount per second.
    EXPECT_NEAR(cup->fillAmount, 0.1f, 1e-4f);
}

TEST_F(FoodCup, ACharacterEatsTooAndTheEmptiedCupComesBackEmpty) {
    CharacterItem* character = Character();
    FoodCupItem* cup = Cup();
    cup->OnItemCompTriggerEnter(Mouth(character));
    EXPECT_EQ(character->face->mouthState, Face::MouthState::Open);
    Frames(51);
    EXPECT_EQ(cup->foodState, FoodCupItem::FoodState::Empty);
    EXPECT_EQ(character->face->mouthState, Face::MouthState::Normal);

    JsonValue saved = JsonValue::MakeObject();
    cup->PackData(saved);
    EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt(), 1);
    std::string problems;
    // The new model starts with food shown and water hidden, so the checks below prove that
    // loading applied the saved state.
    FoodCupItem* loaded = Cup(BaseItem::UnpackData(saved, row, problems));
    EXPECT_EQ(problems, "");
    EXPECT_EQ(loaded->foodState, FoodCupItem::FoodState::Empty);
    EXPECT_FALSE(Showing(loaded, "Food"));
    EXPECT_TRUE(Showing(loaded, "WaterFill"));
    EXPECT_TRUE(loaded->CanAdd());
}

class GasStoveB : public PlaceItemFixture {
  protected:
    // Saved state 1 restores the stove lit and 0 leaves it off. It goes into the record before
    // Init reads it.
    GasStoveBItem* Stove(int saved) {
        auto row = Row("gasstoveb");
        row->scriptType = S::GAS_STOVE_B;
        // Names the child that serves as the light, so it must match the part made below.
        row->scriptParams = "Light";
        row->dragSound = std::vector<std::string>{"sound_gas_stove"};
        host::Object* root = MakeModel("GasStoveB");
        Part(root->findChild("Model"), "Light")->setActive(false);
        auto* stove = root->addComponent<GasStoveBItem>();
        auto record = Record(row);
        record->state = saved;
        stove->Init(record);
        return Add(stove);
    }
    static float Alpha(GasStoveBItem* stove) { return stove->lightSprite->color().a; }
};

TEST_F(GasStoveB, TheLightPulsesDimmingFirstWhenRestoredLitAndBrighteningFirstAfterATap) {
    struct Sample {
        int frames;
        float alpha;
    };
    GasStoveBItem* restored = Stove(1);
    EXPECT_EQ(Loop(restored), "sound_gas_stove");
    EXPECT_TRUE(restored->lightSprite->object().activeSelf());
    int done = 0;
    // 2 s down to 0.4, 2 s back up (within a frame's turn).
    for (const Sample& s : {Sample{25, 0.85f}, Sample{75, 0.55f}, Sample{125, 0.55f}, Sample{175, 0.85f}}) {
        // Samples are counted from the start, so only the difference is run. Alpha moves 0.3 a
        // second between 1 and 0.4: 75 frames are 1.5 s, giving 1 - 0.45 = 0.55, and 125 frames
        // are 0.5 s into the rise, 0.4 + 0.15 = 0.55.
        Frames(s.frames - done);
        done = s.frames;
        EXPECT_NEAR(Alpha(restored), s.alpha, 1e-2f) << s.frames;
    }
    // Carried and put down lit, it goes on sounding.
    restored->StopDragSound();
    EXPECT_EQ(Loop(restored), "sound_gas_stove");
    restored->QuicklyTouch(touch);
    // A tap on a lit stove puts it out, ending both the sound and the light.
    EXPECT_EQ(Loop(restored), "");
    EXPECT_FALSE(restored->lightSprite->object().activeSelf());

    GasStoveBItem* stove = Stove(0);
    EXPECT_EQ(Loop(stove), "");
    stove->QuicklyTouch(touch);
    EXPECT_EQ(Loop(stove), "sound_gas_stove");
    Frames(25);
    // After a tap the light starts from its low end: half a second gives 0.4 + 0.15 = 0.55, where
    // the restored stove had 0.85.
    EXPECT_NEAR(Alpha(stove), 0.55f, 1e-3f);
    JsonValue saved = JsonValue::MakeObject();
    stove->PackData(saved);
    EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt(), 1);
}

}  // namespace
}  // namespace items_test
