/*
 * Runs the mask as a small state machine stepped by RunStep: down for 1 s, single lights for 3 s,
 * one flash of all lights within the next 1 s, then up for 1 s, about 6 s in all. animTimer
 * measures the current phase and restarts at each change, while lightTimer measures the current
 * blink. The new face is given at the change from Stay1 to Stay2, and the character can be touched
 * again once Stay2 ends. DrawPart stands apart from the run and serves the preview.
 */
#include "items/place/face/FaceLiftMachineBItem.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/assets/AssetBundleManager.hpp"
#include "core/audio/AudioManager.hpp"
#include "core/config/BodyData.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/model/SceneModel.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/ItemPop.hpp"

namespace {

constexpr float MOVE_TIME = 1.0f;
constexpr float STAY1_TIME = 3.0f;
constexpr float STAY2_TIME = 1.0f;
// A blink fades in over BLINK_HALF seconds and out over as long.
constexpr float BLINK_HALF = 0.3f;
// Above the model's "EfcPoint".
constexpr ItemPop FACE_POP{{0.0f, 0.8f, -0.0004f}, 1.0f, {0.0f, 0.5f, -0.0004f}, 3.0f};

// The prefix joined with the id forms the key of a body-data row. The return after the switch
// covers a value outside the enum.
const char* RowPrefix(FaceDesignMachineItem::Part p) {
    switch (p) {
        case FaceDesignMachineItem::Part::Eye:
            return BodyData::PARM_EYE;
        case FaceDesignMachineItem::Part::Nose:
            return BodyData::PARM_NOSE;
        case FaceDesignMachineItem::Part::Brow:
            return BodyData::PARM_BROW;
        case FaceDesignMachineItem::Part::Mouth:
            return BodyData::PARM_MOUTH;
        case FaceDesignMachineItem::Part::Feature:
            return BodyData::PARM_FEATURE;
    }
    return BodyData::PARM_EYE;
}

float BlinkAlpha(float t) {
    // Alpha is 0.5 at 0.15 s, 1 at 0.3 s, 0.5 at 0.45 s and 0 at 0.6 s. Beyond that it would go
    // negative, so callers end the blink in the frame that reaches 0.6 s.
    return t <= BLINK_HALF ? t / BLINK_HALF : 1.0f - (t - BLINK_HALF) / BLINK_HALF;
}

}  // namespace

// The base keeps only a span of the colours. They are static, so they exist before the base is
// constructed and outlive each machine. The final 0 lets the feature button come back to id 0,
// while the other parts restart at 1.
FaceLiftMachineBItem::FaceLiftMachineBItem()
    : FaceDesignMachineItem({MAX_EYE_ID, MAX_NOSE_ID, MAX_BROW_ID, MAX_MOUTH_ID, MAX_FEATURE_ID, 0}, colors) {
}

void FaceLiftMachineBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    // The base draws the saved preview through DrawPart in here, before the mask and lights are
    // found, so DrawPart must not depend on them.
    FaceDesignMachineItem::Init(std::move(data));
    faceMask = model ? model->findChild("FaceMask") : nullptr;
    for (std::size_t i = 0; i < lights.size(); ++i) {
        // The names count from 1: lights[0] is "Light1" and lights[4] is "Light5". A missing one
        // stays null and is skipped when lights are shown or faded.
        host::Transform* light = faceMask ? faceMask->findChild("Light" + std::to_string(i + 1)) : nullptr;
        lights[i] = light ? light->getComponent<host::SpriteRenderer>() : nullptr;
    }
}

void FaceLiftMachineBItem::StartRun() {
    anim = Anim::MoveDown;
    isLightOn = false;
    lightTimer = 0.0f;
    // Each run begins with the first light again, wherever the last one stopped.
    curLightIndex = 0;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
}

void FaceLiftMachineBItem::RunStep(float dt) {
    animTimer += dt;
    switch (anim) {
        case Anim::Static:
            return;
        case Anim::MoveDown:
            // The timer itself is the lerp fraction, which fits only while MOVE_TIME is one
            // second. At 0.5 s the mask is at -0.75, halfway from 0.15 to -1.65; the min stops it
            // from overshooting on a long frame.
            VelTransform::SetLocalY(faceMask, std::lerp(ORIGINAL_Y, TARGET_Y, std::min(animTimer, 1.0f)));
            if (animTimer < MOVE_TIME) return;
            anim = Anim::Stay1;
            animTimer = 0.0f;
            isLightOn = true;
            NextLight();
            AudioManager::Instance().PlayAudio(AudioConst::FACE_LIFT_MACHINE_B, false, GetAudioPlayer(true));
            return;
        case Anim::Stay1:
            if (isLightOn) {
                lightTimer += dt;
                SetLightAlpha(BlinkAlpha(lightTimer));
                // A blink lasts 0.6 s, so the 3 s of this phase give each of the five lights about
                // one turn.
                if (lightTimer >= 2.0f * BLINK_HALF) NextLight();
            }
            if (animTimer < STAY1_TIME) return;
            anim = Anim::Stay2;
            animTimer = 0.0f;
            ShowNewFace();
            // The blink in progress is cut short, and all lights start from dark for their common
            // flash. isLightOn is still true here and is what allows that flash.
            lightTimer = 0.0f;
            SetLightsActive(true);
            SetLightsAlpha(0.0f);
            return;
        case Anim::Stay2:
            if (isLightOn) {
                lightTimer += dt;
                SetLightsAlpha(BlinkAlpha(lightTimer));
                if (lightTimer >= 2.0f * BLINK_HALF) {
                    isLightOn = false;
                    SetLightsActive(false);
                }
            }
            if (animTimer < STAY2_TIME) return;
            anim = Anim::MoveUp;
            animTimer = 0.0f;
            // Undoes the switch-off made in Confirm. The handle is read again because the
            // character may have gone during the run.
            if (CharacterItem* character = selectCharacter.get()) character->SetColliderEnabled(true);
            return;
        case Anim::MoveUp:
            VelTransform::SetLocalY(faceMask, std::lerp(TARGET_Y, ORIGINAL_Y, std::min(animTimer, 1.0f)));
            if (animTimer < MOVE_TIME) return;
            anim = Anim::Static;
            animTimer = 0.0f;
            return;
    }
}

void FaceLiftMachineBItem::DrawPart(Part p, host::SpriteRenderer* sprite, int id) {
    if (!sprite) return;
    const BodyData* row = SceneModel::Instance().GetBodyData(RowPrefix(p) + std::to_string(id));
    host::Transform& trans = sprite->object();
    // Only x and y come from the row; the z is kept because it holds the sprite's depth.
    const float z = trans.localPosition().z;
    // An id without a row clears the picture, so the previous part does not stay visible.
    if (!row) {
        sprite->setSprite(nullptr);
        trans.setLocalPosition({0.0f, 0.0f, z});
        return;
    }
    sprite->setSprite(AssetBundleManager::Instance().GetFaceSprite(row->sprite));
    trans.setLocalPosition({row->spriteX, row->spriteY, z});
}

void FaceLiftMachineBItem::NextLight() {
    // All lights go off before the next is chosen, and its alpha is zeroed before it is activated,
    // so it does not appear for a frame at its old brightness.
    SetLightsActive(false);
    lightTimer = 0.0f;
    selectedLight = lights[static_cast<std::size_t>(curLightIndex)];
    SetLightAlpha(0.0f);
    if (host::SpriteRenderer* light = selectedLight.get()) light->object().setActive(true);
    curLightIndex = (curLightIndex + 1) % static_cast<int>(lights.size());
}

void FaceLiftMachineBItem::SetLightAlpha(float alpha) {
    if (host::SpriteRenderer* light = selectedLight.get()) light->setColor({1.0f, 1.0f, 1.0f, alpha});
}

void FaceLiftMachineBItem::SetLightsActive(bool val) {
    for (const host::Handle<host::SpriteRenderer>& light : lights) {
        if (host::SpriteRenderer* sprite = light.get()) sprite->object().setActive(val);
    }
}

void FaceLiftMachineBItem::SetLightsAlpha(float alpha) {
    for (const host::Handle<host::SpriteRenderer>& light : lights) {
        if (host::SpriteRenderer* sprite = light.get()) sprite->setColor({1.0f, 1.0f, 1.0f, alpha});
    }
}

void FaceLiftMachineBItem::ShowNewFace() {
    CharacterItem* character = selectCharacter.get();
    // With the character gone there is no pop either; the mask still finishes its run.
    if (!character) return;
    GiveFace(*character);
    host::Transform* efcPoint = model ? model->findChild("EfcPoint") : nullptr;
    FACE_POP.Show(efcPoint ? efcPoint->position() : GetPosition());
}
