// Bandages (shapes while aimed, the wrap on head, hands and legs, one a part), the defibrillator's paddles
// and monitor, the breathing machine's mask and the mask item, and the oxygen machine's knob, reading and
// needles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/anim/FrameAnimation.hpp"
#include "core/anim/SpriteAssets.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/pool/GamePoolManager.hpp"
#include "core/save/JsonValue.hpp"
#include "host/anim/particle_system.hpp"
#include "host/render/texture.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/medical/emergency/BandageItem.hpp"
#include "items/medical/emergency/BreathingMachineItem.hpp"
#include "items/medical/emergency/BreathingMaskItem.hpp"
#include "items/medical/emergency/DefibrillatorDisplayerItem.hpp"
#include "items/medical/emergency/DefibrillatorItem.hpp"
#include "items/medical/emergency/OxygenMachineItem.hpp"
#include "tests/core/assets/AssetFixture.hpp"
#include "tests/items/characters/CharacterFixture.hpp"
#include "tests/items/framework/MotionFixture.hpp"

namespace characters_test {
namespace {

using Zone = ItemComponentTrigger::Type;
using items_test::SoundsAndPool;

// Builds emergency items as real components in a small scene and drives them by calling their
// trigger and touch handlers directly, then checks the state, parent, sounds and displays that
// follow. A test first lays out an object tree, then Build puts the item class on its root,
// initialises it from a fresh record and adds it to the scene. The handlers are fed collider data
// taken from the two characters that SetUp places, and Frames or Seconds moves time on between
// checks. The subclasses add the props for one kind of item each.
class Emergency : public CharacterFixture {
  protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        patient = scene.Add(MakeCharacter(1, {0.0f, 0.0f}));
        other = scene.Add(MakeCharacter(2, {3.0f, 0.0f}));
        // The digit sprites are cut from this texture, so it has to exist before a subclass calls
        // Digits.
        digitTexture = host::Texture::createRenderTarget(4, 4, "digits").value();
    }

    host::Object* Node(host::Object* parent, const std::string& name, host::Vec2 at = {}) {
        host::Object* node = world.createObject(name, parent);
        node->setLocalPosition({at.x, at.y, 0.0f});
        return node;
    }

    // The item class on root (a "Model" with a collider is added when missing), from a row of its own.
    template <class T>
    T* Build(host::Object* root, std::shared_ptr<ItemData> row, int state = 0) {
        // A "Model" the caller has already filled with children is kept as it is, and so is a
        // collider already on it. The named children must therefore be in place before Build is
        // called, because Init runs in here.
        host::Object* modelObject = root->findChild("Model");
        if (!modelObject) modelObject = Node(root, "Model");
        if (!modelObject->getComponent<host::BoxCollider>())
            modelObject->addComponent<host::BoxCollider>()->setTrigger(true);
        auto record = std::make_shared<ItemArchiveData>();
        // Each record takes a new index, so two items built from equal rows still differ.
        record->index = nextIndex++;
        record->itemData = std::move(row);
        // The record repeats the root's position, so the record and the object agree when Init
        // reads them. A caller has to position the root before calling Build.
        record->x = root->position().x;
        record->y = root->position().y;
        record->dirX = 1;
        record->state = state;
        auto* item = root->addComponent<T>();
        item->Init(record);
        return scene.Add(item);
    }

    // A corded tool of that class hanging on a holder of its own.
    template <class T>
    T* Corded(const std::string& id, int scriptType, host::Vec2 at) {
        // The holder goes into the scene first, under the name that scriptParams gives below. For
        // "paddles" that is "paddles_holder". ResetState comes last, when both ends of the cord
        // exist, and tests can then read the holder from placeItem.
        scene.Add(MakeItem(Row(id + "_holder"), at));
        auto row = Row(id);
        row->scriptType = scriptType;
        row->canDrag = true;
        row->canHold = true;
        row->scriptParams = id + "_holder";
        host::Object* root = world.createObject(id);
        root->setPosition({at.x, at.y, 0.0f});
        T* tool = Build<T>(root, row);
        tool->ResetState();
        return tool;
    }

    // Digit sprites "0" to "9" on the object.
    void Digits(host::Object* on) {
        // The ten sprites share one rectangle of the texture and differ only in name, so a display
        // is checked by sprite names and not by pixels. A sprite's index equals its digit.
        std::vector<std::shared_ptr<host::Sprite>> sprites;
        for (int d = 0; d < 10; ++d)
            sprites.push_back(
                host::Sprite::create(digitTexture, {0, 0, 2, 2}, {0.5f, 0.5f}, 100.0f, std::to_string(d))
                    .value());
        on->addComponent<SpriteAssets>()->data =
            std::make_shared<host::AtlasData>("digits", std::move(sprites));
    }
    // Two digit places, "0" on the left and "1" on the right. Neither has a sprite until an item
    // sets one.
    host::Object* Display(host::Object* parent, const std::string& name) {
        host::Object* display = Node(parent, name);
        Node(display, "0")->addComponent<host::SpriteRenderer>();
        Node(display, "1")->addComponent<host::SpriteRenderer>();
        return display;
    }
    // Joins the sprite names from left to right, so a reading of 75 gives "75". A place without a
    // sprite gives "?", which cannot be mistaken for a zero.
    static std::string Shown(const host::Object* display) {
        std::string text;
        for (const char* place : {"0", "1"}) {
            const auto& sprite = display->findChild(place)->getComponent<host::SpriteRenderer>()->sprite();
            text += sprite ? sprite->name() : "?";
        }
        return text;
    }

    // Looks up the components already on the part, so two calls for one part describe the same
    // collider and trigger. That is why a test may call ZoneOf once for the enter and again for
    // the matching exit.
    static ColliderData ZoneOn(host::Transform* part) {
        return ColliderData(part->getComponent<host::BoxCollider>(),
                            part->getComponent<ItemComponentTrigger>());
    }
    // For a hand the zone sits on the lower arm, for a leg on the leg itself. A type without a
    // case of its own falls through to the body.
    static ColliderData ZoneOf(CharacterItem* c, Zone type) {
        switch (type) {
            case Zone::LeftHand:
                return ZoneOn(c->leftHand->lowerArm.get());
            case Zone::RightHand:
                return ZoneOn(c->rightHand->lowerArm.get());
            case Zone::LeftLeg:
                return ZoneOn(c->leftLeg->transform.get());
            case Zone::RightLeg:
                return ZoneOn(c->rightLeg->transform.get());
            case Zone::Head:
                return ZoneOn(c->head->transform.get());
            case Zone::Face:
                return ZoneOn(c->face->transform.get());
            default:
                return ZoneOn(c->body->transform.get());
        }
    }

    // Counts a frame as 0.02 s. The added 0.5 rounds to the nearest frame: 0.38 s gives 19 frames
    // even if the float division lands just below 19.
    void Seconds(float s) { Frames(static_cast<int>(s / 0.02f + 0.5f)); }

    CharacterItem* patient = nullptr;
    CharacterItem* other = nullptr;
    std::shared_ptr<host::Texture> digitTexture;
    SoundsAndPool sounds;
    TouchEventData touch{0};
};

class Bandage : public Emergency {
  protected:
    void SetUp() override {
        Emergency::SetUp();
        bandage = MakeBandage("bandage", {-2.0f, 0.0f});
    }

    // Shapes "Normal", "Head", "Hand", "Leg", each with a collider of its own size at its own height.
    BandageItem* MakeBandage(const std::string& id, host::Vec2 at,
                             const std::vector<std::string>& shapes = {"Normal", "Head", "Hand", "Leg"}) {
        host::Object* root = world.createObject(id);
        root->setPosition({at.x, at.y, 0.0f});
        host::Object* modelObject = Node(root, "Model");
        // Height and size grow with each shape, so the item's collider tells which shape it was
        // copied from. With the default list, "Normal" sits at 0.1 and is 0.2 wide, "Head" at 0.2
        // and 0.4 wide, "Hand" at 0.3 and 0.6 wide, "Leg" at 0.4 and 0.8 wide.
        float y = 0.1f;
        for (const std::string& shape : shapes) {
            host::Object* child = Node(modelObject, shape, {0.0f, y});
            child->addComponent<host::BoxCollider>()->setSize({y * 2.0f, y});
            child->setActive(shape == "Normal");
            y += 0.1f;
        }
        auto row = Row(id);
        row->scriptType = ItemScriptTypeConst::BANDAGE;
        row->canDrag = true;
        row->canPutHand = true;
        // The six offsets all differ, so a wrapped bandage's local position shows which pair was
        // applied.
        row->putHandX = 0.01f;
        row->putHandY = 0.02f;
        row->putLegX = 0.03f;
        row->putLegY = 0.04f;
        row->putHeadX = 0.05f;
        row->putHeadY = 0.06f;
        return Build<BandageItem>(root, row);
    }

    // Joins the names of all active shapes. If an old shape were left on beside the new one, the
    // result would be something like "HeadHand" and the comparison would fail.
    std::string ActiveShape() const {
        std::string names;
        for (std::size_t i = 0; i < bandage->model->childCount(); ++i)
            if (bandage->model->child(i)->activeSelf()) names += bandage->model->child(i)->name();
        return names;
    }

    BandageItem* bandage = nullptr;
};

TEST_F(Bandage, TheShapeFollowsTheZoneAimedAtAndReturnsToTheOneStillTouched) {
    using S = BandageItem::State;
    bandage->OnItemCompTriggerEnter(ZoneOf(patient, Zone::Head));
    EXPECT_EQ(bandage->state, S::Head);
    EXPECT_EQ(ActiveShape(), "Head");
    EXPECT_FLOAT_EQ(bandage->coll->offset().y, 0.2f);
    EXPECT_FLOAT_EQ(bandage->coll->size().x, 0.4f);
    // The head has not been left yet, so the bandage now touches two zones and the later one
    // decides its shape.
    bandage->OnItemCompTriggerEnter(ZoneOf(patient, Zone::LeftHand));
    EXPECT_EQ(bandage->state, S::LeftHand);
    EXPECT_EQ(ActiveShape(), "Hand");
    bandage->OnItemCompTriggerExit(ZoneOf(patient, Zone::LeftHand));
    EXPECT_EQ(bandage->state, S::Head);
    // The face and the body are never aimed at.
    bandage->OnItemCompTriggerEnter(ZoneOf(patient, Zone::Body));
    // Only the head is still recorded; entering the body added nothing.
    EXPECT_EQ(bandage->triggers.size(), 1u);
    bandage->OnItemCompTriggerExit(ZoneOf(patient, Zone::Head));
    EXPECT_EQ(bandage->state, S::Normal);
    EXPECT_EQ(ActiveShape(), "Normal");

    // Both legs use the one "Leg" shape. For the left leg the model is mirrored with an x scale of
    // -1, and the shape's own x differs as well, so each row checks both values.
    const struct {
        Zone zone;
        S state;
        float scaleX;
        float legX;
    } legs[] = {{Zone::LeftLeg, S::LeftLeg, -1.0f, 0.05f}, {Zone::RightLeg, S::RightLeg, 1.0f, 0.07f}};
    for (const auto& leg : legs) {
        SCOPED_TRACE(static_cast<int>(leg.zone));
        bandage->OnItemCompTriggerEnter(ZoneOf(patient, leg.zone));
        EXPECT_EQ(bandage->state, leg.state);
        EXPECT_EQ(ActiveShape(), "Leg");
        EXPECT_FLOAT_EQ(bandage->model->localScale().x, leg.scaleX);
        EXPECT_FLOAT_EQ(bandage->model->findChild("Leg")->localPosition().x, leg.legX);
        bandage->OnItemCompTriggerExit(ZoneOf(patient, leg.zone));
        // The mirroring has to end with the aim, or the next shape would be drawn flipped.
        EXPECT_FLOAT_EQ(bandage->model->localScale().x, 1.0f);
    }
}

TEST_F(Bandage, DroppedOnAPartItWrapsItAndASecondBandageFindsThatPartTaken) {
    // Nothing is aimed at yet, so both placement checks refuse and the drop reports that it
    // attached nothing.
    EXPECT_FALSE(bandage->CanPlaceInHead());
    EXPECT_FALSE(bandage->CanPlaceInHand());
    EXPECT_FALSE(bandage->ScriptCheckCollsStart());

    bandage->OnItemCompTriggerEnter(ZoneOf(patient, Zone::LeftHand));
    ASSERT_TRUE(bandage->ScriptCheckCollsStart());
    EXPECT_EQ(bandage->parentItem.get(), patient);
    EXPECT_EQ(bandage->attachType, BaseItem::AttachType::PutLeftHand);
    EXPECT_EQ(bandage->state, BandageItem::State::LeftHand);
    EXPECT_FLOAT_EQ(bandage->object().localPosition().x, 0.01f);
    EXPECT_FLOAT_EQ(bandage->object().localPosition().y, 0.02f);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::EXPLODE));
    // The depth is checked after an explicit update, which puts the bandage level with the
    // clothing of the lower arm.
    bandage->UpdateFrontDepth();
    EXPECT_FLOAT_EQ(bandage->object().position().z, patient->leftHand->lowerArmClothing->position().z);

    BandageItem* second = MakeBandage("bandage2", {-4.0f, 0.0f});
    // The left hand already carries the first bandage, so the second does not even change shape
    // over it, and dropping it there fails.
    second->OnItemCompTriggerEnter(ZoneOf(patient, Zone::LeftHand));
    EXPECT_EQ(second->state, BandageItem::State::Normal);
    EXPECT_FALSE(second->ScriptCheckCollsStart());

    // Head and face are one part: a bandage on the head leaves no room over the face or head.
    second->OnItemCompTriggerEnter(ZoneOf(patient, Zone::Head));
    ASSERT_TRUE(second->ScriptCheckCollsStart());
    EXPECT_EQ(second->attachType, BaseItem::AttachType::PutHead);
    EXPECT_EQ(second->state, BandageItem::State::Head);
    BandageItem* third = MakeBandage("bandage3", {-6.0f, 0.0f});
    third->OnItemCompTriggerEnter(ZoneOf(patient, Zone::Head));
    EXPECT_FALSE(third->target);
    // The refused head leaves the third bandage usable: it can still aim at a free part and wrap
    // it.
    third->OnItemCompTriggerEnter(ZoneOf(patient, Zone::RightLeg));
    ASSERT_TRUE(third->ScriptCheckCollsStart());
    EXPECT_EQ(third->attachType, BaseItem::AttachType::PutRightLeg);
    EXPECT_FLOAT_EQ(third->object().localPosition().x, 0.03f);
}

TEST_F(Bandage, AHandTakesABandageWithoutCanPutHandAsAHeldItemAndItKeepsItsShape) {
    // The row is shared through a pointer, so the test changes a copy and hands that to the
    // record. The swap comes after Init, so the flag has to be read from the record later than
    // that.
    auto row = std::make_shared<ItemData>(*bandage->itemData());
    row->canPutHand = false;
    bandage->archiveData->itemData = row;
    bandage->OnItemCompTriggerEnter(ZoneOf(patient, Zone::RightHand));
    ASSERT_TRUE(bandage->ScriptCheckCollsStart());
    EXPECT_EQ(bandage->attachType, BaseItem::AttachType::RightHandTake);
    // Although it is now a held item, the state still names the hand it was aimed at.
    EXPECT_EQ(bandage->state, BandageItem::State::RightHand);
}

TEST_F(Bandage, AModelMissingAShapeIsLoggedAndKeepsItsLookThere) {
    // The fixture's own bandage leaves the scene first, and the member is then reused because
    // ActiveShape reads it. The log is opened before the new bandage is built, since the missing
    // shape is reported during the build.
    scene.Forget(bandage);
    assettest::FullLog log;
    bandage = MakeBandage("legless", {-8.0f, 0.0f}, {"Normal", "Head", "Hand"});
    EXPECT_EQ(log.Count("Leg"), 1);
    bandage->OnItemCompTriggerEnter(ZoneOf(patient, Zone::LeftLeg));
    // The state follows the zone even without a shape to show. "Normal" stays visible, so the
    // bandage does not vanish while aimed at a leg.
    EXPECT_EQ(bandage->state, BandageItem::State::LeftLeg);
    EXPECT_EQ(ActiveShape(), "Normal");
}

// A monitor with three displays and a heartbeat animation, and two sets of paddles that each hang
// on their own holder.
class Defibrillator : public Emergency {
  protected:
    void SetUp() override {
        Emergency::SetUp();
        host::Object* root = world.createObject("Monitor");
        host::Object* modelObject = Node(root, "Model");
        Digits(modelObject);
        for (const char* name : {"Num1", "Num2", "Num3"}) Display(modelObject, name);
        ecg = Node(modelObject, "ECG")->addComponent<FrameAnimation>();
        // Four empty sprite pointers give the animation a length without any pictures; the tests
        // only look at whether it plays.
        ecg->SetAssets(
            std::make_shared<host::AtlasData>("ecg", std::vector<std::shared_ptr<host::Sprite>>(4)));
        auto row = Row("monitor");
        row->scriptType = ItemScriptTypeConst::DEFIBRILLATOR_DISPLAYER;
        monitor = Build<DefibrillatorDisplayerItem>(root, row);
        paddles = Corded<DefibrillatorItem>("paddles", ItemScriptTypeConst::DEFIBRILLATORITEM, {-3.0f, 2.0f});
        spare = Corded<DefibrillatorItem>("spare", ItemScriptTypeConst::DEFIBRILLATORITEM, {-5.0f, 2.0f});
    }

    // Each display is followed by a space, the last one too, so an idle monitor reads "00 00 00 ".
    std::string AllShown() const {
        std::string text;
        for (const char* name : {"Num1", "Num2", "Num3"})
            text += Shown(monitor->model->findChild(name)) + " ";
        return text;
    }

    DefibrillatorDisplayerItem* monitor = nullptr;
    FrameAnimation* ecg = nullptr;
    DefibrillatorItem* paddles = nullptr;
    DefibrillatorItem* spare = nullptr;
};

TEST_F(Defibrillator, PaddlesOnABodyShakeItAndWakeTheMonitorWhichChangesInBursts) {
    EXPECT_EQ(AllShown(), "00 00 00 ");
    paddles->OnItemCompTriggerEnter(ZoneOf(patient, Zone::Body));
    EXPECT_TRUE(patient->isPlayShakeAnim);
    EXPECT_TRUE(ecg->isPlaying);
    // The first values are drawn from 70 up to but not including 89. Later changes are checked
    // against the class's own limits, both included.
    for (int value : monitor->screen.readouts.Values()) {
        EXPECT_GE(value, 70);
        EXPECT_LT(value, 89);
    }
    const std::string first = AllShown();
    // After 19 frames the readouts must still be the first ones, and some time in the next 50 at
    // least one must change. This pins the pause between bursts without fixing its exact length.
    Seconds(0.38f);
    EXPECT_EQ(AllShown(), first);
    Seconds(1.0f);
    EXPECT_NE(AllShown(), first);
    Seconds(20.0f);
    for (int value : monitor->screen.readouts.Values()) {
        EXPECT_GE(value, DefibrillatorDisplayerItem::MIN_NUM);
        EXPECT_LE(value, DefibrillatorDisplayerItem::MAX_NUM);
    }

    // Straight onto another body: the monitor keeps its readouts.
    const std::string before = AllShown();
    // No exit from the first body comes before this enter, so the paddles themselves have to stop
    // the first shake when they move to a new target.
    paddles->OnItemCompTriggerEnter(ZoneOf(other, Zone::Body));
    EXPECT_FALSE(patient->isPlayShakeAnim);
    EXPECT_TRUE(other->isPlayShakeAnim);
    EXPECT_EQ(AllShown(), before);
    // The late exit names a body that is no longer the target. It must be ignored, or it would end
    // the shake on the second character.
    paddles->OnItemCompTriggerExit(ZoneOf(patient, Zone::Body));
    EXPECT_TRUE(other->isPlayShakeAnim);
    paddles->OnItemCompTriggerExit(ZoneOf(other, Zone::Body));
    EXPECT_FALSE(other->isPlayShakeAnim);
    EXPECT_EQ(AllShown(), "00 00 00 ");
    EXPECT_FALSE(ecg->isPlaying);
}

TEST_F(Defibrillator, TheMonitorRunsUntilTheLastPaddlesLeaveAndTheBoxAndOtherZonesDoNothing) {
    paddles->OnItemCompTriggerEnter(ZoneOf(patient, Zone::Body));
    spare->OnItemCompTriggerEnter(ZoneOf(other, Zone::Body));
    // One body is still under the spare paddles, so the monitor keeps running; it drops to zero
    // when the second set leaves.
    paddles->OnItemCompTriggerExit(ZoneOf(patient, Zone::Body));
    EXPECT_NE(AllShown(), "00 00 00 ");
    spare->OnItemCompTriggerExit(ZoneOf(other, Zone::Body));
    EXPECT_EQ(AllShown(), "00 00 00 ");

    paddles->OnItemCompTriggerEnter(ZoneOf(patient, Zone::LeftHand));
    EXPECT_FALSE(patient->isPlayShakeAnim);
    // On layer 9 even the body zone has no effect: no shake starts, and the monitor gains no
    // target.
    patient->archiveData->layer = 9;
    paddles->OnItemCompTriggerEnter(ZoneOf(patient, Zone::Body));
    EXPECT_FALSE(patient->isPlayShakeAnim);
    EXPECT_TRUE(monitor->targets.empty());
}

TEST_F(Defibrillator, LetGoThePaddlesGoBackAndStopTheShakeAndWithoutAMonitorTheyStillShake) {
    paddles->TouchDown(touch);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::DEFIBRILLATOR_TAKE));
    paddles->OnItemCompTriggerEnter(ZoneOf(patient, Zone::Body));
    // No exit event is sent here, so letting go has to end the shake, clear the monitor's target
    // and hang the paddles back on their holder by itself.
    paddles->TouchUp(touch);
    EXPECT_FALSE(patient->isPlayShakeAnim);
    EXPECT_EQ(paddles->parentItem.get(), paddles->placeItem.get());
    EXPECT_TRUE(monitor->targets.empty());

    // With the monitor out of the scene, shaking the patient must not depend on finding one.
    scene.Forget(monitor);
    paddles->OnItemCompTriggerEnter(ZoneOf(patient, Zone::Body));
    EXPECT_TRUE(patient->isPlayShakeAnim);
}

TEST_F(Defibrillator, ASparkThePoolAlreadyTookBackIsNeverStoppedForItsNextHolder) {
    const std::string sparks = std::string(PathConst::EFFECT) + "efc_sparks";
    // The effect is registered before the paddles touch a body, so the pool can hand out an
    // instance when they ask for one.
    SoundsAndPool::Register(sparks);
    auto row = std::make_shared<ItemData>(*paddles->itemData());
    row->dragEfc = "efc_sparks";
    paddles->archiveData->itemData = row;
    Node(paddles->model.get(), "DragEfc");
    paddles->OnItemCompTriggerEnter(ZoneOf(patient, Zone::Body));
    // Only the address is kept, to recognise the same instance when it is handed out again.
    host::Transform* spark = paddles->dragEfc.get();
    ASSERT_NE(spark, nullptr);
    // A place change returns every instance; another item then gets the same one, looping.
    GamePoolManager::Instance().DespawnAllToPool();
    SpawnHandle others = GamePoolManager::Instance().Spawn(sparks);
    // The test means something only if the pool gives out the very same object. The address then
    // no longer tells the two loans apart, so the paddles have to notice that their own loan has
    // ended.
    ASSERT_EQ(others.get(), spark);
    BaseItem::SetEffectLoop(others.get(), true);
    paddles->OnItemCompTriggerExit(ZoneOf(patient, Zone::Body));
    // Had the exit stopped the effect through the old loan, the new holder's looping would have
    // been switched off.
    EXPECT_TRUE(others->getComponent<host::ParticleSystem>()->isLooping());
}

TEST_F(Emergency, TheBreathingMaskStaysOnACharacterWithABreathAndOtherwiseFliesBack) {
    auto* mask =
        Corded<BreathingMachineItem>("breather", ItemScriptTypeConst::BREATHING_MACHINE, {-3.0f, 2.0f});
    BaseItem* holder = mask->placeItem.get();
    mask->TouchDown(touch);
    // The zone is put straight into the item's list of touched zones instead of arriving through
    // an enter event. A hand is enough: the mask attaches to the character that owns the zone.
    mask->itemCompColls.push_back(ZoneOf(patient, Zone::RightHand));
    mask->TouchUp(touch);
    EXPECT_EQ(mask->parentItem.get(), patient);
    EXPECT_FALSE(mask->needBack);
    ASSERT_TRUE(mask->audioPlayer);

    // Taken from the character and put down elsewhere: it flies back and its breath stops.
    patient->ReleaseAttachItem(mask);
    EXPECT_FALSE(mask->audioPlayer);
    EXPECT_EQ(mask->parentItem.get(), holder);
    mask->TouchDown(touch);
    // No zone is added for this second drop, so the mask has no character to stay on and is marked
    // for its way back.
    mask->TouchUp(touch);
    EXPECT_EQ(mask->parentItem.get(), holder);
    EXPECT_TRUE(mask->needBack);

    auto row = Row("mask");
    row->scriptType = ItemScriptTypeConst::BREATHING_MASK;
    auto* loose = Build<BreathingMaskItem>(world.createObject("Mask"), row);
    // The last argument decides the sound: with true the mask settles on the face silently, with
    // false it is heard. The release in between makes the second call a fresh attachment.
    ASSERT_TRUE(patient->AttachItem(loose, DepthType::Front, BaseItem::AttachType::PutFace, true));
    EXPECT_FALSE(SoundsAndPool::Played(AudioConst::BREATHING_MACHINE));
    patient->ReleaseAttachItem(loose);
    ASSERT_TRUE(patient->AttachItem(loose, DepthType::Front, BaseItem::AttachType::PutFace, false));
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BREATHING_MACHINE));
}

class Oxygen : public Emergency {
  protected:
    // The state goes into the record before Init, so 1 builds a machine that was saved open. The
    // knob starts at 90 degrees, its closed position; open is 0.
    OxygenMachineItem* Make(int state) {
        host::Object* root = world.createObject("Oxygen");
        host::Object* modelObject = Node(root, "Model");
        Digits(modelObject);
        num = Display(modelObject, "Num");
        Node(modelObject, "Btn")->setLocalRotation(90.0f);
        Node(modelObject, "Pointer1");
        Node(modelObject, "Pointer2");
        Node(modelObject, "DragEfc");
        auto row = Row("oxygen");
        row->scriptType = ItemScriptTypeConst::OXYGEN_MACHINE;
        row->dragEfc = "efc_bubbles";
        return Build<OxygenMachineItem>(root, row, state);
    }
    void Tap(OxygenMachineItem* machine) { machine->QuicklyTouch(touch); }
    float Knob(OxygenMachineItem* machine) const { return machine->btn->localRotation(); }

    host::Object* num = nullptr;
};

TEST_F(Oxygen, ATapTurnsTheKnobOpenAndTheReadingAndNeedlesWanderWithinTheirBounds) {
    SoundsAndPool::Register(std::string(PathConst::EFFECT) + "efc_bubbles");
    OxygenMachineItem* machine = Make(0);
    EXPECT_EQ(machine->state, OxygenMachineItem::State::Close);
    Tap(machine);
    EXPECT_EQ(machine->state, OxygenMachineItem::State::Open);
    EXPECT_GE(machine->num, OxygenMachineItem::MIN_NUM);
    EXPECT_LT(machine->num, OxygenMachineItem::MAX_NUM);
    // The reading is drawn and shown at once on opening, without waiting for a frame.
    EXPECT_EQ(Shown(num), std::to_string(machine->num));
    EXPECT_TRUE(machine->dragEfc);
    // Ten frames in, the knob is still turning, so the second tap must be ignored and not close
    // the machine again.
    Seconds(0.2f);
    Tap(machine);
    EXPECT_EQ(machine->state, OxygenMachineItem::State::Open);
    // Sixteen more frames make 26 since the first tap, enough for the knob to reach 0 and the
    // animation flag to clear.
    Seconds(0.32f);
    EXPECT_NEAR(Knob(machine), 0.0f, 0.01f);
    EXPECT_FALSE(machine->isPlayAnim);

    float lowest = 0.0f;
    float highest = 0.0f;
    for (int frame = 0; frame < 1000; ++frame) {
        world.step();
        ASSERT_GE(machine->num, OxygenMachineItem::MIN_NUM);
        ASSERT_LE(machine->num, OxygenMachineItem::MAX_NUM);
        for (float angle : {machine->curPointer1Angle, machine->curPointer2Angle}) {
            ASSERT_GE(angle, OxygenMachineItem::MIN_ANGLE);
            ASSERT_LE(angle, OxygenMachineItem::MAX_ANGLE);
            lowest = std::min(lowest, angle);
            highest = std::max(highest, angle);
        }
    }
    // The bounds alone would also pass for needles stuck at zero, so they must have swung more
    // than 5 degrees to either side within the 1000 frames.
    EXPECT_LT(lowest, -5.0f);
    EXPECT_GT(highest, 5.0f);

    JsonValue saved = JsonValue::MakeObject();
    machine->PackData(saved);
    EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt(), 1);

    // Closed, the reading shows zero and each needle returns at one degree a frame.
    Tap(machine);
    EXPECT_EQ(Shown(num), "00");
    // Known angles replace the random ones so the return can be counted: three frames take 30 to
    // 27 and -3 to 0.
    machine->curPointer1Angle = 30.0f;
    machine->curPointer2Angle = -3.0f;
    Frames(3);
    EXPECT_FLOAT_EQ(machine->curPointer1Angle, 27.0f);
    EXPECT_FLOAT_EQ(machine->curPointer2Angle, 0.0f);
    // Thirty more frames are three more than the remaining 27 degrees need, so this also shows
    // that the needle stops at zero instead of running past it.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(machine->curPointer1Angle, 0.0f);
    EXPECT_NEAR(Knob(machine), 90.0f, 0.01f);
}

TEST_F(Oxygen, AMachineWithoutItsNeedlesIsLoggedAndStillOpens) {
    assettest::FullLog log;
    host::Object* root = world.createObject("Bare");
    Node(root, "Model");
    auto row = Row("bare");
    row->scriptType = ItemScriptTypeConst::OXYGEN_MACHINE;
    auto* machine = Build<OxygenMachineItem>(root, row);
    // One message for each needle and one for the knob. The two seconds after the tap then run the
    // updates with none of these parts present.
    EXPECT_EQ(log.Count("Pointer"), 2);
    EXPECT_EQ(log.Count("Btn"), 1);
    Tap(machine);
    Seconds(2.0f);
    EXPECT_EQ(machine->state, OxygenMachineItem::State::Open);
}

TEST_F(Oxygen, ASavedOpenMachineStartsItsReadingAgain) {
    OxygenMachineItem* machine = Make(1);
    EXPECT_EQ(machine->state, OxygenMachineItem::State::Open);
    EXPECT_EQ(Shown(num), std::to_string(machine->num));
    // Read before any frame has run, when the knob still has the 90 degrees the model was built
    // with; the reading, by contrast, is already shown.
    EXPECT_FLOAT_EQ(Knob(machine), 90.0f);
}

}  // namespace
}  // namespace characters_test
