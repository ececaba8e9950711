/*
 * Puts one hair row on the part's renderer and remeasures hairHeight after each new row, while
 * colour and visibility are set separately and leave hairId alone.
 */
#include "items/characters/Hair.hpp"

Hair::Hair(host::Transform* trans, Dir hairDir) : CharacterComponent(trans), dir(hairDir) {
    SetZ(trans, dir == Dir::Front ? FRONT_Z : BACK_Z);
    if (trans) originalScale = trans->localScale();
}

void Hair::SetHair(const BodyData* data) {
    if (!data) {
        // Clearing the id lets the same row be shown again later, instead of being skipped as
        // already present.
        hairId = 0;
        if (spriteRenderer) spriteRenderer->setSprite(nullptr);
        hairHeight = 0.0f;
        return;
    }
    if (data->typeId == hairId) return;
    hairId = data->typeId;
    ChangeSprite(spriteRenderer.get(), CharacterSheet::List::Hair, *data);
    UpdateHairHeight();
}

void Hair::UpdateHairHeight() {
    host::SpriteRenderer* renderer = spriteRenderer.get();
    if (!renderer) {
        hairHeight = 0.0f;
        return;
    }
    // Local y plus half the height: y 0.3 with a sprite 1.0 high gives 0.8.
    hairHeight = renderer->object().localPosition().y + renderer->bounds().size.y * 0.5f;
}

void Hair::SetColor(Color32 val) {
    color = val;
    ChangeSpriteColor(spriteRenderer.get(), val);
}

void Hair::SetHairVisible(bool val) {
    host::Transform* trans = transform.get();
    if (trans && trans->activeSelf() != val) trans->setActive(val);
}

bool Hair::IsVisibled() const {
    const host::Transform* trans = transform.get();
    return trans && trans->activeSelf();
}
