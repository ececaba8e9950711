/*
 * Runs the dryer's lights for the mode its button hands over. Init collects the light objects and
 * sprites below the two masks, InitPetDryerState turns them on or off and picks the front colour,
 * and AfterFrameStep pulses the back lights while isLightOn is set. A missing mask or light is
 * passed over.
 */
#include "items/other/pets/PetDryerItem.hpp"

#include <cmath>

#include "host/core/world.hpp"
#include "items/other/pets/PetDryerBtnItem.hpp"

namespace {
// The back lights pulse between alpha 0.6 and 1, a period of pi seconds.
constexpr float LIGHT_SPEED = 2.0f;
// The middle of the pulse; LIGHT_PULSE is its swing to either side.
constexpr float LIGHT_ALPHA = 0.8f;
constexpr float LIGHT_PULSE = 0.2f;
// The dryer's own sprite while it runs.
constexpr float RUNNING_ALPHA = 0.8f;

// The front light's colour in each mode.
host::Color32 ModeColor(PetDryerBtnItem::State mode) {
    switch (mode) {
        case PetDryerBtnItem::State::ModelA:
            return {255, 255, 51, 255};
        case PetDryerBtnItem::State::ModelB:
            return {255, 51, 153, 255};
        // Reached for ModelC, as None is dealt with before the colour is asked for.
        default:
            return {255, 102, 255, 255};
    }
}

host::Transform* LightOf(host::Transform* mask) {
    return mask ? mask->findChild("Light") : nullptr;
}

}  // namespace

void PetDryerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    ContainerItem::Init(std::move(data));
    frontLight = LightOf(frontMask.get());
    frontLightSprite = frontLight ? frontLight->getComponent<host::SpriteRenderer>() : nullptr;
    backLight = LightOf(backMask.get());
    // Emptied first, so a second Init would not list the sprites twice.
    backLightSprites.clear();
    if (host::Transform* back = backLight.get()) {
        for (std::size_t i = 0; i < back->childCount(); ++i) {
            if (auto* sprite = back->child(i)->getComponent<host::SpriteRenderer>())
                backLightSprites.emplace_back(sprite);
        }
    }
}

void PetDryerItem::InitPetDryerState(const PetDryerBtnItem* item) {
    if (!item) return;
    if (item->state == PetDryerBtnItem::State::None) {
        isLightOn = false;
        ShowLights(false);
        // Switched off, the dryer looks as it did before it ran.
        SetAlpha(1.0f);
        return;
    }
    isLightOn = true;
    SetAlpha(RUNNING_ALPHA);
    // Each switch to a running mode starts the pulse afresh at its middle: sin(0) = 0 gives alpha
    // 0.8, rising from there.
    lightAphaAnimTimer = 0.0f;
    if (host::SpriteRenderer* sprite = frontLightSprite.get()) sprite->setColor32(ModeColor(item->state));
    ShowLights(true);
}

void PetDryerItem::ShowLights(bool val) {
    if (host::Transform* back = backLight.get()) back->setActive(val);
    if (host::Transform* front = frontLight.get()) front->setActive(val);
}

void PetDryerItem::SetLightAlpha(float val) {
    for (const host::Handle<host::SpriteRenderer>& handle : backLightSprites) {
        // The colour is replaced as a whole with white, so a tint set on a back light would be
        // lost here.
        if (host::SpriteRenderer* sprite = handle.get()) sprite->setColor({1.0f, 1.0f, 1.0f, val});
    }
}

void PetDryerItem::AfterFrameStep() {
    ContainerItem::AfterFrameStep();
    if (!isLightOn) return;
    // The timer holds the sine's phase, not seconds. After about 0.79 s it is near 1.57 and alpha
    // is 1; after about 2.36 s it is near 4.71 and alpha is 0.6.
    lightAphaAnimTimer += LIGHT_SPEED * object().world().time().deltaTime;
    SetLightAlpha(LIGHT_ALPHA + LIGHT_PULSE * std::sin(lightAphaAnimTimer));
}
