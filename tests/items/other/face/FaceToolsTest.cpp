// The second face design machine (its ranges, its preview parts copied from the character sheet, the
// sideways mask's run), the treatment lamp's tilts, the face mask's two looks and the face spray.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/assets/AssetBundleManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/other/face/Face1aSprayItem.hpp"
#include "items/other/face/FaceLiftLightItem.hpp"
#include "items/other/face/FaceLiftMachineItem.hpp"
#include "items/other/face/FaceMaskItem.hpp"
#include "tests/items/place/FaceMachineFixture.hpp"

namespace salon_test {
namespace {

using S = ItemScriptTypeConst;

// Sets up face tools on the shared machine fixture and follows each from a touch or button press
// through its timed run to its effect on a character, its look or its save data. The design
// machine takes its preview from a character sheet held by a global manager, so a test that needs
// pictures calls Sheet() before it builds the machine. Tool() makes the smaller items from a row
// and a saved state. Sounds heard are remembered until they are forgotten, so tests clear them
// before checking for a repeat.
class FaceTools : public FaceMachineFixture {
  protected:
    void TearDown() override {
        // The manager is a single global object that outlives the test, so the sheet must be
        // dropped here or the next test would start with a reference to this one's.
        AssetBundleManager::Instance().characterResModel.reset();
        FaceMachineFixture::TearDown();
    }

    FaceLiftMachineItem* Machine() {
        return Build<FaceLiftMachineItem>(MachineRow("facemachinea", S::FACE_LIFT_MACHINE),
                                          MachineModel("Machine"));
    }
    static float MaskX(BaseItem* machine) { return machine->object().find("Model/Mask")->localPosition().x; }

    // A sheet whose eye 2 is the only part drawn, at its own local place.
    void Sheet() {
        // Each step becomes the child of the one before, which gives
        // CharacterRes/Model/Body/Head/Face/Eye/2/Normal. The place and the sprite go on the last
        // node, where the preview is expected to copy both from.
        host::Object* sheet = world.createObject("CharacterRes");
        host::Object* at = sheet;
        for (const char* step : {"Model", "Body", "Head", "Face", "Eye", "2", "Normal"}) {
            at = world.createObject(step, at);
        }
        at->setLocalPosition({0.1f, 0.2f, 0.3f});
        auto sprite =
            host::Sprite::create(texture, {0, 0, 10, 10}, {0.5f, 0.5f}, 100.0f, "sheet_eye_2").value();
        at->addComponent<host::SpriteRenderer>()->setSprite(sprite);
        AssetBundleManager::Instance().characterResModel = sheet;
    }

    template <class T>
    T* Tool(const std::string& id, int scriptType, int state = 0, host::Object* root = nullptr) {
        // The row's colour matters to the spray, whose test expects exactly this colour on the
        // sprayed head.
        auto row = Row(id);
        row->scriptType = scriptType;
        row->canDrag = true;
        row->canFlip = false;
        row->color = Color32{60, 200, 90, 255};
        return Build<T>(row, root, state);
    }
};

TEST_F(FaceTools, MachineAPreviewsPartsFromTheSheetAndNeverChoosesFeatureZero) {
    Sheet();
    FaceLiftMachineItem* machine = Machine();
    // The first number is the eye and the last the feature. Only eye 2 exists in the sheet, so
    // this call finds a picture and the one with eye 3 does not.
    machine->InitFace(2, 1, 1, 1, 11);
    EXPECT_EQ(PreviewPart(machine, "Eye"), "sheet_eye_2");
    const host::Vec3 eyeAt = machine->object().find("Model/Head/Face/Eye/Sprite")->localPosition();
    EXPECT_FLOAT_EQ(eyeAt.x, 0.1f);
    EXPECT_FLOAT_EQ(eyeAt.z, 0.3f);
    // A part the sheet lacks shows nothing and keeps its place.
    machine->InitFace(3, 1, 1, 1, 11);
    EXPECT_EQ(PreviewPart(machine, "Eye"), "");
    EXPECT_FLOAT_EQ(machine->object().find("Model/Head/Face/Eye/Sprite")->localPosition().x, 0.1f);

    // The feature stands at 11, the last one, so the press wraps round to 1 and skips 0.
    Press(machine, "Btn5");
    EXPECT_EQ(machine->featureId, 1);
    // Eye 10 is the last eye, so one press wraps it to 1. Feature 0 can be set from outside even
    // though the button never lands on it by wrapping.
    machine->InitFace(10, 6, 16, 13, 0);
    Press(machine, "Btn1");
    EXPECT_EQ(machine->eyeId, 1);

    // A character with feature 0 laid on the bed keeps 0 until the button is pressed.
    BaseItem* bed = Bed(machine);
    CharacterItem* character = Character();
    character->InitFace(1, 1, 1, 1, 0);
    character->SetBodyColor(FaceLiftMachineItem::colors[2]);
    LayDown(bed, character);
    EXPECT_EQ(machine->featureId, 0);
    // The body wears palette entry 2, yet the index reads 0: laying a character down does not
    // select its colour.
    EXPECT_EQ(machine->colorIndex, 0);
    Press(machine, "Btn5");
    EXPECT_EQ(machine->featureId, 1);
}

TEST_F(FaceTools, MachineAChangesTheCharacterWhileTheMaskIsStillOverIt) {
    FaceLiftMachineItem* machine = Machine();
    CharacterItem* character = Character();
    LayDown(Bed(machine), character);
    // Chosen with the character already on the bed. The character starts with eye 1, so an eye of
    // 2 later on can only come from the confirmed choice.
    machine->InitFace(2, 2, 2, 2, 2);
    machine->InitColor(FaceLiftMachineItem::colors[3]);
    Press(machine, "BtnConfirm");
    EXPECT_EQ(machine->anim, FaceLiftMachineItem::Anim::MoveRight);
    EXPECT_TRUE(Played("sound_face_lift_machine_1"));
    // The character cannot be touched from the confirm until its face has changed, so it cannot be
    // pulled off the bed halfway.
    EXPECT_FALSE(character->coll->enabled());
    Seconds(1.04f);
    EXPECT_EQ(machine->anim, FaceLiftMachineItem::Anim::StayRight);
    EXPECT_NEAR(MaskX(machine), 3.0f, 1e-4f);
    EXPECT_TRUE(Played("sound_explode"));
    // The mask has arrived over the face, but the change waits for the stay: still eye 1 after
    // 1.04 s, eye 2 by 2.54 s.
    EXPECT_EQ(character->GetEyeId(), 1);
    Seconds(1.5f);
    EXPECT_EQ(character->GetEyeId(), 2);
    EXPECT_EQ(character->GetBodyColor(), FaceLiftMachineItem::colors[3]);
    EXPECT_TRUE(character->coll->enabled());
    EXPECT_TRUE(Played("sound_face_lift_machine_2"));
    Seconds(1.04f);
    EXPECT_EQ(machine->anim, FaceLiftMachineItem::Anim::Static);
    // The mask is back at its resting x of 0.6 after 3.58 s in all, about a second each way plus
    // the stay.
    EXPECT_NEAR(MaskX(machine), 0.6f, 1e-4f);
}

TEST_F(FaceTools, TheLampTiltsThroughItsFourAnglesAndComesBackAtItsSavedOne) {
    // The four states stand for 0, 20, 40 and 20 degrees. As 20 occurs twice, the angle alone
    // cannot tell whether the lamp tilts up or back, so the state is what gets saved: state 2 at
    // 40 goes to 20, state 3 at 20 goes to 0.
    const struct {
        int saved;
        float at;
        float next;
    } cases[] = {{0, 0.0f, 20.0f}, {2, 40.0f, 20.0f}, {3, 20.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        // Without this, the sound of the case before would satisfy the check in this one.
        ForgetSounds();
        host::Object* root = world.createObject("Lamp");
        world.createObject("Joint", world.createObject("Model", root));
        auto* lamp = Tool<FaceLiftLightItem>("lamp", S::FACE_LIFT_LIGHT, c.saved, root);
        host::Object* joint = root->find("Model/Joint");
        EXPECT_NEAR(joint->localRotation(), c.at, 1e-4f);
        lamp->QuicklyTouch(touch);
        EXPECT_EQ(lamp->anim, FaceLiftLightItem::Anim::Roll);
        EXPECT_TRUE(Played("sound_face_lift_light"));
        // A tap during the roll is ignored.
        lamp->QuicklyTouch(touch);
        Seconds(1.04f);
        EXPECT_EQ(lamp->anim, FaceLiftLightItem::Anim::Static);
        EXPECT_NEAR(joint->localRotation(), c.next, 1e-3f);
        // One step only, wrapping from 3 to 0. Had the second tap counted, a lamp saved at 0 would
        // stand at 2 here instead of 1.
        EXPECT_EQ(static_cast<int>(lamp->state), (c.saved + 1) % 4);
        JsonValue saved = JsonValue::MakeObject();
        lamp->PackData(saved);
        EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt(), (c.saved + 1) % 4);
    }
}

TEST_F(FaceTools, MachineASavesItsPreviewUnderTheFaceKeys) {
    FaceLiftMachineItem* machine = Machine();
    // Five different ids, so two parts saved under each other's keys would show up on reading
    // back.
    machine->InitFace(3, 4, 5, 6, 7);
    machine->InitColor(FaceLiftMachineItem::colors[4]);
    ExpectFace(ReadBack(machine), 3, 4, 5, 6, 7, 4);
}

TEST_F(FaceTools, TheFaceMaskShowsItsWornLookWhileHeldOrOnACharacter) {
    host::Object* root = world.createObject("Mask");
    host::Object* model = world.createObject("Model", root);
    model->addComponent<host::BoxCollider>()->setTrigger(true);
    auto* sprite = model->addComponent<host::SpriteRenderer>();
    host::Object* worn = world.createObject("DragModel", model);
    // Hidden at the start, so that finding it active later proves the item switched it on.
    worn->setActive(false);
    auto* mask = Tool<FaceMaskItem>("facemask", S::FACE_MASK, 0, root);

    mask->TouchDown(touch);
    EXPECT_EQ(mask->state, FaceMaskItem::State::State2);
    EXPECT_FALSE(sprite->enabled());
    EXPECT_TRUE(worn->activeSelf());
    Frames(10);
    mask->TouchUp(touch);
    EXPECT_EQ(mask->state, FaceMaskItem::State::State1);
    EXPECT_TRUE(sprite->enabled());
    EXPECT_FALSE(worn->activeSelf());

    CharacterItem* character = Character();
    ASSERT_TRUE(character->AttachItem(mask, DepthType::Front, BaseItem::AttachType::PutFace, false));
    // Nobody holds the mask now and its release left it in State1, so ResetState has to pick the
    // worn look from the attachment to the character alone.
    mask->ResetState();
    EXPECT_EQ(mask->state, FaceMaskItem::State::State2);
}

TEST_F(FaceTools, TheSprayActsOnceASecondAtAFace) {
    CharacterItem* first = Character();
    auto* spray = Tool<Face1aSprayItem>("spray", S::FACE_SPRAY);
    spray->object().setPosition({1.5f, 1.08f, 0.0f});
    touch.curPos = {1.5f, 1.08f};
    spray->TouchDown(touch);

    // 0.9 s, then away: nothing.
    Seconds(0.9f);
    // Taken away 0.1 s before the second is full, and the time gathered so far must be lost with
    // it.
    first->object().setPosition({20.0f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_FALSE(first->isIll);

    // Another face within the second: it counts from there.
    CharacterItem* second = Character();
    Seconds(0.5f);
    // The lower z puts the first face in front of the second, so the spray changes its target
    // after 0.5 s on the other one.
    first->object().setPosition({0.0f, 0.0f, -0.1f});
    Seconds(0.6f);
    // The spray has now run 1.1 s since the second face came, but only 0.6 s of it on this face. A
    // timer shared between faces would have fired already.
    EXPECT_FALSE(first->isIll);
    Seconds(0.5f);
    // 0.6 + 0.5 = 1.1 s on the same face passes the second. The other face had only 0.5 s and
    // stays well.
    EXPECT_TRUE(first->isIll);
    EXPECT_EQ(first->headColor, (Color32{60, 200, 90, 255}));
    EXPECT_TRUE(Played("sound_explode"));
    EXPECT_FALSE(second->isIll);

    // Once per face: held on, nothing more.
    ForgetSounds();
    // Longer than a full second, so a spray that started counting again on the same face would be
    // heard.
    Seconds(1.2f);
    EXPECT_FALSE(Played("sound_explode"));
    spray->TouchUp(touch);
    EXPECT_FALSE(spray->targetItem);
}

}  // namespace
}  // namespace salon_test
