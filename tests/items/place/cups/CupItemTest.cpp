// Cups: filling under any water dispenser with the colour mixing, drinking by a character and by a pet
// (mouth, tilt, sound, growth, and everything put back when the cup leaves, empties or is let go), the
// colourless cup, the kettle's choice of cup and the saved level and colour.
#include <gtest/gtest.h>

#include <string>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/render/texture.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/WaterDispenserItem.hpp"
#include "items/place/cups/ColourlessCupItem.hpp"
#include "items/place/cups/CupItem.hpp"
#include "items/place/cups/KettleItem.hpp"
#include "items/place/pet/AnimalBItem.hpp"
#include "tests/items/place/PlaceItemFixture.hpp"

namespace items_test {
namespace {

constexpr Color32 BLUE{40, 120, 250, 255};
constexpr Color32 RED{250, 20, 10, 255};

// The mixing rule, reached from a test.
class MixingCup : public CupItem {
  public:
    using CupItem::MixColor;
};

class Cups : public PlaceItemFixture {
  protected:
    void SetUp() override {
        PlaceItemFixture::SetUp();
        texture = host::Texture::createRenderTarget(64, 200, "cups").value();
    }

    // A dispenser of that colour with its outlet zone. Its row is a faucet's: a cup registers with any
    // dispenser, whatever its script type, so the stream runs while it fills.
    WaterDispenserItem* Tap(Color32 colour = BLUE) {
        auto row = Row("tap");
        row->scriptType = ItemScriptTypeConst::FAUCET;
        row->bodyColor = colour;
        host::Object* root = MakeModel("Tap");
        host::Object* modelObject = root->findChild("Model");
        Child(modelObject, "WaterOutlet")->addComponent<host::BoxCollider>()->setTrigger(true);
        Part(modelObject, "Water");
        return Add(Build<WaterDispenserItem>(root, row));
    }

    static ColliderData Outlet(WaterDispenserItem* tap) {
        host::Transform* outlet = tap->waterOutlet.get();
        return ColliderData(outlet->getComponent<host::BoxCollider>(),
                            outlet->getComponent<ItemComponentTrigger>());
    }

    // A cup of that script type, level and liquid colour; its liquid sprite is the rows 50 to 150 of a
    // texture 200 high.
    template <class T = CupItem>
    T* Cup(float level = 0.0f, Color32 colour = {}, const std::string& params = "", host::Vec2 at = {},
           int scriptType = ItemScriptTypeConst::CUP) {
        auto row = Row("cup");
        row->scriptType = scriptType;
        row->canDrag = true;
        row->scriptParams = params;
        host::Object* root = MakeModel("Cup");
        root->setPosition({at.x, at.y, 0.0f});
        host::Object* fill = Child(root->findChild("Model"), "WaterFill");
        auto* sprite = fill->addComponent<host::SpriteRenderer>();
        sprite->setSprite(
            host::Sprite::create(texture, {0, 50, 64, 100}, {0.5f, 0.0f}, 100.0f, "fill").value());
        auto* cup = root->addComponent<T>();
        auto record = Record(row, at.y);
        record->x = at.x;
        record->floatParam1 = level;
        record->bodyColor = colour;
        cup->Init(record);
        return Add(cup);
    }

    static Color32 Liquid(const CupItem* cup) {
        const host::Color32 c = cup->waterSprite->color32();
        return {c.r, c.g, c.b, c.a};
    }

    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }
    static bool Running(WaterDispenserItem* tap) { return tap->water->activeSelf(); }

    std::shared_ptr<host::Texture> texture;
};

TEST_F(Cups, TheLiquidSpriteIsLocatedForTheFillShaderAndShowsTheSavedLevelAndColour) {
    CupItem* cup = Cup(0.25f, RED);
    const host::Material& material = cup->waterSprite->material();
    EXPECT_FLOAT_EQ(material.getFloat("_StartY"), 0.25f);
    EXPECT_FLOAT_EQ(material.getFloat("_TotalY"), 0.5f);
    EXPECT_FLOAT_EQ(material.getFloat("_Fill"), 0.25f);
    EXPECT_EQ(Liquid(cup), RED);
    EXPECT_TRUE(cup->pour);
    EXPECT_FALSE(Cup(0.0f, {}, "1")->pour);
}

TEST_F(Cups, ACupFillsUnderAnyDispenserIn2SecondsAndTakesItsColour) {
    WaterDispenserItem* tap = Tap();
    CupItem* cup = Cup();
    CupItem* other = Cup();
    cup->OnItemCompTriggerEnter(Outlet(tap));
    other->OnItemCompTriggerEnter(Outlet(tap));
    EXPECT_EQ(cup->state, CupItem::State::AddFill);
    EXPECT_TRUE(Running(tap));
    EXPECT_EQ(Loop(cup), "sound_fruit_machine");
    Frames(3);
    // An empty cup takes on the new colour almost at once.
    EXPECT_NEAR(Liquid(cup).b, BLUE.b, 30);
    Seconds(2.0f);
    EXPECT_TRUE(cup->isFull());
    EXPECT_EQ(cup->state, CupItem::State::Static);
    // Each mix truncates, so the clear liquid settles just short of the tap's colour.
    EXPECT_NEAR(Liquid(cup).r, BLUE.r, 4);
    EXPECT_NEAR(Liquid(cup).g, BLUE.g, 5);
    EXPECT_NEAR(Liquid(cup).b, BLUE.b, 6);
    EXPECT_EQ(Liquid(cup).a, 255);
    EXPECT_EQ(Loop(cup), "");
    EXPECT_FLOAT_EQ(cup->waterSprite->material().getFloat("_Fill"), 1.0f);
    // The other cup is full too; a full cup at the outlet is ignored and the stream stops with the last cup.
    EXPECT_FALSE(Running(tap));
    cup->OnItemCompTriggerEnter(Outlet(tap));
    EXPECT_EQ(cup->state, CupItem::State::Static);
    EXPECT_FALSE(Running(tap));
}

TEST_F(Cups, TheStreamRunsOnForACupStillUnderIt) {
    WaterDispenserItem* tap = Tap();
    CupItem* cup = Cup(0.9f, BLUE);
    CupItem* other = Cup();
    cup->OnItemCompTriggerEnter(Outlet(tap));
    other->OnItemCompTriggerEnter(Outlet(tap));
    Seconds(0.3f);
    EXPECT_TRUE(cup->isFull());
    EXPECT_FALSE(other->isFull());
    EXPECT_TRUE(Running(tap));
    other->OnItemCompTriggerExit(Outlet(tap));
    EXPECT_FALSE(Running(tap));
    EXPECT_EQ(other->state, CupItem::State::Static);
}

TEST_F(Cups, ColoursMixByTheFrameTimeAgainstTheLevel) {
    struct Case {
        Color32 old;
        Color32 incoming;
        float level;
        float dt;
        Color32 mixed;
    };
    const Case cases[] = {
        // An empty cup in a frame of no time takes the new colour whole (no division of 0 by 0).
        {RED, BLUE, 0.0f, 0.0f, BLUE},
        {RED, BLUE, 0.0f, 0.02f, BLUE},
        // Two thirds new.
        {{0, 0, 0, 255}, {255, 150, 30, 255}, 0.01f, 0.02f, {170, 100, 20, 255}},
        // A nearly full cup still shifts 3 % a frame.
        {{0, 0, 0, 255}, {255, 134, 0, 255}, 0.96f, 0.02f, {7, 4, 0, 255}},
        // The same colour stays exactly the same, also when mixed every frame.
        {BLUE, BLUE, 0.5f, 0.02f, BLUE},
        // The result is always opaque.
        {{10, 10, 10, 0}, {10, 10, 10, 0}, 0.5f, 0.5f, {10, 10, 10, 255}},
    };
    for (const Case& c : cases) {
        const Color32 mixed = MixingCup::MixColor(c.old, c.incoming, c.level, c.dt);
        EXPECT_EQ(mixed, c.mixed) << c.level << " " << c.dt << ": " << int(mixed.r) << "," << int(mixed.g)
                                  << "," << int(mixed.b) << "," << int(mixed.a);
    }

    // Topping up a nearly full red cup with blue moves it only a little.
    WaterDispenserItem* tap = Tap();
    CupItem* cup = Cup(0.96f, RED);
    cup->OnItemCompTriggerEnter(Outlet(tap));
    Seconds(0.2f);
    EXPECT_TRUE(cup->isFull());
    EXPECT_GT(Liquid(cup).r, 200);
    EXPECT_LT(Liquid(cup).r, RED.r);
}

TEST_F(Cups, AFillingCupTakenToAPetsMouthIsDrunkAndFeedsTheGrowth) {
    WaterDispenserItem* tap = Tap();
    AnimalBItem* pet = Pet();
    CupItem* cup = Cup(0.5f, BLUE);
    cup->OnItemCompTriggerEnter(Outlet(tap));
    Frames(1);
    cup->OnItemCompTriggerEnter(Mouth(pet));
    EXPECT_EQ(cup->state, CupItem::State::MinusFill);
    EXPECT_FALSE(Running(tap));
    EXPECT_TRUE(tap->targetItems.empty());
    EXPECT_EQ(pet->mouthState, AnimalBItem::MouthState::Open);
    EXPECT_FLOAT_EQ(cup->targetAngle, CupItem::POUR_ANGLE);
    EXPECT_EQ(Loop(cup), "sound_drinking");

    // Emptied in a little over a second, with 5 growth a unit drunk against the pet's fading of 1 a second.
    Seconds(1.2f);
    EXPECT_EQ(cup->fillAmount, 0.0f);
    EXPECT_EQ(cup->state, CupItem::State::Static);
    EXPECT_EQ(pet->mouthState, AnimalBItem::MouthState::Normal);
    EXPECT_FLOAT_EQ(cup->targetAngle, 0.0f);
    EXPECT_EQ(Loop(cup), "");
    // 5 for each unit drunk (0.51 with the frame of filling), less the pet's fading over those 1.2 s.
    EXPECT_GT(pet->eatGrowUpTimer, 5.0f * 0.51f - 1.2f);
    EXPECT_LT(pet->eatGrowUpTimer, 5.0f * 0.51f - 1.0f);

    // An empty cup at a mouth is ignored.
    cup->OnItemCompTriggerEnter(Mouth(pet));
    EXPECT_EQ(pet->mouthState, AnimalBItem::MouthState::Normal);
}

TEST_F(Cups, ACupWithoutTiltIsDrunkUprightAndACharactersMouthClosesOnRelease) {
    CharacterItem* character = Character();
    CupItem* cup = Cup(1.0f, BLUE, "1");
    cup->OnItemCompTriggerEnter(Mouth(character));
    EXPECT_EQ(character->face->mouthState, Face::MouthState::Open);
    EXPECT_EQ(cup->rotateAnimType, BaseItem::RotateAnimType::Static);
    Seconds(0.5f);
    EXPECT_NEAR(cup->fillAmount, 0.75f, 0.011f);
    cup->TouchUp(touch);
    EXPECT_EQ(character->face->mouthState, Face::MouthState::Normal);
    EXPECT_EQ(cup->state, CupItem::State::Static);
    EXPECT_EQ(Loop(cup), "");
}

TEST_F(Cups, ACupMovedFromAMouthToAnOutletStaysTiltedUntilReleased) {
    WaterDispenserItem* tap = Tap();
    AnimalBItem* pet = Pet();
    // Carried far from the others, so only the contacts the test gives count.
    CupItem* cup = Cup(0.5f, BLUE, "", {50.0f, 50.0f});
    touch.curPos = {50.0f, 50.0f};
    cup->TouchDown(touch);
    cup->OnItemCompTriggerEnter(Mouth(pet));
    cup->OnItemCompTriggerEnter(Outlet(tap));
    EXPECT_EQ(pet->mouthState, AnimalBItem::MouthState::Normal);
    EXPECT_EQ(cup->state, CupItem::State::AddFill);
    EXPECT_FLOAT_EQ(cup->targetAngle, CupItem::POUR_ANGLE);
    EXPECT_EQ(Loop(cup), "sound_fruit_machine");
    cup->TouchUp(touch);
    EXPECT_FLOAT_EQ(cup->targetAngle, 0.0f);
    EXPECT_FALSE(Running(tap));
    EXPECT_EQ(Loop(cup), "");
}

TEST_F(Cups, AColourlessCupFillsWithoutTakingTheColourAndSavesOnlyItsLevel) {
    WaterDispenserItem* tap = Tap(RED);
    auto* cup = Cup<ColourlessCupItem>(0.0f, {}, "", {}, ItemScriptTypeConst::COLOURLESS_CUP);
    const Color32 drawn = Liquid(cup);
    cup->OnItemCompTriggerEnter(Outlet(tap));
    Seconds(1.0f);
    EXPECT_NEAR(cup->fillAmount, 0.5f, 0.011f);
    EXPECT_EQ(Liquid(cup), drawn);
    JsonValue obj = JsonValue::MakeObject();
    cup->PackData(obj);
    EXPECT_NEAR(*obj.Find(AttributeName::FLOAT_PARAM_1)->AsFloat(), cup->fillAmount, 1e-6f);
    EXPECT_EQ(obj.Find(AttributeName::BODY_COLOR_R), nullptr);
}

TEST_F(Cups, TheLevelAndTheColourSurviveASave) {
    CupItem* cup = Cup(0.625f, {12, 34, 56, 255});
    JsonValue obj = JsonValue::MakeObject();
    cup->PackData(obj);
    EXPECT_EQ(obj.Find(AttributeName::BODY_COLOR_R)->AsInt(), 12);
    EXPECT_EQ(obj.Find(AttributeName::BODY_COLOR_G)->AsInt(), 34);
    EXPECT_EQ(obj.Find(AttributeName::BODY_COLOR_B)->AsInt(), 56);

    std::string problems;
    std::shared_ptr<ItemArchiveData> record = BaseItem::UnpackData(obj, cup->archiveData->itemData, problems);
    ASSERT_TRUE(record);
    EXPECT_TRUE(problems.empty()) << problems;
    EXPECT_FLOAT_EQ(record->floatParam1, 0.625f);
    EXPECT_EQ(record->bodyColor, (Color32{12, 34, 56, 255}));

    // A new cup starts at its row's level with a clear liquid.
    auto row = Row("fullcup");
    row->scriptType = ItemScriptTypeConst::CUP;
    row->parmsVal = std::vector<std::string>{"0.8"};
    std::shared_ptr<ItemArchiveData> fresh = BaseItem::CreateBasicData(row, 0, 0.0f, 0.0f, false);
    EXPECT_FLOAT_EQ(fresh->floatParam1, 0.8f);
    EXPECT_EQ(fresh->bodyColor.a, 0);
}

class Kettles : public Cups {
  protected:
    KettleItem* Kettle(host::Vec2 at) {
        auto row = Row("kettle");
        row->scriptType = ItemScriptTypeConst::KETTLE;
        row->canDrag = true;
        row->bodyColor = RED;
        host::Object* root = MakeModel("Kettle");
        root->setPosition({at.x, at.y, 0.0f});
        auto* kettle = Add(Build<KettleItem>(root, row));
        touch.curPos = at;
        return kettle;
    }
    static ColliderData Touching(CupItem* cup) { return ColliderData(cup->coll.get(), cup); }
};

TEST_F(Kettles, TheKettlePoursIntoTheNearestCupNotRightOfItAndMovesOnWhenItIsFull) {
    // Far from everything else, so only the contacts the test gives count.
    KettleItem* kettle = Kettle({50.0f, 50.0f});
    CupItem* near = Cup(0.9f, BLUE, "", {49.5f, 49.0f});
    CupItem* far = Cup(0.0f, {}, "", {48.0f, 49.0f});
    CupItem* right = Cup(0.0f, {}, "", {50.1f, 49.0f});
    kettle->TouchDown(touch);
    for (CupItem* cup : {far, right, near}) kettle->OnItemTriggerEnter(Touching(cup));
    EXPECT_EQ(kettle->targetItems.size(), 3u);
    EXPECT_EQ(Loop(kettle), "sound_fruit_machine");

    Frames(1);
    EXPECT_EQ(kettle->targetItem.get(), near);
    EXPECT_FLOAT_EQ(kettle->targetAngle, KettleItem::POUR_ANGLE);
    Seconds(0.3f);
    EXPECT_TRUE(near->isFull());
    // A kettle changes no cup's state and the red goes into the blue.
    EXPECT_EQ(near->state, CupItem::State::Static);
    EXPECT_GT(Liquid(near).r, BLUE.r);
    EXPECT_EQ(kettle->targetItem.get(), far);
    EXPECT_GT(far->fillAmount, 0.0f);
    EXPECT_EQ(right->fillAmount, 0.0f);

    kettle->TouchUp(touch);
    EXPECT_TRUE(kettle->targetItems.empty());
    EXPECT_EQ(Loop(kettle), "");
    const float level = far->fillAmount;
    Seconds(0.2f);
    EXPECT_EQ(far->fillAmount, level);
}

TEST_F(Kettles, AtEqualDistancesTheCupTouchedFirstWinsAndAFullCupNeverJoins) {
    KettleItem* kettle = Kettle({50.0f, 50.0f});
    CupItem* first = Cup(0.0f, {}, "", {49.0f, 49.0f});
    CupItem* second = Cup(0.0f, {}, "", {49.0f, 51.0f});
    CupItem* full = Cup(1.0f, BLUE, "", {50.0f, 49.9f});
    kettle->TouchDown(touch);
    kettle->OnItemTriggerEnter(Touching(first));
    kettle->OnItemTriggerEnter(Touching(second));
    kettle->OnItemTriggerEnter(Touching(full));
    EXPECT_EQ(kettle->targetItems.size(), 2u);
    // Drunk from later, it still does not join until it is touched anew.
    full->MinusFill(0.5f);
    Frames(1);
    EXPECT_EQ(kettle->targetItem.get(), first);
    EXPECT_FLOAT_EQ(full->fillAmount, 0.5f);
    kettle->OnItemTriggerEnter(Touching(full));
    Frames(1);
    EXPECT_EQ(kettle->targetItem.get(), full);

    // Contacts that end take their cups off the list; the last one gone, the kettle rights itself.
    for (CupItem* cup : {first, second, full}) kettle->OnItemTriggerExit(Touching(cup));
    EXPECT_FLOAT_EQ(kettle->targetAngle, 0.0f);
    EXPECT_EQ(Loop(kettle), "");
}

TEST_F(Kettles, AKettleThatIsNotCarriedPoursNothing) {
    KettleItem* kettle = Kettle({50.0f, 50.0f});
    CupItem* cup = Cup(0.0f, {}, "", {49.0f, 49.0f});
    kettle->OnItemTriggerEnter(Touching(cup));
    Seconds(0.5f);
    EXPECT_EQ(cup->fillAmount, 0.0f);
}

}  // namespace
}  // namespace items_test
