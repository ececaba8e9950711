// Pet devices: an egg counting down in the incubator and hatching into a pet that stays in it, the count
// stopped by taking the egg out, eggs without a pet or a time, the lidded incubator counting only while
// shut; the cat house's door and the box behind it; the pet dryer and its button; the blinking animal.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "items/other/pets/AnimalAItem.hpp"
#include "items/other/pets/CatMachineBoxItem.hpp"
#include "items/other/pets/CatMachineItem.hpp"
#include "items/other/pets/CatTeaserItem.hpp"
#include "items/other/pets/IncubatorBItem.hpp"
#include "items/other/pets/IncubatorItem.hpp"
#include "items/other/pets/PetDryerBtnItem.hpp"
#include "items/other/pets/PetDryerItem.hpp"
#include "items/other/pets/PetEggItem.hpp"
#include "tests/items/place/PlaceItemFixture.hpp"

namespace items_test {
namespace {

using S = ItemScriptTypeConst;
constexpr auto Place = BaseItem::AttachType::Place;

// One 20 ms frame is the unit of time in these tests: Frames(50) runs one second. The fixture
// holds a single plain incubator, which counts as soon as an egg is attached to it.
class Incubator : public PlaceItemFixture {
  protected:
    void SetUp() override {
        PlaceItemFixture::SetUp();
        // The eggs name this row in changeIds, so it has to exist before a count can end in a
        // change.
        ChangeableRow<BaseItem>("chick");
        host::Object* root = MakeModel("Incubator", {.front = false, .back = true, .platformAreas = {}});
        host::Object* modelObject = root->findChild("Model");
        Child(modelObject, "Hour");
        Child(modelObject, "Minute");
        // The light starts switched off, so a later LightOn() of true can only come from the item
        // itself.
        Part(modelObject->findChild("Back"), "Light")->setActive(false);
        auto row = Row("incubator");
        row->scriptType = S::INCUBATOR;
        incubator = Add(Build<IncubatorItem>(root, row));
    }
    // The seconds go in as text, both as the egg's parameter and as part of its row id. With
    // hatches set to false changeIds stays unset, which gives an egg that has nothing to turn
    // into.
    PetEggItem* Egg(const std::string& seconds, bool hatches = true) {
        auto row = Row("egg" + seconds);
        row->scriptType = S::PET_EGG;
        row->scriptParams = seconds;
        if (hatches) row->changeIds = std::vector<std::string>{"chick"};
        return Add(MakePlain<PetEggItem>("Egg", row));
    }
    bool LightOn() const { return incubator->incubatorLight->object().activeSelf(); }
    // The pair reads as minutes and seconds in spite of the field names: 90 seconds show as (1,
    // 30).
    std::pair<int, int> Shown() const { return {incubator->hourVal, incubator->minuteVal}; }
    IncubatorItem* incubator = nullptr;
};

TEST_F(Incubator, CountsDownTheEggsTimeAndHatchesItIntoAPetThatStaysInside) {
    EXPECT_FALSE(incubator->CanPlaceItem(Add(MakePlain("Ball", Row("ball")))));
    PetEggItem* egg = Egg("90");
    EXPECT_TRUE(incubator->CanPlaceItem(egg));
    // Attaching alone starts the count; the dials and the light are checked before a single frame
    // has run.
    ASSERT_TRUE(incubator->AttachItem(egg, DepthType::Front, Place, false));
    EXPECT_EQ(Shown(), std::make_pair(1, 30));
    EXPECT_TRUE(LightOn());
    // Half a second gone leaves 89.5 s, which still shows as 90.
    Frames(25);
    EXPECT_EQ(Shown(), std::make_pair(1, 30));  // rounded up
    // 25 + 4450 frames make 89.5 s, so the last half second shows as one whole second and the egg
    // has not changed yet.
    Frames(4450);                               // 89.5 s in
    EXPECT_EQ(Shown(), std::make_pair(0, 1));
    EXPECT_EQ(changes, 0);
    // 25 more frames would reach 90 s exactly; the 26th puts the check a frame past the end.
    Frames(26);
    ASSERT_EQ(changes, 1);
    EXPECT_FALSE(LightOn());
    EXPECT_EQ(incubator->incubateTimer, 0.0f);
    // Stops the test here if the incubator is empty, because front() on an empty list is
    // undefined.
    ASSERT_EQ(incubator->childItems.size(), 1u);
    EXPECT_EQ(incubator->childItems.front()->ConfigId(), "chick");
    // The finished count must not fire again, and the pet left inside must not start a new one.
    Frames(60);
    EXPECT_EQ(changes, 1);
}

TEST_F(Incubator, TakingTheEggOutStopsTheCountAndEggsWithoutTimeOrPetBehave) {
    PetEggItem* egg = Egg("20");
    incubator->AttachItem(egg, DepthType::Front, Place, false);
    // 100 frames are 2 s, so 18 of the 20 seconds are left.
    Frames(100);
    EXPECT_EQ(Shown(), std::make_pair(0, 18));
    incubator->ReleaseAttachItem(egg);
    EXPECT_EQ(Shown(), std::make_pair(0, 0));
    EXPECT_FALSE(LightOn());
    // 1000 frames equal the egg's full 20 s, so a count that went on after the release would show
    // up as a change.
    Frames(1000);
    EXPECT_EQ(changes, 0);

    // No time reads as a minute; an egg with no pet to become stays an egg.
    for (const char* seconds : {"abc", "0", ""}) {
        // Text that is no number, a zero and an empty text all fall back to 60 s, shown as (1, 0).
        PetEggItem* odd = Egg(seconds, false);
        incubator->AttachItem(odd, DepthType::Front, Place, false);
        EXPECT_EQ(Shown(), std::make_pair(1, 0)) << seconds;
        // Empties the incubator for the next egg in the list.
        incubator->ReleaseAttachItem(odd);
    }
    // One second is 50 frames, so the 60 frames below run past the end of the count. The timer
    // still returns to zero and the egg stays a child of the incubator, though nothing has
    // changed.
    PetEggItem* barren = Egg("1", false);
    incubator->AttachItem(barren, DepthType::Front, Place, false);
    Frames(60);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(incubator->incubateTimer, 0.0f);
    EXPECT_EQ(barren->parentItem.get(), incubator);
}

class CatHouse : public PlaceItemFixture {
  protected:
    // The saved state goes into the record before the item is made from it: 0 is a shut door and 1
    // an open one.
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
    // The test never links the two; the door has to reach the box by itself, as both are in the
    // same scene.
    CatMachineBoxItem* box = Box();
    CatMachineItem* door = Door();
    BaseItem* toy = Add(MakePlain("Toy", Row("toy")));
    // The shut box takes this toy, which has no parent yet. In the next test it refuses one that
    // already sits on a shelf.
    ASSERT_TRUE(box->AttachItem(toy, DepthType::Front, Place, false));
    EXPECT_FALSE(toy->coll->enabled());

    door->QuicklyTouch(touch);
    // The box opens, and its content becomes touchable, at the tap itself and not at the end of
    // the slide.
    EXPECT_EQ(box->state, CatMachineBoxItem::State::Open);
    EXPECT_TRUE(toy->coll->enabled());
    Frames(25);
    EXPECT_NEAR(door->model->localPosition().x, 0.71f, 1e-3f);
    // Half a second into the slide this tap must be dropped; if it counted, the door would turn
    // back to shut.
    door->QuicklyTouch(touch);  // still sliding
    EXPECT_EQ(door->state, CatMachineItem::State::Open);
    // 25 + 26 frames are 1.02 s, just past the one-second slide.
    Frames(26);
    EXPECT_NEAR(door->model->localPosition().x, CatMachineItem::OPEN_POSITION, 1e-5f);
    JsonValue saved = JsonValue::MakeObject();
    door->PackData(saved);
    EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt(), 1);
    // A door made from a saved 1 stands at its open position without a frame having run, so
    // loading does not replay the slide.
    EXPECT_NEAR(Door(1)->model->localPosition().x, CatMachineItem::OPEN_POSITION, 1e-5f);

    // The slide is over, so this tap counts again; it shuts the box and disables the toy's
    // collider at once.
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
    // A shut box disables the collider of what it holds, so a refused attach must not leave the
    // toy disabled on its shelf.
    EXPECT_TRUE(toy->coll->enabled());
}

TEST_F(PlaceItemFixture, ACatTeasersBallSwingsWhileHeldAndFallsBackToRestWhenLetGo) {
    host::Object* root = MakeModel("Teaser");
    Child(root->findChild("Model"), "Ball");
    auto row = Row("teaser");
    row->scriptType = S::CAT_TEASER;
    auto* teaser = Add(Build<CatTeaserItem>(root, row));
    // Turns the stored rotation into a signed angle, so that a ball at 330 degrees reads as -30.
    const auto ballAngle = [&] { return MathUtil::DeltaAngle(0.0f, teaser->ball->localRotation()); };
    teaser->isDrag = true;
    struct Sample {
        int frames;
        float angle;
    };
    int done = 0;
    // The ball starts at its rest of -30 degrees and moves 3.6 degrees a frame: -30 + 5 * 3.6 =
    // -12 and -30 + 10 * 3.6 = 6. Frame 17 would give 31.2 and is held at 30; three frames back
    // from there give 19.2.
    for (const Sample& s : {Sample{5, -12.0f}, Sample{10, 6.0f}, Sample{17, 30.0f}, Sample{20, 19.2f}}) {
        // The samples hold frame totals from the start, so only the difference to the last one is
        // run.
        Frames(s.frames - done);
        done = s.frames;
        EXPECT_NEAR(ballAngle(), s.angle, 1e-3f) << s.frames;
    }
    teaser->isDrag = false;
    // From 19.2 the way back to -30 is 49.2 degrees. 13 frames cover 46.8 of them and the 14th
    // lands on the rest angle.
    Frames(13);
    EXPECT_GT(ballAngle(), -30.0f);
    Frames(1);
    EXPECT_NEAR(ballAngle(), -30.0f, 1e-4f);
    // The ball must stay at rest here and not start a new swing.
    Frames(10);
    EXPECT_NEAR(ballAngle(), -30.0f, 1e-4f);
}

// Derives from the plain fixture for its Egg() helper and the chick row; the plain incubator is
// built as well but takes no part in these tests.
class LiddedIncubator : public Incubator {
  protected:
    void SetUp() override {
        Incubator::SetUp();
        host::Object* root = MakeModel("IncubatorB", {.front = true, .back = true, .platformAreas = {}});
        host::Object* back = root->findChild("Model")->findChild("Back");
        // The dials and the light hang under Back in this model, while the plain incubator has its
        // dials directly under Model.
        Child(back, "Hour");
        Child(back, "Minute");
        Part(back, "Light")->setActive(false);
        auto row = Row("incubatorb");
        row->scriptType = S::INCUBATOR_B;
        auto* item = root->addComponent<IncubatorBItem>();
        auto record = Record(row);
        // Starting open lets a test put an egg in first and then begin the count with a tap.
        record->state = static_cast<int>(ContainerItem::State::Open);
        item->Init(record);
        lidded = Add(item);
    }
    std::pair<int, int> ShownB() const { return {lidded->hourVal, lidded->minuteVal}; }
    bool LightOnB() const { return lidded->incubatorLight->object().activeSelf(); }
    IncubatorBItem* lidded = nullptr;
};

TEST_F(LiddedIncubator, CountsOnlyWhileShutStartingAfreshAtEveryCloseAndHatchesInside) {
    PetEggItem* egg = Egg("20");
    ASSERT_TRUE(lidded->AttachItem(egg, DepthType::Front, Place, false));
    // With the lid open the egg is accepted, yet no count starts.
    EXPECT_EQ(lidded->incubateTimer, 0.0f);
    EXPECT_FALSE(LightOnB());

    lidded->QuicklyTouch(touch);  // shut
    EXPECT_EQ(ShownB(), std::make_pair(0, 20));
    EXPECT_TRUE(LightOnB());
    EXPECT_EQ(lidded->targetItem.get(), egg);
    // 250 frames are 5 s, which leaves 15 of the 20.
    Frames(250);
    EXPECT_EQ(ShownB(), std::make_pair(0, 15));
    lidded->QuicklyTouch(touch);  // opened: the count stops
    EXPECT_EQ(ShownB(), std::make_pair(0, 0));
    EXPECT_FALSE(LightOnB());
    // As long as the whole 20 s, so a count still running under the open lid would have hatched
    // the egg.
    Frames(1000);
    EXPECT_EQ(changes, 0);
    // The 5 s counted before the lid was opened are lost: the dials show 20 again and not 15.
    lidded->QuicklyTouch(touch);  // shut again: the full time
    EXPECT_EQ(ShownB(), std::make_pair(0, 20));
    // 20 s are 1000 frames, and one more takes the count past its end.
    Frames(1001);
    ASSERT_EQ(changes, 1);
    EXPECT_EQ(lidded->incubateTimer, 0.0f);
    EXPECT_FALSE(LightOnB());
    // The target is the egg being counted, not the content: it is cleared at the end while the
    // hatched pet stays a child.
    EXPECT_EQ(lidded->targetItem.get(), nullptr);
    ASSERT_EQ(lidded->childItems.size(), 1u);
    EXPECT_EQ(lidded->childItems.front()->ConfigId(), "chick");
    // Shut in until the lid opens.
    EXPECT_FALSE(lidded->childItems.front()->coll->enabled());
}

TEST_F(LiddedIncubator, AnEggWithNoPetEndsItsCountAndWaitsForTheNextClose) {
    PetEggItem* barren = Egg("1", false);
    lidded->AttachItem(barren, DepthType::Front, Place, false);
    lidded->QuicklyTouch(touch);
    // 1.2 s, past the egg's single second. The count ends and drops its target, but the egg itself
    // stays inside.
    Frames(60);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(lidded->incubateTimer, 0.0f);
    EXPECT_EQ(lidded->targetItem.get(), nullptr);
    EXPECT_EQ(barren->parentItem.get(), lidded);
    EXPECT_FALSE(lidded->CanPlaceItem(Add(MakePlain("Ball", Row("ball")))));
}

class PetDryer : public PlaceItemFixture {
  protected:
    PetDryerItem* Dryer() {
        host::Object* root = MakeModel("Dryer", {.front = true, .back = true, .platformAreas = {}});
        host::Object* modelObject = root->findChild("Model");
        Part(modelObject->findChild("Front"), "Light")->setActive(false);
        host::Object* backLight = Child(modelObject->findChild("Back"), "Light");
        backLight->setActive(false);
        Part(backLight, "Ray1");
        Part(backLight, "Ray2");
        auto row = Row("petdryer");
        row->scriptType = S::PET_DRYER;
        return Add(Build<PetDryerItem>(root, row));
    }
    // The saved mode is set in the record before Init, and ResetState runs before the button joins
    // the scene. A dryer the button should find has to be in the scene by then.
    PetDryerBtnItem* Button(int saved) {
        host::Object* root = MakeModel("DryerButton");
        for (const char* name : {"BtnLight1", "BtnLight2", "BtnLight3"})
            Part(root->findChild("Model"), name)->setActive(false);
        auto row = Row("petdryerbtn");
        row->scriptType = S::PET_DRYER_BTN;
        auto* button = root->addComponent<PetDryerBtnItem>();
        auto record = Record(row);
        record->state = saved;
        button->Init(record);
        button->ResetState();
        return Add(button);
    }
    static host::Color32 FrontLight(PetDryerItem* dryer) { return dryer->frontLightSprite->color32(); }
    static std::vector<bool> ButtonLights(PetDryerBtnItem* button) {
        return {Shown(button->btnLight1.get()), Shown(button->btnLight2.get()),
                Shown(button->btnLight3.get())};
    }
};

TEST_F(PetDryer, TheButtonCyclesThreeColoursAndOffAndTheDryerTakesTheSavedModeAfterALoad) {
    PetDryerItem* dryer = Dryer();
    PetDryerBtnItem* button = Button(0);
    EXPECT_FALSE(dryer->isLightOn);
    struct Step {
        PetDryerBtnItem::State mode;
        host::Color32 colour;
        std::vector<bool> lights;
    };
    // The modes in tap order from None. They are saved as 1, 2 and 3, with None as 0.
    const Step steps[] = {
        {PetDryerBtnItem::State::ModelA, {255, 255, 51, 255}, {true, false, false}},
        {PetDryerBtnItem::State::ModelB, {255, 51, 153, 255}, {false, true, false}},
        {PetDryerBtnItem::State::ModelC, {255, 102, 255, 255}, {false, false, true}},
    };
    for (const Step& step : steps) {
        button->QuicklyTouch(touch);
        EXPECT_EQ(button->state, step.mode);
        EXPECT_TRUE(dryer->isLightOn);
        EXPECT_EQ(FrontLight(dryer), step.colour);
        EXPECT_TRUE(Shown(dryer->frontLight.get()));
        EXPECT_TRUE(Shown(dryer->backLight.get()));
        EXPECT_EQ(ButtonLights(button), step.lights);
        // The dryer's own picture turns slightly see-through while lit and goes back to full alpha
        // when switched off.
        EXPECT_FLOAT_EQ(dryer->model->getComponent<host::SpriteRenderer>()->color().a, 0.8f);
    }
    // The back lights pulse: 0.8 + 0.2 sin(2 t).
    Frames(25);
    // No frame ran during the taps above, so the pulse is 0.5 s old: sin(2 * 0.5) = sin(1), which
    // gives an alpha of about 0.968.
    for (const auto& ray : dryer->backLightSprites)
        EXPECT_NEAR(ray->color().a, 0.8f + 0.2f * std::sin(1.0f), 1e-4f);
    // The fourth tap wraps round from the third colour to off.
    button->QuicklyTouch(touch);
    EXPECT_EQ(button->state, PetDryerBtnItem::State::None);
    EXPECT_FALSE(dryer->isLightOn);
    EXPECT_FALSE(Shown(dryer->frontLight.get()));
    EXPECT_FALSE(Shown(dryer->backLight.get()));
    EXPECT_EQ(ButtonLights(button), std::vector<bool>({false, false, false}));
    EXPECT_FLOAT_EQ(dryer->model->getComponent<host::SpriteRenderer>()->color().a, 1.0f);

    JsonValue saved = JsonValue::MakeObject();
    button->QuicklyTouch(touch);
    button->QuicklyTouch(touch);
    button->PackData(saved);
    EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt(), 2);
    PetDryerItem* reloaded = Dryer();
    // Takes the first dryer out of the scene before the button is restored, so that the button can
    // only find the reloaded one.
    scene.Forget(dryer);
    PetDryerBtnItem* restored = Button(saved.Find(AttributeName::STATE)->AsInt().value_or(0));
    EXPECT_EQ(restored->petDryer.get(), reloaded);
    // No tap has happened since the load: the restored button hands its mode to the dryer by
    // itself.
    EXPECT_EQ(FrontLight(reloaded), (host::Color32{255, 51, 153, 255}));
    EXPECT_EQ(ButtonLights(restored), std::vector<bool>({false, true, false}));
}

TEST_F(PetDryer, WithoutADryerTheButtonOnlyChangesItsOwnLights) {
    // A saved 3 is the third colour, so the third light is on although there is no dryer in the
    // scene.
    PetDryerBtnItem* button = Button(3);
    EXPECT_EQ(ButtonLights(button), std::vector<bool>({false, false, true}));
    button->QuicklyTouch(touch);
    EXPECT_EQ(button->state, PetDryerBtnItem::State::None);
    EXPECT_EQ(button->petDryer.get(), nullptr);
}

TEST_F(PlaceItemFixture, ABlinkingAnimalShutsAndOpensItsEyeInAFifthOfASecondEveryFiveToTenSeconds) {
    host::Object* root = MakeModel("Bunny");
    Part(root->findChild("Model"), "Eye");
    auto row = Row("bunny");
    row->scriptType = S::ANIMAL_A;
    auto* animal = Add(Build<AnimalAItem>(root, row));
    EXPECT_GE(animal->blinkTimer, 5.0f);
    EXPECT_LE(animal->blinkTimer, 10.0f);
    // Less than one frame's 0.02 s, so the next frame starts the blink without waiting out the
    // random time.
    animal->blinkTimer = 0.01f;
    Frames(1);
    EXPECT_TRUE(animal->isBlink);
    struct Sample {
        int frames;
        float scaleY;
    };
    int done = 0;
    // The eye's height changes by 0.18 a frame: 1 - 0.18 = 0.82, down to 0.1 after five frames,
    // then 0.1 + 2 * 0.18 = 0.46 on the way up and 1 at frame 10, which is 0.2 s. The frame that
    // started the blink is not counted.
    for (const Sample& s : {Sample{1, 0.82f}, Sample{3, 0.46f}, Sample{5, 0.1f}, Sample{7, 0.46f},
                            Sample{10, 1.0f}, Sample{11, 1.0f}}) {
        Frames(s.frames - done);
        done = s.frames;
        EXPECT_NEAR(animal->eye->localScale().y, s.scaleY, 1e-3f) << s.frames;
    }
    EXPECT_FALSE(animal->isBlink);
    // The end of the blink draws a new wait from the same range, replacing the 0.01 set above.
    EXPECT_GE(animal->blinkTimer, 5.0f);
    EXPECT_LE(animal->blinkTimer, 10.0f);
}

}  // namespace
}  // namespace items_test
