// The ultrasound probe and its screen (pictures by what the patient wears, the zone list, darkness after a
// release) and the body scanner (its two buttons, the screen while something lies on it, the pill and
// marker games).
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/widgets/MoveAnimAObject.hpp"
#include "host/render/texture.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/medical/ultrasound/BMachineDisplayerItem.hpp"
#include "items/medical/ultrasound/BMachineItem.hpp"
#include "items/medical/ultrasound/BodyScannerDisplayerItem.hpp"
#include "items/medical/ultrasound/BodyScannerItem.hpp"
#include "tests/core/assets/AssetFixture.hpp"
#include "tests/items/characters/CharacterFixture.hpp"
#include "tests/items/framework/MotionFixture.hpp"

namespace characters_test {
namespace {

// The path of the blink effect, registered in SetUp before any test can cause it to be spawned.
const std::string BLINK = std::string(PathConst::EFFECT) + "efc_blink_1";

// Shared ground for the probe and the body scanner: characters from the base fixture, plus helpers
// that build an item on a hand-made model and step the time.
class Imaging : public CharacterFixture {
  protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        items_test::SoundsAndPool::Register(BLINK);
    }

    host::Object* Node(host::Object* parent, const std::string& name, bool sprite = false,
                       host::Vec2 at = {}) {
        host::Object* node = world.createObject(name, parent);
        node->setLocalPosition({at.x, at.y, 0.0f});
        if (sprite) node->addComponent<host::SpriteRenderer>();
        return node;
    }

    // Builds the record by hand, then adds the component and calls Init. Children an item needs
    // must already hang under root. Only the probe can be dragged, and a Model is added where root
    // has none, so a bare object still builds.
    template <class T>
    T* Build(host::Object* root, const std::string& id, int scriptType) {
        auto row = Row(id);
        row->scriptType = scriptType;
        row->canDrag = scriptType == ItemScriptTypeConst::B_MACHINE;
        // Names an item after the id, so "probe" gives "probe_holder", the id of the holder placed
        // in the ultrasound scene. The two must match for the probe to find its way back.
        row->scriptParams = id + "_holder";
        auto record = std::make_shared<ItemArchiveData>();
        record->index = nextIndex++;
        record->itemData = row;
        record->x = root->position().x;
        record->y = root->position().y;
        record->dirX = 1;
        // Comes from the fixture's savedState, so a test sets that field before building to get an
        // item that loads in a given state.
        record->state = savedState;
        if (!root->findChild("Model")) Node(root, "Model");
        root->findChild("Model")->addComponent<host::BoxCollider>()->setTrigger(true);
        auto* item = root->addComponent<T>();
        item->Init(record);
        return scene.Add(item);
    }

    // A contact with the body zone as the probe receives it: the zone's own collider together with
    // the trigger component beside it.
    static ColliderData BodyOf(CharacterItem* c) {
        host::Transform* body = c->body->transform.get();
        return ColliderData(body->getComponent<host::BoxCollider>(),
                            body->getComponent<ItemComponentTrigger>());
    }

    // The added 0.5 rounds to the nearest frame. A quotient such as 51.9999 for 1.04 s would
    // otherwise be cut to 51 frames instead of 52.
    void Seconds(float s) { Frames(static_cast<int>(s / 0.02f + 0.5f)); }

    int savedState = 0;
    items_test::SoundsAndPool sounds;
    TouchEventData touch{0};
};

// Two patients wear tops that lead to different pictures, so the picture on the screen tells which
// of them the probe is reading.
class Ultrasound : public Imaging {
  protected:
    void SetUp() override {
        Imaging::SetUp();
        patient = scene.Add(MakeCharacter(1, {0.0f, 0.0f}));
        other = scene.Add(MakeCharacter(2, {2.0f, 0.0f}));
        patient->body->topsId = 4;
        other->body->topsId = 5;
        host::Object* screenRoot = world.createObject("BScreen");
        host::Object* pictures = Node(Node(screenRoot, "Model"), "Displayer");
        for (int i = 0; i < 3; ++i) Node(pictures, "Picture" + std::to_string(i), true);
        // The picture parent starts switched off, so the screen is dark until a contact turns it
        // on.
        pictures->setActive(false);
        screen =
            Build<BMachineDisplayerItem>(screenRoot, "bscreen", ItemScriptTypeConst::B_MACHINE_DISPLAYER);
        holder = scene.Add(MakeItem(Row("probe_holder"), {-3.0f, 2.0f}));
        host::Object* probeRoot = world.createObject("Probe");
        probeRoot->setPosition({-3.0f, 2.0f, 0.0f});
        probe = Build<BMachineItem>(probeRoot, "probe", ItemScriptTypeConst::B_MACHINE);
        // Called by hand once the screen and the holder are both in the scene.
        probe->ResetState();
    }

    host::Object* Pictures() const { return screen->model->findChild("Displayer"); }
    // The picture shown, -1 when dark.
    int Picture() const {
        // The parent is checked first because activeSelf tells only of the object itself: a
        // picture can still count as active under a parent that is switched off.
        if (!Pictures()->activeSelf()) return -1;
        for (std::size_t i = 0; i < Pictures()->childCount(); ++i)
            if (Pictures()->child(i)->activeSelf()) return static_cast<int>(i);
        return -1;
    }

    CharacterItem* patient = nullptr;
    CharacterItem* other = nullptr;
    BMachineDisplayerItem* screen = nullptr;
    BaseItem* holder = nullptr;
    BMachineItem* probe = nullptr;
};

// Tops 5 to 11 bring up picture 0 or 1 by chance, and the others tried bring up picture 2. The
// cases sit on both edges: 4 and 5 below, 11 and 12 above.
TEST_F(Ultrasound, ThePictureFollowsWhatThePatientWears) {
    const struct {
        int tops;
        std::vector<int> pictures;
    } cases[] = {{4, {2}}, {5, {0, 1}}, {11, {0, 1}}, {12, {2}}, {0, {2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tops);
        patient->body->topsId = c.tops;
        // Every new contact draws again: both pictures come up for tops in the range.
        std::vector<int> seen;
        // With even odds, 40 draws would miss one of two pictures about twice in a million million
        // runs. The list keeps each picture once and is sorted before the comparison, since the
        // order of the draws is chance.
        for (int i = 0; i < 40; ++i) {
            probe->OnItemCompTriggerEnter(BodyOf(patient));
            if (std::ranges::find(seen, Picture()) == seen.end()) seen.push_back(Picture());
            // The exit ends the contact, so the next enter counts as a new one. With no body left
            // the screen must be dark each time.
            probe->OnItemCompTriggerExit(BodyOf(patient));
            EXPECT_EQ(Picture(), -1);
        }
        std::ranges::sort(seen);
        EXPECT_EQ(seen, c.pictures);
    }
}

// The probe keeps a list of the bodies it touches and reads the latest. When that one leaves it
// falls back to the one before, and it goes dark only when the list is empty.
TEST_F(Ultrasound, LeavingTheSecondOfTwoBodiesShowsTheFirstAgainAndOtherZonesAreIgnored) {
    probe->OnItemCompTriggerEnter(BodyOf(patient));
    EXPECT_EQ(Picture(), 2);
    probe->OnItemCompTriggerEnter(BodyOf(other));
    EXPECT_LT(Picture(), 2);
    probe->OnItemCompTriggerExit(BodyOf(other));
    EXPECT_EQ(Picture(), 2);
    host::Transform* head = patient->head->transform.get();
    // A head contact must not enter the list, which still holds just the patient's body. If it
    // did, the exit of the body below would leave the screen lit.
    probe->OnItemCompTriggerEnter(
        ColliderData(head->getComponent<host::BoxCollider>(), head->getComponent<ItemComponentTrigger>()));
    EXPECT_EQ(probe->triggers.size(), 1u);
    probe->OnItemCompTriggerExit(BodyOf(patient));
    EXPECT_EQ(Picture(), -1);
    EXPECT_FALSE(probe->target);
}

// The press empties the contact list but leaves the picture on, so darkness here comes from the
// release and not from the lost contacts.
TEST_F(Ultrasound, APressKeepsTheScreenAndEveryReleaseDarkensItAndSendsTheProbeBack) {
    probe->OnItemCompTriggerEnter(BodyOf(patient));
    probe->TouchDown(touch);
    EXPECT_EQ(Picture(), 2);
    EXPECT_TRUE(probe->triggers.empty());
    // A contact made during the drag is still open at the release. The screen must go dark all the
    // same, and the probe returns to its holder.
    probe->OnItemCompTriggerEnter(BodyOf(patient));
    probe->TouchUp(touch);
    EXPECT_EQ(Picture(), -1);
    EXPECT_EQ(probe->parentItem.get(), holder);
    EXPECT_TRUE(probe->needBack);
}

TEST_F(Ultrasound, AScreenWithoutPicturesIsLoggedOnceAndTheProbeGoesOn) {
    // The good screen is taken out first, so that the bare one is the only screen the probe can
    // find.
    scene.Forget(screen);
    assettest::FullLog log;
    host::Object* bare = world.createObject("Bare");
    Build<BMachineDisplayerItem>(bare, "barescreen", ItemScriptTypeConst::B_MACHINE_DISPLAYER);
    // Drops the screen the probe may already hold, which makes it search again and pick up the
    // bare one.
    probe->displayer.reset();
    probe->OnItemCompTriggerEnter(BodyOf(patient));
    probe->OnItemCompTriggerExit(BodyOf(patient));
    // Building the screen, lighting it and darkening it all meet the missing pictures, yet one
    // message is expected, not one per use.
    EXPECT_EQ(log.Count("Displayer"), 1);
}

TEST_F(Ultrasound, AProbeWithoutAScreenWorksAloneAndFindsOneLater) {
    scene.Forget(screen);
    probe->OnItemCompTriggerEnter(BodyOf(patient));
    probe->OnItemCompTriggerExit(BodyOf(patient));
    // The same screen object goes back into the scene. The earlier failed search must not be
    // remembered, or the probe would stay without a screen for good.
    scene.Add(screen);
    probe->OnItemCompTriggerEnter(BodyOf(patient));
    EXPECT_EQ(Picture(), 2);
}

// The bed tells the screen which game to show and passes on what the patient eats. The tests drive
// the bed and read the result mostly from the screen.
class BodyScanner : public Imaging {
  protected:
    void SetUp() override {
        Imaging::SetUp();
        texture = host::Texture::createRenderTarget(4, 4, "pill").value();
        MakeScreen(true);
        MakeBed();
        patient = scene.Add(MakeItem(CharacterRow(), {0.0f, 0.0f}));
    }

    // Copy is the object that markers are made from and is switched off itself. Without it the
    // screen still builds, but game 2 has nothing to multiply.
    void MakeScreen(bool withCopy) {
        host::Object* root = world.createObject("BodyScreen");
        host::Object* displayer = Node(Node(root, "Model"), "Displayer");
        host::Object* one = Node(displayer, "Game1");
        Node(one, "WaterFill", true);
        Node(one, "WaterLine");
        Node(one, "Pill", true);
        Node(one, "PillEfc");
        host::Object* anim = Node(Node(displayer, "Game2"), "Anim");
        if (withCopy) Node(anim, "Copy", true)->setActive(false);
        screen =
            Build<BodyScannerDisplayerItem>(root, "bodyscreen", ItemScriptTypeConst::BODY_SCANNER_DISPLAYER);
    }

    // The buttons are centred at (-1, 0.5) and (1, 0.5) with boxes 0.4 wide and high, so the right
    // one covers x from 0.8 to 1.2 and y from 0.3 to 0.7.
    void MakeBed() {
        host::Object* root = world.createObject("BodyScanner");
        host::Object* modelObject = Node(root, "Model");
        for (const auto& [name, x] : {std::pair{"BtnGame1", -1.0f}, std::pair{"BtnGame2", 1.0f}}) {
            host::Object* btn = Node(modelObject, name, false, {x, 0.5f});
            Node(btn, "Sprite", true);
            auto* box = btn->addComponent<host::BoxCollider>();
            box->setTrigger(true);
            box->setSize({0.4f, 0.4f});
        }
        bed = Build<BodyScannerItem>(root, "bodyscanner", ItemScriptTypeConst::BODY_SCANNER);
    }

    // Touches at a point in the scene. It reaches a button only when the point lies in that
    // button's box, so (0, 3) presses neither.
    void Press(host::Vec2 at) {
        touch.curPos = at;
        bed->TouchDown(touch);
        bed->TouchUp(touch);
    }

    // The sprite carries the food's id as its name, which lets a test tell that the screen shows
    // the picture of the very item eaten.
    BaseItem* Food(const std::string& id, int type) {
        auto row = Row(id);
        row->type = static_cast<std::uint8_t>(type);
        BaseItem* food = MakeItem(row, {5.0f, 0.0f});
        auto* renderer = food->model->addComponent<host::SpriteRenderer>();
        renderer->setSprite(host::Sprite::create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, id).value());
        return food;
    }
    void Eat(BaseItem* food) {
        // The std::any holds exactly a BaseItem pointer. The type matters: an any_cast to a
        // pointer of another class would not match, even for a class derived from it.
        bed->OnChildDoThing(patient, BaseItem::ChildDoThingType::Eat, std::any(food));
    }

    bool Lit(const char* button) const {
        return bed->model->find(std::string(button) + "/Sprite")->activeSelf();
    }
    bool Shown(const host::Handle<host::Transform>& game) const { return game->activeSelf(); }
    float WaterLineY() const { return screen->waterLineTrans->localPosition().y; }

    BodyScannerDisplayerItem* screen = nullptr;
    BodyScannerItem* bed = nullptr;
    BaseItem* patient = nullptr;
};

// The bed has a chosen game from the start, but both games stay hidden while it is empty. Choosing
// and showing are separate: a button changes the choice, a patient on the bed makes it visible.
TEST_F(BodyScanner, TheButtonsChooseTheGameAndOnlyAPatientOnTheBedShowsIt) {
    EXPECT_TRUE(Lit("BtnGame1"));
    EXPECT_FALSE(Lit("BtnGame2"));
    EXPECT_EQ(bed->btnGame1->layer(), LayerConst::ITEM_CHECK_AREA);
    EXPECT_FALSE(Shown(screen->game1));
    EXPECT_FALSE(Shown(screen->game2));

    ASSERT_TRUE(bed->AttachItem(patient, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_TRUE(Shown(screen->game1));
    Press({1.0f, 0.5f});
    EXPECT_EQ(bed->state, BodyScannerItem::State::Game2);
    EXPECT_TRUE(Lit("BtnGame2"));
    EXPECT_FALSE(Lit("BtnGame1"));
    EXPECT_TRUE(items_test::SoundsAndPool::Played(AudioConst::BTN_1));
    EXPECT_FALSE(Shown(screen->game1));
    EXPECT_TRUE(Shown(screen->game2));

    // Clears the record of the earlier click, so the check after the miss can tell that no new one
    // was played.
    AudioManager::Instance().playTimes.clear();
    Press({0.0f, 3.0f});
    EXPECT_EQ(bed->state, BodyScannerItem::State::Game2);
    EXPECT_FALSE(items_test::SoundsAndPool::Played(AudioConst::BTN_1));
    JsonValue saved = JsonValue::MakeObject();
    bed->PackData(saved);
    // The chosen game is saved as the item's state, with game 2 stored as 1, the value a later
    // test loads from.
    EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt(), 1);

    bed->ReleaseAttachItem(patient);
    EXPECT_FALSE(Shown(screen->game1));
    EXPECT_FALSE(Shown(screen->game2));
}

TEST_F(BodyScanner, APillDissolvesInOneSecondAndFourWhileTheStomachEmptiesByHalf) {
    ASSERT_TRUE(bed->AttachItem(patient, DepthType::Front, BaseItem::AttachType::Place, false));
    // Food that is no pill leaves game 1 at rest, so the animation below is started by the pill
    // alone.
    Eat(Food("bread", 30));
    EXPECT_EQ(screen->anim, BodyScannerDisplayerItem::Anim::Static);
    BaseItem* pill = Food("pill", ItemTypeConst::PILL);
    Eat(pill);
    EXPECT_EQ(screen->anim, BodyScannerDisplayerItem::Anim::Game1);
    EXPECT_TRUE(screen->pillEfc->activeSelf());
    EXPECT_EQ(screen->pill->sprite()->name(), "pill");
    EXPECT_TRUE(items_test::SoundsAndPool::Played(AudioConst::BLINK));
    EXPECT_EQ(items_test::SoundsAndPool::Spawned(), 1u);

    // The pill is fully visible after the first second, and then the dissolving begins. The waits
    // run slightly over so that a stage has surely changed when it is checked.
    Seconds(1.04f);
    EXPECT_EQ(screen->game1AnimStage, 1);
    EXPECT_NEAR(screen->pillAlpha, 1.0f, 0.02f);
    // At 3.04 s in all, about half of the four seconds are over: the pill is at half size, and the
    // stomach has gone half of its way from 1 to 0.5, to 0.75.
    Seconds(2.0f);
    EXPECT_NEAR(screen->pillScale, 0.5f, 0.02f);
    EXPECT_NEAR(screen->fillAmount, 0.75f, 0.01f);
    Seconds(2.06f);
    EXPECT_EQ(screen->game1AnimStage, 2);
    EXPECT_NEAR(screen->fillAmount, 0.5f, 0.01f);
    // The water line follows the level by 1.5 times the fill minus 1.04, so at half full it lies
    // at -0.29.
    EXPECT_NEAR(WaterLineY(), 0.5f * 1.5f - 1.04f, 0.02f);
    EXPECT_EQ(screen->anim, BodyScannerDisplayerItem::Anim::Game1);

    // Game 2 hides game 1 where it stands; game 1 again starts from a full stomach without the pill.
    Press({1.0f, 0.5f});
    EXPECT_FALSE(Shown(screen->game1));
    // The stage is still 2, so hiding game 1 does not reset it; the reset comes when it is chosen
    // again.
    EXPECT_EQ(screen->game1AnimStage, 2);
    Press({-1.0f, 0.5f});
    EXPECT_FLOAT_EQ(screen->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(screen->pillAlpha, 0.0f);
    EXPECT_FALSE(screen->pillEfc->activeSelf());
}

// Game 2 is chosen before the patient lies down, so the attach has to show the game already
// picked. Each meal then adds a marker beside those on their way instead of restarting one.
TEST_F(BodyScanner, EveryMealInGameTwoSendsOneMoreMarkerAndLeavingTheBedTakesThemAway) {
    Press({1.0f, 0.5f});
    ASSERT_TRUE(bed->AttachItem(patient, DepthType::Front, BaseItem::AttachType::Place, false));
    Eat(Food("bread", 30));
    Frames(3);
    Eat(Food("apple", 30));
    ASSERT_EQ(screen->animObjs.size(), 2u);
    for (const auto& marker : screen->animObjs) {
        ASSERT_TRUE(marker);
        EXPECT_TRUE(marker->IsPlaying());
        EXPECT_TRUE(marker->object().activeSelf());
    }
    bed->ReleaseAttachItem(patient);
    // The list and the children are looked at after one more step, which gives the removal of the
    // marker objects a frame to take effect. The one child left is Copy, which must outlive its
    // markers.
    world.step();
    EXPECT_TRUE(screen->animObjs.empty());
    EXPECT_EQ(screen->model->find("Displayer/Game2/Anim")->childCount(), 1u);
}

TEST_F(BodyScanner, ASavedGameTwoLightsItsButtonAndAScreenWithoutItsPartsIsLogged) {
    scene.Forget(screen);
    scene.Forget(bed);
    // Set before anything is built, because Build copies it into the record. Both the bare items
    // and the bed made at the end load with it.
    savedState = 1;
    assettest::FullLog log;
    MakeScreen(false);
    host::Object* bare = world.createObject("BareScreen");
    Build<BodyScannerDisplayerItem>(bare, "barescreen", ItemScriptTypeConst::BODY_SCANNER_DISPLAYER);
    EXPECT_EQ(log.Count("Displayer"), 3);
    host::Object* bareBed = world.createObject("BareBed");
    Build<BodyScannerItem>(bareBed, "barebed", ItemScriptTypeConst::BODY_SCANNER);
    EXPECT_EQ(log.Count("BtnGame"), 2);
    // The two newest items, the bare bed and then the bare screen, leave the scene. What remains
    // is the screen lacking only its Copy, which the new bed is to find.
    scene.Forget(scene.items.back().get());
    scene.Forget(scene.items.back().get());
    MakeBed();
    EXPECT_EQ(bed->state, BodyScannerItem::State::Game2);
    EXPECT_TRUE(Lit("BtnGame2"));
    ASSERT_TRUE(bed->AttachItem(patient, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_TRUE(Shown(screen->game2));
    Eat(Food("bread", 30));
    // The meal reaches a visible game 2, but with no Copy to make a marker from, none may be
    // listed, not even as an empty entry.
    EXPECT_TRUE(screen->animObjs.empty());
}

}  // namespace
}  // namespace characters_test
