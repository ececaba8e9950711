// The salon's face design machine: its six buttons and their wrap-around, the bed handing a laid
// character's face and skin to the preview, the timed run giving the first lying character the previewed
// face and skin, the confirm without a character, and the saved preview.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/place/face/FaceLiftMachineBItem.hpp"
#include "tests/items/place/FaceMachineFixture.hpp"

namespace salon_test {
namespace {

using S = ItemScriptTypeConst;
using Anim = FaceLiftMachineBItem::Anim;

class FaceLiftMachineB : public FaceMachineFixture {
  protected:
    FaceLiftMachineBItem* Machine() {
        return Build<FaceLiftMachineBItem>(MachineRow("facemachine", S::FACE_LIFT_MACHINE_B),
                                           MachineModel("Machine"));
    }
    // The height is local to the mask's parent, so where the machine stands does not matter.
    static float MaskY(BaseItem* machine) {
        return machine->object().find("Model/FaceMask")->localPosition().y;
    }
    // Looks a light up by its number, so 3 finds "Light3"; n has to be one of the model's lights,
    // 1 to 5 in these tests. activeSelf is the light's own switch, whatever its parents are set
    // to.
    static bool LightShown(BaseItem* machine, int n) {
        return machine->object().find("Model/FaceMask/Light" + std::to_string(n))->activeSelf();
    }
};

TEST_F(FaceLiftMachineB, ButtonsStepEachPartAndWrapAround) {
    FaceLiftMachineBItem* machine = Machine();
    // Each part starts at its last id, so a single press must wrap it: the first four go round to
    // 1, the feature to 0, which stands for none.
    machine->InitFace(15, 9, 46, 26, 28);
    const struct {
        const char* button;
        // A pointer to member lets each row name the field its button must change, read below with
        // machine->*step.id. Btn1 comes twice, to show an ordinary step from 1 to 2 after the
        // wrap.
        int FaceLiftMachineBItem::*id;
        int after;
    } steps[] = {
        {"Btn1", &FaceLiftMachineBItem::eyeId, 1},     {"Btn2", &FaceLiftMachineBItem::noseId, 1},
        {"Btn3", &FaceLiftMachineBItem::browId, 1},    {"Btn4", &FaceLiftMachineBItem::mouthId, 1},
        {"Btn5", &FaceLiftMachineBItem::featureId, 0}, {"Btn1", &FaceLiftMachineBItem::eyeId, 2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button);
        // Cleared before each press, so the click heard below belongs to this button and not to an
        // earlier one.
        ForgetSounds();
        Press(machine, step.button);
        EXPECT_EQ(machine->*step.id, step.after);
        EXPECT_TRUE(Played("sound_btn_1"));
    }
    EXPECT_EQ(PreviewPart(machine, "Eye"), "eye_2");
    EXPECT_EQ(PreviewPart(machine, "Nose"), "nose_1");
    // Feature 0 has no row: no sprite.
    EXPECT_EQ(PreviewPart(machine, "Feature"), "");

    // Thirteen skin colours, the same one at 2 and 5, then round again.
    machine->InitColor(FaceLiftMachineBItem::colors[0]);
    for (int press = 1; press <= 13; ++press) {
        Press(machine, "Btn6");
        // Presses 1 to 12 give the indices 1 to 12 and the thirteenth gives 0. The index is
        // checked beside the colour because equal colours at 2 and 5 could not tell those two
        // steps apart.
        EXPECT_EQ(machine->colorIndex, press % 13);
        EXPECT_EQ(PreviewSkin(machine), FaceLiftMachineBItem::colors[static_cast<std::size_t>(press % 13)]);
    }
    EXPECT_EQ(FaceLiftMachineBItem::colors[2], FaceLiftMachineBItem::colors[5]);
}

TEST_F(FaceLiftMachineB, TheBedHandsALaidCharactersFaceAndSkinToThePreview) {
    FaceLiftMachineBItem* machine = Machine();
    BaseItem* bed = Bed(machine);
    CharacterItem* character = Character();
    // Neighbouring values differ, so a part handed over to the slot next to its own would show.
    // Face and skin are set before LayDown, since that is when the preview takes them.
    character->InitFace(2, 1, 2, 1, 2);
    character->SetBodyColor({161, 114, 84, 255});
    LayDown(bed, character);
    EXPECT_EQ(machine->browId, 2);
    EXPECT_EQ(machine->eyeId, 1);
    EXPECT_EQ(machine->noseId, 2);
    EXPECT_EQ(machine->mouthId, 1);
    EXPECT_EQ(machine->featureId, 2);
    // Colours 2 and 5 are the same, and the search settles on the lower index.
    EXPECT_EQ(machine->colorIndex, 2);

    // A skin the machine does not offer selects the first colour; a place being rebuilt changes nothing.
    bed->ReleaseAttachItem(character);
    character->SetBodyColor({1, 2, 3, 255});
    LayDown(bed, character, true);
    // The skin is already the unknown one here, so a hand-over would have given 0; staying at 2
    // proves that none took place.
    EXPECT_EQ(machine->colorIndex, 2);
    bed->ReleaseAttachItem(character);
    LayDown(bed, character);
    EXPECT_EQ(machine->colorIndex, 0);
}

TEST_F(FaceLiftMachineB, TheRunGivesTheFirstLyingCharacterThePreviewedFaceAndSkin) {
    FaceLiftMachineBItem* machine = Machine();
    BaseItem* bed = Bed(machine);
    CharacterItem* first = Character();
    CharacterItem* second = Character();
    LayDown(bed, first);
    LayDown(bed, second);
    // This must come after both characters are laid down, because laying one down puts its own
    // face and skin into the preview.
    machine->InitFace(2, 2, 2, 2, 2);
    machine->InitColor(FaceLiftMachineBItem::colors[4]);

    Press(machine, "BtnConfirm");
    EXPECT_EQ(machine->anim, Anim::MoveDown);
    // Only the character being treated loses its collider, and it stays off until the mask starts
    // to rise.
    EXPECT_FALSE(first->coll->enabled());
    EXPECT_TRUE(second->coll->enabled());
    Seconds(0.5f);
    // The mask sinks 1.8 in about a second, so halfway it stands at 0.15 - 0.9 = -0.75.
    EXPECT_NEAR(MaskY(machine), std::lerp(0.15f, -1.65f, 0.5f), 0.05f);
    // Presses during the run change nothing.
    Press(machine, "Btn1");
    EXPECT_EQ(machine->eyeId, 2);

    // The waits run slightly over the round times so that the phase has surely changed: 0.5 + 0.52
    // is 1.02 s, just past the one second of MoveDown.
    Seconds(0.52f);
    EXPECT_EQ(machine->anim, Anim::Stay1);
    EXPECT_TRUE(LightShown(machine, 1));
    EXPECT_FALSE(LightShown(machine, 2));
    Seconds(0.62f);
    EXPECT_TRUE(LightShown(machine, 2));
    EXPECT_FALSE(LightShown(machine, 1));

    // This brings the run to about 3.94 s, shortly before Stay1 ends at about 4 s. The character
    // must still have its old face here and the new one 0.1 s later, which pins the change to the
    // start of Stay2.
    Seconds(2.3f);
    EXPECT_EQ(first->GetEyeId(), 1);
    Seconds(0.1f);
    EXPECT_EQ(machine->anim, Anim::Stay2);
    EXPECT_EQ(first->GetEyeId(), 2);
    EXPECT_EQ(first->GetMouthId(), 2);
    EXPECT_EQ(first->GetBodyColor(), FaceLiftMachineBItem::colors[4]);
    EXPECT_TRUE(Played("sound_explode"));
    EXPECT_EQ(second->GetEyeId(), 1);
    EXPECT_FALSE(first->coll->enabled());

    Seconds(1.04f);
    EXPECT_EQ(machine->anim, Anim::MoveUp);
    EXPECT_TRUE(first->coll->enabled());
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(LightShown(machine, n));
    Seconds(1.04f);
    EXPECT_EQ(machine->anim, Anim::Static);
    EXPECT_NEAR(MaskY(machine), 0.15f, 1e-4f);
}

TEST_F(FaceLiftMachineB, AConfirmWithoutACharacterOnTheBedOnlySaysSo) {
    FaceLiftMachineBItem* machine = Machine();
    Press(machine, "BtnConfirm");
    EXPECT_TRUE(Played("sound_error"));
    EXPECT_EQ(machine->anim, Anim::Static);
    // Without this the error sound of the first press would satisfy the second check. The first
    // press has no bed at all, the second an empty one.
    ForgetSounds();
    Bed(machine);
    Press(machine, "BtnConfirm");
    EXPECT_TRUE(Played("sound_error"));
    EXPECT_EQ(machine->anim, Anim::Static);
}

TEST_F(FaceLiftMachineB, ThePreviewIsSavedAndComesBack) {
    FaceLiftMachineBItem* machine = Machine();
    // Every value here differs from its counterpart in the default face checked below, so one lost
    // in saving and replaced by its default would be noticed. The last number given to ExpectFace
    // is the colour index.
    machine->InitFace(3, 4, 5, 6, 7);
    machine->InitColor(FaceLiftMachineBItem::colors[9]);
    ExpectFace(ReadBack(machine), 3, 4, 5, 6, 7, 9);

    // A machine made without a record starts from the default face.
    auto fresh = BaseItem::CreateBasicData(MachineRow("fresh", S::FACE_LIFT_MACHINE_B), 0, 0.0f, 0.0f, false);
    auto* made = MachineModel("Fresh")->addComponent<FaceLiftMachineBItem>();
    made->Init(fresh);
    ExpectFace(made, 2, 3, 4, 8, 6, 0);
}

}  // namespace
}  // namespace salon_test
