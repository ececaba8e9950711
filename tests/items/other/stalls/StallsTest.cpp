// Food stall devices: the popcorn cup filling at popcorn, the cotton-candy stick growing in the machines
// and kept across a reload, the grill heating only what it took and smoking above the occupied points.
#include <gtest/gtest.h>

#include <string>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/other/stalls/CottonCandyItem.hpp"
#include "items/other/stalls/CottonCandyMakerItem.hpp"
#include "items/other/stalls/GrillItem.hpp"
#include "items/other/stalls/PopcornCupItem.hpp"
#include "tests/items/place/shop/ShopFixture.hpp"

namespace items_test {
namespace {

using S = ItemScriptTypeConst;
constexpr auto Place = BaseItem::AttachType::Place;

// A burnable item that counts the grill's calls.
class Sausage : public BaseItem {
  public:
    void StartBurn() override { ++starts; }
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
    ColliderData Touching(BaseItem* item) { return ColliderData(item->coll.get(), item); }
};

TEST_F(Stalls, APopcornCupFillsAtPopcornOnlyWhileEmptyAndIsEatenOnlyFull) {
    host::Object* root = MakeModel("Cup");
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
    cup->ReleaseAttachItem(other);
    cup->OnItemTriggerEnter(Touching(other));
    EXPECT_EQ(cup->state, PopcornCupItem::State::Empty);
    EXPECT_TRUE(removals->removed.empty());
    JsonValue empty = JsonValue::MakeObject();
    cup->PackData(empty);
    EXPECT_EQ(empty.Find(AttributeName::STATE), nullptr);

    cup->OnItemTriggerEnter(Touching(popcorn));
    EXPECT_EQ(cup->state, PopcornCupItem::State::Full);
    EXPECT_EQ(removals->removed, std::vector<std::uint32_t>{popcorn->Index()});
    EXPECT_TRUE(root->findChild("Model")->findChild("Popcorn")->activeSelf());
    EXPECT_TRUE(cup->CanEat());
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
        stickRow->canEat = true;
        makerA = Maker("MakerA");
        makerB = Maker("MakerB");
    }
    CottonCandyMakerItem* Maker(const std::string& name) {
        return Add(MakePlain<CottonCandyMakerItem>(name, TypedRow("maker", S::COTTON_CANDY_MAKER)));
    }
    CottonCandyItem* Stick(std::shared_ptr<ItemArchiveData> record) {
        host::Object* root = MakeModel("Stick");
        host::Object* modelObject = root->findChild("Model");
        AddDigits(modelObject);
        Child(Child(modelObject, "CottonCandy"), "Sprite")->addComponent<host::SpriteRenderer>();
        auto* stick = root->addComponent<CottonCandyItem>();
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
    Frames(50);
    EXPECT_NEAR(stick->progress, 0.5f, 1e-3f);
    EXPECT_GE(stick->cottonCandyIndex, 0);
    EXPECT_LT(stick->cottonCandyIndex, 10);
    EXPECT_NEAR(stick->cottonCandy->localScale().x, 0.5f, 1e-3f);
    // Leaving one machine keeps it growing; leaving both stops it.
    stick->OnItemTriggerExit(Touching(makerA));
    EXPECT_TRUE(stick->isMaking);
    stick->OnItemTriggerExit(Touching(makerB));
    EXPECT_FALSE(stick->isMaking);
    Frames(10);
    EXPECT_NEAR(stick->progress, 0.5f, 1e-3f);
    stick->OnItemTriggerEnter(Touching(makerA));
    Frames(60);
    EXPECT_EQ(stick->progress, 1.0f);
    EXPECT_FALSE(stick->isMaking);
    EXPECT_TRUE(stick->CanEat());
    EXPECT_NEAR(stick->coll->size().y, 1.87f, 1e-3f);
    stick->TouchUp(touch);
    EXPECT_TRUE(stick->collItemList.empty());
    // A full candy no longer reacts to a machine.
    stick->TouchDown(touch);
    stick->OnItemTriggerEnter(Touching(makerB));
    EXPECT_FALSE(stick->isMaking);

    JsonValue saved = JsonValue::MakeObject();
    stick->PackData(saved);
    std::string problems;
    auto record = BaseItem::UnpackData(saved, stickRow, problems);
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
        for (float x : points) Child(modelObject, "Efc" + std::to_string(n++), {x, 0.5f});
        auto row = TypedRow("grill", S::GRILL);
        row->effect = effect;
        row->canPlaceTypes = std::vector<int>{0};
        return Add(Build<GrillItem>(root, row));
    }
    Sausage* Food(float x) {
        auto row = Row("sausage");
        row->canBurn = true;
        auto* food = Add(MakePlain<Sausage>("Sausage", row));
        food->object().setPosition({x, 0.0f, 0.0f});
        return food;
    }
    bool Put(GrillItem* grill, Sausage* food) {
        const float x = food->object().position().x;
        const bool taken = grill->AttachItem(food, DepthType::Front, Place, false);
        food->object().setLocalPosition({x, 0.0f, 0.0f});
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
    EXPECT_EQ(grill->smokeEnableds, (std::vector<bool>{true, false}));
    Sausage* right = Food(0.3f);
    Put(grill, right);
    EXPECT_EQ(grill->smokeEnableds, (std::vector<bool>{true, true}));
    Frames(5);
    EXPECT_NEAR(left->burnt, 0.1f, 1e-4f);
    grill->ReleaseAttachItem(left);
    EXPECT_EQ(grill->smokeEnableds, (std::vector<bool>{false, true}));

    // Food already held elsewhere is refused and not heated; nothing given heats nothing.
    GrillItem* other = MakeGrill({0.0f});
    EXPECT_FALSE(other->AttachItem(right, DepthType::Front, Place, false));
    EXPECT_EQ(right->starts, 1);
    EXPECT_FALSE(other->AttachItem(nullptr, DepthType::Front, Place, false));
    EXPECT_EQ(other->state, GrillItem::State::Normal);
    grill->ReleaseAttachItem(right);
    EXPECT_EQ(grill->state, GrillItem::State::Normal);
}

TEST_F(Grill, WithoutSmokePointsOrEffectItStillHeatsAndShowsNoSmoke) {
    for (GrillItem* grill : {MakeGrill({}), MakeGrill({0.0f}, "")}) {
        Sausage* food = Food(0.0f);
        ASSERT_TRUE(Put(grill, food));
        EXPECT_EQ(grill->state, GrillItem::State::Burn);
        Frames(2);
        EXPECT_GT(food->burnt, 0.0f);
        for (const SpawnHandle& smoke : grill->smokeEfcs) EXPECT_FALSE(smoke);
    }
}

}  // namespace
}  // namespace items_test
