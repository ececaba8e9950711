// Pet devices: an egg counting down in the incubator and hatching into a pet that stays in it, the count
// stopped by taking the egg out, eggs without a pet or a time; the cat house's door and the box behind it.
#include <gtest/gtest.h>

#include <string>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "items/other/pets/CatMachineBoxItem.hpp"
#include "items/other/pets/CatMachineItem.hpp"
#include "items/other/pets/CatTeaserItem.hpp"
#include "items/other/pets/IncubatorItem.hpp"
#include "items/other/pets/PetEggItem.hpp"
#include "tests/items/place/PlaceItemFixture.hpp"

namespace items_test {
namespace {

using S = ItemScriptTypeConst;
constexpr auto Place = BaseItem::AttachType::Place;

class Incubator : public PlaceItemFixture {
  protected:
    void SetUp() override {
        PlaceItemFixture::SetUp();
        ChangeableRow<BaseItem>("chick");
        host::Object* root = MakeModel("Incubator", {.front = false, .back = true, .platformAreas = {}});
        host::Object* modelObject = root->findChild("Model");
        Child(modelObject, "Hour");
        Child(modelObject, "Minute");
        Part(modelObject->findChild("Back"), "Light")->setActive(false);
        auto row = Row("incubator");
        row->scriptType = S::INCUBATOR;
        incubator = Add(Build<IncubatorItem>(root, row));
    }
    PetEggItem* Egg(const std::string& seconds, bool hatches = true) {
        auto row = Row("egg" + seconds);
        row->scriptType = S::PET_EGG;
        row->scriptParams = seconds;
        if (hatches) row->changeIds = std::vector<std::string>{"chick"};
        return Add(MakePlain<PetEggItem>("Egg", row));
    }
    bool LightOn() const { return incubator->incubatorLight->object().activeSelf(); }
    std::pair<int, int> Shown() const { return {incubator->hourVal, incubator->minuteVal}; }
    IncubatorItem* incubator = nullptr;
};

TEST_F(Incubator, CountsDownTheEggsTimeAndHatchesItIntoAPetThatStaysInside) {
    EXPECT_FALSE(incubator->CanPlaceItem(Add(MakePlain("Ball", Row("ball")))));
    PetEggItem* egg = Egg("90");
    EXPECT_TRUE(incubator->CanPlaceItem(egg));
    ASSERT_TRUE(incubator->AttachItem(egg, DepthType::Front, Place, false));
    EXPECT_EQ(Shown(), std::make_pair(1, 30));
    EXPECT_TRUE(LightOn());
    Frames(25);
    EXPECT_EQ(Shown(), std::make_pair(1, 30));  // rounded up
    Frames(4450);                               // 89.5 s in
    EXPECT_EQ(Shown(), std::make_pair(0, 1));
    EXPECT_EQ(changes, 0);
    Frames(26);
    ASSERT_EQ(changes, 1);
    EXPECT_FALSE(LightOn());
    EXPECT_EQ(incubator->incubateTimer, 0.0f);
    ASSERT_EQ(incubator->childItems.size(), 1u);
    EXPECT_EQ(incubator->childItems.front()->ConfigId(), "chick");
    Frames(60);
    EXPECT_EQ(changes, 1);
}

TEST_F(Incubator, TakingTheEggOutStopsTheCountAndEggsWithoutTimeOrPetBehave) {
    PetEggItem* egg = Egg("20");
    incubator->AttachItem(egg, DepthType::Front, Place, false);
    Frames(100);
    EXPECT_EQ(Shown(), std::make_pair(0, 18));
    incubator->ReleaseAttachItem(egg);
    EXPECT_EQ(Shown(), std::make_pair(0, 0));
    EXPECT_FALSE(LightOn());
    Frames(1000);
    EXPECT_EQ(changes, 0);

    // No time reads as a minute; an egg with no pet to become stays an egg.
    for (const char* seconds : {"abc", "0", ""}) {
        PetEggItem* odd = Egg(seconds, false);
        incubator->AttachItem(odd, DepthType::Front, Place, false);
        EXPECT_EQ(Shown(), std::make_pair(1, 0)) << seconds;
        incubator->ReleaseAttachItem(odd);
    }
    PetEggItem* barren = Egg("1", false);
    incubator->AttachItem(barren, DepthType::Front, Place, false);
    Frames(60);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(incubator->incubateTimer, 0.0f);
    EXPECT_EQ(barren->parentItem.get(), incubator);
}

class CatHouse : public PlaceItemFixture {
  protected:
    CatMachineItem* Door(int saved = 0) {
        auto row = Row("catdoor");
        row->scriptType = S::CAT_MACHINE;
        auto record = Record(row);
        record->state = saved;
        return Add(MakeItem<CatMachineItem>("Door", record));
    }
    CatMachineBoxItem* Box() {
        auto row = Row("catbox");
        row->scriptType = S::CAT_MACHINE_BOX;
        return Add(MakeItem<CatMachineBoxItem>("Box", Record(row)));
    }
};

TEST_F(CatHouse, TheDoorSlidesOpenInASecondIgnoringTapsMeanwhileAndOpensTheBox) {
    CatMachineBoxItem* box = Box();
    CatMachineItem* door = Door();
    BaseItem* toy = Add(MakePlain("Toy", Row("toy")));
    ASSERT_TRUE(box->AttachItem(toy, DepthType::Front, Place, false));
    EXPECT_FALSE(toy->coll->enabled());

    door->QuicklyTouch(touch);
    EXPECT_EQ(box->state, CatMachineBoxItem::State::Open);
    EXPECT_TRUE(toy->coll->enabled());
    Frames(25);
    EXPECT_NEAR(door->model->localPosition().x, 0.71f, 1e-3f);
    door->QuicklyTouch(touch);  // still sliding
    EXPECT_EQ(door->state, CatMachineItem::State::Open);
    Frames(26);
    EXPECT_NEAR(door->model->localPosition().x, CatMachineItem::OPEN_POSITION, 1e-5f);
    JsonValue saved = JsonValue::MakeObject();
    door->PackData(saved);
    EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt(), 1);
    EXPECT_NEAR(Door(1)->model->localPosition().x, CatMachineItem::OPEN_POSITION, 1e-5f);

    door->QuicklyTouch(touch);
    EXPECT_EQ(box->state, CatMachineBoxItem::State::Close);
    EXPECT_FALSE(toy->coll->enabled());
}

TEST_F(CatHouse, AnItemTheClosedBoxRefusesStaysTouchable) {
    CatMachineBoxItem* box = Box();
    BaseItem* shelf = Add(MakePlain("Shelf", Row("shelf")));
    BaseItem* toy = Add(MakePlain("Toy", Row("toy")));
    shelf->AttachItem(toy, DepthType::Front, Place, false);
    EXPECT_FALSE(box->AttachItem(toy, DepthType::Front, Place, false));
    EXPECT_TRUE(toy->coll->enabled());
}

TEST_F(PlaceItemFixture, ACatTeasersBallSwingsWhileHeldAndFallsBackToRestWhenLetGo) {
    host::Object* root = MakeModel("Teaser");
    Child(root->findChild("Model"), "Ball");
    auto row = Row("teaser");
    row->scriptType = S::CAT_TEASER;
    auto* teaser = Add(Build<CatTeaserItem>(root, row));
    const auto ballAngle = [&] { return MathUtil::DeltaAngle(0.0f, teaser->ball->localRotation()); };
    teaser->isDrag = true;
    struct Sample {
        int frames;
        float angle;
    };
    int done = 0;
    for (const Sample& s : {Sample{5, -12.0f}, Sample{10, 6.0f}, Sample{17, 30.0f}, Sample{20, 19.2f}}) {
        Frames(s.frames - done);
        done = s.frames;
        EXPECT_NEAR(ballAngle(), s.angle, 1e-3f) << s.frames;
    }
    teaser->isDrag = false;
    Frames(13);
    EXPECT_GT(ballAngle(), -30.0f);
    Frames(1);
    EXPECT_NEAR(ballAngle(), -30.0f, 1e-4f);
    Frames(10);
    EXPECT_NEAR(ballAngle(), -30.0f, 1e-4f);
}

}  // namespace
}  // namespace items_test
