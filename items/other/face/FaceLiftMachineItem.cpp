/*
 * Drives the mask of the machine through a run of three timed phases and draws the preview parts.
 * StartRun leaves Static, and RunStep then moves through MoveRight, StayRight and MoveLeft back to
 * Static, which IsRunning reports as the end. The phases share animTimer, and each one zeroes it
 * on leaving so that the next counts from the start. A run takes about 1 + 1.5 + 1 = 3.5 seconds,
 * with or without a selected character.
 */
#include "items/other/face/FaceLiftMachineItem.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/assets/AssetBundleManager.hpp"
#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/ItemPop.hpp"

namespace {

constexpr float MOVE_TIME = 1.0f;
constexpr float STAY_TIME = 1.5f;
constexpr float MASK_Z = 0.00002f;
constexpr float HAIR_BACK_Z = -0.00001f;
// The effects show this far to the left of the character, at the machine's depth.
constexpr float EFFECT_LEFT = 2.0f;
constexpr ItemPop MASK_POP{{}, 2.0f, {}, 3.0f};

// The part's path in the character sprite-sheet model.
std::string SheetPath(FaceDesignMachineItem::Part p, int id) {
    const std::string n = std::to_string(id);
    switch (p) {
        case FaceDesignMachineItem::Part::Eye:
            return "Model/Body/Head/Face/Eye/" + n + "/Normal";
        case FaceDesignMachineItem::Part::Nose:
            return "Model/Body/Head/Face/Nose/" + n;
        case FaceDesignMachineItem::Part::Brow:
            return "Model/Body/Head/Face/Brow/" + n;
        case FaceDesignMachineItem::Part::Mouth:
            return "Model/Body/Head/Face/Mouth/" + n + "/Normal";
        case FaceDesignMachineItem::Part::Feature:
            return "Model/Body/Head/Face/Feature/" + n;
    }
    return {};
}

}  // namespace

FaceLiftMachineItem::FaceLiftMachineItem()
    : FaceDesignMachineItem({MAX_EYE_ID, MAX_NOSE_ID, MAX_BROW_ID, MAX_MOUTH_ID, MAX_FEATURE_ID, 1}, colors) {
}

void FaceLiftMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    FaceDesignMachineItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    VelTransform::SetLocalZ(modelTrans ? modelTrans->findChild("HairBack") : nullptr, HAIR_BACK_Z);
    mask = modelTrans ? modelTrans->findChild("Mask") : nullptr;
    VelTransform::SetLocalZ(mask, MASK_Z);
}

void FaceLiftMachineItem::StartRun() {
    anim = Anim::MoveRight;
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySound(AudioConst::BTN_1, 0);
    audio.PlaySound(AudioConst::FACE_LIFT_MACHINE_1, 0);
}

void FaceLiftMachineItem::RunStep(float dt) {
    animTimer += dt;
    switch (anim) {
        case Anim::Static:
            return;
        case Anim::MoveRight: {
            // At half a second the mask stands at 0.6 + 0.5 * (3.0 - 0.6) = 1.8. The cap stops a
            // long frame from pushing it past TARGET_X.
            VelTransform::SetLocalX(mask, std::lerp(ORIGINAL_X, TARGET_X, std::min(animTimer, 1.0f)));
            if (animTimer < MOVE_TIME) return;
            anim = Anim::StayRight;
            animTimer = 0.0f;
            // The handle is asked again in each phase because the character may be gone by then;
            // the mask still finishes its run.
            if (CharacterItem* character = selectCharacter.get()) {
                const host::Vec3 p = character->GetPosition();
                MASK_POP.Show({p.x - EFFECT_LEFT, p.y, GetPosition().z});
            } else {
                AudioManager::Instance().PlaySound(AudioConst::EXPLODE, 0);
            }
            return;
        }
        case Anim::StayRight:
            if (animTimer < STAY_TIME) return;
            anim = Anim::MoveLeft;
            animTimer = 0.0f;
            if (CharacterItem* character = selectCharacter.get()) {
                // The face changes while the mask is still at TARGET_X, before it starts back. The
                // character's collider is switched on again here, not at the end of the run.
                GiveFace(*character);
                character->SetColliderEnabled(true);
                AudioManager::Instance().PlaySound(AudioConst::FACE_LIFT_MACHINE_2, 0);
            }
            return;
        case Anim::MoveLeft:
            VelTransform::SetLocalX(mask, std::lerp(TARGET_X, ORIGINAL_X, std::min(animTimer, 1.0f)));
            if (animTimer < MOVE_TIME) return;
            anim = Anim::Static;
            // StartRun does not touch the timer, so it is cleared here for the next run.
            animTimer = 0.0f;
            return;
    }
}

void FaceLiftMachineItem::DrawPart(Part p, host::SpriteRenderer* sprite, int id) {
    if (!sprite) return;
    const host::Object* sheet = AssetBundleManager::Instance().characterResModel.get();
    const host::Object* source = sheet ? sheet->find(SheetPath(p, id)) : nullptr;
    const host::SpriteRenderer* copy = source ? source->getComponent<host::SpriteRenderer>() : nullptr;
    if (!copy || !copy->sprite()) {
        // Clearing the sprite keeps the previous choice from staying in the preview when the sheet
        // has no picture for this id.
        sprite->setSprite(nullptr);
        return;
    }
    sprite->setSprite(copy->sprite());
    // The position comes from the node that holds the picture, so for Eye and Mouth it is that of
    // "Normal", not of the numbered node above it.
    sprite->object().setLocalPosition(source->localPosition());
}
