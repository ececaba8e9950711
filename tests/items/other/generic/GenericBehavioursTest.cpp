// The generic behaviours a row gives an item: the two-place slider, the counting digit, the platforms for
// items from above and for one kind, the configured sprite, the vertical slider and its saved height, the
// locked animation with its effect, the tap effect, the spinning wheel, the held drag effect and the
// switched effect.
#include <gtest/gtest.h>

#include <string>

#include "core/anim/SpriteAssets.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/anim/particle_system.hpp"
#include "items/other/generic/ClickAnimEfcItem.hpp"
#include "items/other/generic/ClickCreateEfcItem.hpp"
#include "items/other/generic/ClickRotateItem.hpp"
#include "items/other/generic/DragEffectItem.hpp"
#include "items/other/generic/EffectItem.hpp"
#include "items/other/generic/IDPlatformItem.hpp"
#include "items/other/generic/QuicklyTouchChangePosItem.hpp"
#include "items/other/generic/SingleNumItem.hpp"
#include "items/other/generic/SpecialPlatformItem.hpp"
#include "items/other/generic/SpriteIdItem.hpp"
#include "items/other/generic/TouchMoveItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

// Runs item behaviours through their touch entry points and checks state, position, sprites,
// sounds and live effects. A test builds a model, adds the children the item looks up by name,
// initialises the item with a row, then alternates taps with simulated time. For restored items
// the saved state goes into a record before Init, because Init is where it is read. Played sounds
// and spawned effects are counted by shared helpers, so a later check in the same test still sees
// what earlier items left there.
constexpr const char* SPARKS = "efc_sparks";

class Generic : public BehaviourFixture {
  protected:
    // Registers the spark effect under the folder prefix plus its bare name. Rows carry only the
    // bare name, while the drag effect test spawns it by the full key.
    void SetUp() override {
        BehaviourFixture::SetUp();
        SoundsAndPool::Register(std::string(PathConst::EFFECT) + SPARKS);
    }

    // Turns seconds into frames of 0.02 s. The added 0.5 rounds to the nearest frame, since a
    // float quotient just under a whole number would otherwise lose one: 0.5 s gives 25 frames,
    // 2.3 s gives 115.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    // An empty effect, the default, is a case of its own: the tap effect test relies on it to mean
    // no effect and no sound.
    std::shared_ptr<ItemData> ParamsRow(const std::string& id, const std::string& params,
                                        const std::string& effect = "") {
        auto row = Row(id);
        row->scriptParams = params;
        row->effect = effect;
        return row;
    }

    // A model with the named sprites in its list (each a distinct sprite) and a renderer on "Num".
    host::Object* SpriteModel(const std::string& name, const std::vector<std::string>& names) {
        // The atlas and the renderers have to be in place before the item component is
        // initialised, because Init already picks the sprite to show.
        host::Object* root = MakeModel(name);
        host::Object* modelObject = root->findChild("Model");
        if (!texture) texture = host::Texture::createRenderTarget(4, 4, "sprites").value();
        std::vector<std::shared_ptr<host::Sprite>> sprites;
        for (const std::string& spriteName : names) sprites.push_back(Sprite(spriteName));
        modelObject->addComponent<SpriteAssets>()->data = std::make_shared<AtlasData>("sprites", sprites);
        modelObject->addComponent<host::SpriteRenderer>();
        Child(modelObject, "Num")->addComponent<host::SpriteRenderer>();
        return root;
    }

    // Sprites from here share one texture and one rectangle and differ only in name, so tests
    // compare names and not pictures.
    std::shared_ptr<host::Sprite> Sprite(const std::string& name) {
        if (!texture) texture = host::Texture::createRenderTarget(4, 4, "sprites").value();
        return host::Sprite::create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, name).value();
    }

    // Gives an empty string both for a missing renderer and for a renderer without a sprite. The
    // transform itself is dereferenced, so it must exist.
    static std::string SpriteOn(host::Transform* trans) {
        auto* renderer = trans->getComponent<host::SpriteRenderer>();
        return renderer && renderer->sprite() ? renderer->sprite()->name() : "";
    }

    // Packs into a fresh object on each call, so nothing from an earlier save shows through. Find
    // hands back a pointer: use it within the same expression, or keep the object in a variable as
    // the vertical slider test does.
    static JsonValue Packed(BaseItem* item) {
        JsonValue obj = JsonValue::MakeObject();
        item->PackData(obj);
        return obj;
    }

    // Created by whichever helper needs it first and then shared. GoogleTest makes a new fixture
    // for each test, so it isn't carried from one test to the next.
    std::shared_ptr<host::Texture> texture;
};

// The end point is 2 to the right, so half a second should bring the model to about x = 1. One
// frame moves it 2 * 0.02 = 0.04, which is why the halfway check allows 0.05 while the final one
// is tight.
TEST_F(Generic, ASliderMovesToItsEndPointInOneSecondIgnoresTapsMeanwhileAndIsRebuiltWhereItWasSaved) {
    host::Object* root = MakeModel("Drawer");
    Child(root->findChild("Model"), "EndPoint", {2.0f, 1.0f});
    auto* drawer = Add(Build<QuicklyTouchChangePosItem>(root, Row("drawer")));
    drawer->ResetState();
    drawer->QuicklyTouch(touch);
    EXPECT_EQ(drawer->state, QuicklyTouchChangePosItem::State::EndPoint);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
    Seconds(0.5f);
    // An accepted tap would have turned the state away from EndPoint, so the unchanged state shows
    // that the tap was dropped.
    drawer->QuicklyTouch(touch);  // ignored while moving
    EXPECT_EQ(drawer->state, QuicklyTouchChangePosItem::State::EndPoint);
    EXPECT_NEAR(drawer->model->position().x, 1.0f, 0.05f);
    Seconds(0.6f);
    EXPECT_FALSE(drawer->isPlayAnim);
    EXPECT_NEAR(drawer->model->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(drawer->model->position().y, 1.0f, 1e-4f);
    EXPECT_EQ(Packed(drawer).Find(AttributeName::STATE)->AsInt(), 1);

    host::Object* again = MakeModel("Drawer2");
    Child(again->findChild("Model"), "EndPoint", {2.0f, 1.0f});
    auto record = Record(Row("drawer"), 0.0f);
    record->state = 1;
    // The component is added and initialised by hand so that the record can carry state 1 before
    // Init. No frame runs afterwards: the model must stand at the end point at once, without
    // sliding there.
    auto* rebuilt = again->addComponent<QuicklyTouchChangePosItem>();
    rebuilt->Init(record);
    rebuilt->ResetState();
    EXPECT_NEAR(rebuilt->model->position().x, 2.0f, 1e-4f);
}

// Starting from 7, ten presses go once round and land on 7 again; three more pass 8 and 9 and end
// at 0.
TEST_F(Generic, ADigitCountsUpOnEveryPressWrapsAfterNineAndShowsZeroForASavedValueOutOfRange) {
    const std::vector<std::string> digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    auto record = Record(Row("counter"), 0.0f);
    record->state = 7;
    host::Object* root = SpriteModel("Counter", digits);
    auto* counter = root->addComponent<SingleNumItem>();
    counter->Init(record);
    EXPECT_EQ(SpriteOn(counter->model->find("Num")), "7");
    for (int press = 0; press < 10; ++press) counter->TouchDown(touch);
    EXPECT_EQ(counter->curNum, 7);
    counter->TouchDown(touch);
    counter->TouchDown(touch);
    counter->TouchDown(touch);
    EXPECT_EQ(SpriteOn(counter->model->find("Num")), "0");
    // Zero is written to the save like other digits, so Find must return an entry here.
    EXPECT_EQ(Packed(counter).Find(AttributeName::STATE)->AsInt(), 0);

    // 10 is the first value past the range, -3 lies below it, and 42 tells a reset from a wrap:
    // the remainder by ten would give 2, but 0 is expected.
    for (int saved : {10, 42, -3}) {
        record = Record(Row("counter"), 0.0f);
        record->state = saved;
        auto* restored =
            SpriteModel("Counter" + std::to_string(saved), digits)->addComponent<SingleNumItem>();
        restored->Init(record);
        EXPECT_EQ(restored->curNum, 0) << saved;
    }
}

// The ledge stands at y = 1, with one ball at 0.5 and one at 1.5, so only the height differs
// between the refused and the accepted ball. Both platforms must also refuse a null item.
TEST_F(Generic, APlatformFromAboveRefusesAnItemBelowItAndOneForAKindRefusesEveryOtherKind) {
    auto* ledge = Add(MakePlain<SpecialPlatformItem>("Ledge", Row("ledge"), {0.0f, 1.0f}));
    BaseItem* below = Add(MakePlain("Below", Row("ball"), {0.0f, 0.5f}));
    BaseItem* above = Add(MakePlain("Above", Row("ball"), {0.0f, 1.5f}));
    EXPECT_FALSE(ledge->CanPlaceOnPoint(below));
    EXPECT_FALSE(ledge->CanPlaceOnPoint(nullptr));
    EXPECT_TRUE(ledge->CanPlaceOnPoint(above));

    auto row = ParamsRow("nest", "egg");
    row->canPlaceTypes = std::vector<std::int32_t>{6666};
    auto* nest = Add(MakePlain<IDPlatformItem>("Nest", row));
    // The script params name the accepted row id: "egg" matches this item's row, while the ball
    // from the ledge part is refused.
    EXPECT_TRUE(nest->CanPlaceItem(Add(MakePlain("Egg", Row("egg")))));
    EXPECT_FALSE(nest->CanPlaceItem(above));
    EXPECT_FALSE(nest->CanPlaceItem(nullptr));
}

// An empty name and a name the atlas lacks must both leave the renderer alone.
TEST_F(Generic, AConfiguredSpriteIsShownAndAMissingNameKeepsTheModelsOwnSprite) {
    struct Case {
        const char* params;
        const char* shown;
    };
    for (const Case& c : {Case{"blue", "blue"}, Case{"", "own"}, Case{"purple", "own"}}) {
        host::Object* root = SpriteModel(std::string("Sign") + c.params, {"red", "blue"});
        host::Object* modelObject = root->findChild("Model");
        // Set before Build so that the item finds it in place. "own" isn't in the atlas list, so
        // seeing it afterwards proves that the sprite was kept and not looked up.
        modelObject->getComponent<host::SpriteRenderer>()->setSprite(Sprite("own"));
        auto* sign = Build<SpriteIdItem>(root, ParamsRow("sign", c.params));
        EXPECT_EQ(SpriteOn(sign->model.get()), c.shown) << c.params;
    }
}

// Params "0,2" are the lower and upper bound. A single number or text that doesn't parse leaves
// the model at 0 however far the finger goes.
TEST_F(Generic, AVerticalSliderStopsAtItsBoundsAndItsHeightSurvivesAReload) {
    struct Case {
        const char* params;
        float drag;
        float height;
    };
    for (const Case& c : {Case{"0,2", 5.0f, 2.0f}, Case{"0,2", -5.0f, 0.0f}, Case{"0,2", 1.25f, 1.25f},
                          Case{"0.5", 5.0f, 0.0f}, Case{"a,b", 5.0f, 0.0f}}) {
        auto* blind =
            Add(MakePlain<TouchMoveItem>(std::string("Blind") + c.params, ParamsRow("blind", c.params)));
        // The finger lands at y = 3 while the model is at 0, so only the finger's travel may
        // count, not its position.
        touch.curPos = {0.0f, 3.0f};
        blind->TouchDown(touch);
        // The drag comes in two halves to catch travel counted twice. For 1.25 the moves are 0.625
        // and 0.625; adding the whole distance from the press each time would give 0.625 + 1.25 =
        // 1.875.
        touch.curPos = {0.0f, 3.0f + c.drag / 2.0f};
        blind->TouchMove(touch);
        touch.curPos = {0.0f, 3.0f + c.drag};
        blind->TouchMove(touch);
        EXPECT_NEAR(blind->model->localPosition().y, c.height, 1e-4f) << c.params << " " << c.drag;
        EXPECT_FALSE(blind->isDrag) << "the item itself is not dragged";
    }

    auto* blind = Add(MakePlain<TouchMoveItem>("Saved", ParamsRow("blind", "0,2")));
    blind->SetModelY(1.5f);
    const JsonValue packed = Packed(blind);
    // The height is saved as text with three decimals, not as a number.
    EXPECT_EQ(packed.Find(AttributeName::MODEL_Y)->StringValue(), "1.500");
    auto row = ParamsRow("blind", "0,2");
    row->scriptType = ItemScriptTypeConst::TOUCH_MOVE;
    std::string problems;
    auto record = BaseItem::UnpackData(packed, row, problems);
    // A failed unpack gives no record, so the test stops here instead of initialising the item
    // with null.
    ASSERT_TRUE(record);
    auto* reloaded = MakeModel("Reloaded")->addComponent<TouchMoveItem>();
    reloaded->Init(record);
    EXPECT_NEAR(reloaded->model->localPosition().y, 1.5f, 1e-4f);
}

// With params "1.5" the lock lasts 1.5 s and the effect 1.5 + 2 = 3.5 s. The checks fall at 1.0 s
// (locked), 3.3 s (effect still live) and 3.7 s (effect gone).
TEST_F(Generic, AnAnimationTapIsLockedForTheWaitTimeAndItsEffectOutlivesTheLockByTwoSeconds) {
    host::Object* root = MakeModel("Geyser");
    host::Object* modelObject = root->findChild("Model");
    // This overload gives the object a frame animation of four frames; the one with a single
    // number lets frames pass.
    Frames(modelObject, 4);
    Child(modelObject, "Efc", {0.0f, 1.0f});
    auto* geyser = Add(Build<ClickAnimEfcItem>(root, ParamsRow("geyser", "1.5", SPARKS)));
    geyser->QuicklyTouch(touch);
    EXPECT_TRUE(geyser->anim->isPlaying);
    EXPECT_EQ(SoundsAndPool::Spawned(), 1u);
    Seconds(1.0f);
    // Stopped by hand so that a tap getting through the lock would show, by setting the flag
    // again.
    geyser->anim->isPlaying = false;
    geyser->QuicklyTouch(touch);  // still locked
    EXPECT_FALSE(geyser->anim->isPlaying);
    Seconds(2.3f);
    EXPECT_EQ(SoundsAndPool::Spawned(), 1u);
    Seconds(0.4f);
    EXPECT_EQ(SoundsAndPool::Spawned(), 0u);
    geyser->QuicklyTouch(touch);
    EXPECT_TRUE(geyser->anim->isPlaying);

    auto* plain = Add(Build<ClickAnimEfcItem>(MakeModel("NoFrames"), ParamsRow("geyser", "soon", SPARKS)));
    EXPECT_EQ(plain->waitTime, 0.0f);
    plain->QuicklyTouch(touch);  // no animation: nothing
    // The one live effect comes from the geyser's last tap just above; the item without an
    // animation adds none. Its wait time "soon" isn't a number and reads as 0.
    EXPECT_EQ(SoundsAndPool::Spawned(), 1u);
}

// The effect must be gone at 3.1 s, just past its three seconds.
TEST_F(Generic, ATapEffectShowsAtTheCreatePointForThreeSecondsAndNeedsAnEffectForItsSound) {
    host::Object* root = MakeModel("Wand");
    Child(root->findChild("Model"), "CreatePoint", {0.5f, 0.5f});
    auto* wand = Add(Build<ClickCreateEfcItem>(root, ParamsRow("wand", "", SPARKS)));
    wand->QuicklyTouch(touch);
    EXPECT_EQ(SoundsAndPool::Spawned(), 1u);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
    Seconds(3.1f);
    EXPECT_EQ(SoundsAndPool::Spawned(), 0u);

    // The wand has already played the button sound, so the record is cleared before checking that
    // the bare item stays silent.
    ForgetSounds();
    auto* bare = Add(Build<ClickCreateEfcItem>(MakeModel("Bare"), ParamsRow("bare", "")));
    bare->QuicklyTouch(touch);
    EXPECT_FALSE(SoundsAndPool::Played(AudioConst::BTN_1));
    EXPECT_EQ(SoundsAndPool::Spawned(), 0u);
}

// The wheel hangs under the model's "Back" child, so the model is built with one.
TEST_F(Generic, AWheelSpinsTwoSecondsPerTapUpToItsCapAndKeepsItsAngleWhenItStops) {
    host::Object* root = MakeModel("Windmill", ModelSpec{.back = true});
    Child(root->findChild("Model")->findChild("Back"), "Wheel");
    auto* mill = Add(Build<ClickRotateItem>(root, Row("windmill")));
    ASSERT_TRUE(mill->wheel);
    // No frame runs between the taps, so no speed is lost on the way to the cap.
    for (int tap = 0; tap < 13; ++tap) mill->QuicklyTouch(touch);
    EXPECT_EQ(mill->rotateSpeed, ClickRotateItem::MAX_SPEED);
    // Back to the speed of a single tap, so that the stop comes within the 2.1 s that follow.
    // About 30 degrees in two seconds is 15 degrees per second on average.
    mill->rotateSpeed = ClickRotateItem::ADD_SPEED;
    Seconds(2.1f);
    EXPECT_EQ(mill->rotateSpeed, 0.0f);
    const float stopped = mill->wheel->localRotation();
    EXPECT_NEAR(stopped, 30.0f, 1.0f);
    Seconds(0.5f);
    // Compared exactly: a stopped wheel must neither creep on nor swing back to its starting
    // angle.
    EXPECT_EQ(mill->wheel->localRotation(), stopped);
}

// The effect is put on the item by hand and hidden first, so that the press has something to
// switch on.
TEST_F(Generic, ADragEffectIsShownOnlyWhileTheItemIsHeld) {
    auto* kite = Add(MakePlain<DragEffectItem>("Kite", Row("kite")));
    kite->dragEfc = GamePoolManager::Instance().Spawn(std::string(PathConst::EFFECT) + SPARKS);
    ASSERT_TRUE(kite->dragEfc);
    kite->dragEfc->setActive(false);
    kite->TouchDown(touch);
    EXPECT_TRUE(kite->dragEfc->activeSelf());
    kite->TouchUp(touch);
    // Letting go hides the effect but keeps the object, ready for the next press.
    ASSERT_TRUE(kite->dragEfc);
    EXPECT_FALSE(kite->dragEfc->activeSelf());
}

// The first tap spawns the effect, the second ends its looping and the third starts it again on
// the same object, so the live count stays at 1.
TEST_F(Generic, ASwitchedEffectIsSpawnedOnceAtEfcThenOnlyLoopedOrStoppedAndItsStateIsSaved) {
    host::Object* root = MakeModel("Fountain");
    host::Object* efc = Child(root->findChild("Model"), "Efc", {0.0f, 1.0f});
    auto* fountain = Add(Build<EffectItem>(root, ParamsRow("fountain", "", SPARKS)));
    EXPECT_FALSE(fountain->effect);
    fountain->QuicklyTouch(touch);
    ASSERT_TRUE(fountain->effect);
    EXPECT_EQ(fountain->effect->parent(), efc);
    EXPECT_NEAR(efc->localPosition().z, -0.0004f, 1e-7f);
    EXPECT_TRUE(fountain->effect->getComponent<host::ParticleSystem>()->isLooping());
    EXPECT_EQ(Packed(fountain).Find(AttributeName::STATE)->AsInt(), 1);
    fountain->QuicklyTouch(touch);
    ASSERT_TRUE(fountain->effect);
    EXPECT_FALSE(fountain->effect->getComponent<host::ParticleSystem>()->isLooping());
    fountain->QuicklyTouch(touch);
    EXPECT_EQ(SoundsAndPool::Spawned(), 1u);

    // With a saved state of 1 the effect must be there straight after Init, without a tap.
    auto record = Record(ParamsRow("fountain", "", SPARKS), 0.0f);
    record->state = 1;
    host::Object* again = MakeModel("Fountain2");
    Child(again->findChild("Model"), "Efc");
    auto* restored = again->addComponent<EffectItem>();
    restored->Init(record);
    EXPECT_TRUE(restored->effect);

    // Without an "Efc" child there is nowhere to hang the effect. The tap still changes the state,
    // but nothing is spawned.
    auto* dry = Add(Build<EffectItem>(MakeModel("Dry"), ParamsRow("dry", "", SPARKS)));
    dry->QuicklyTouch(touch);
    EXPECT_EQ(dry->state, EffectItem::State::Show);
    EXPECT_FALSE(dry->effect);
}

}  // namespace
}  // namespace items_test
