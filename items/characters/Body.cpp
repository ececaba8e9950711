/*
 * Looks up the objects the garments draw into, gives each its depth, and shows and tints the skin
 * sprite. A lookup may give null, which the shared setters skip, so an incomplete character tree
 * is accepted.
 */
#include "items/characters/Body.hpp"

Body::Body(host::Transform* trans, float spriteZ, float topsZ, float topsBackZ, float topsIconZ, float pantsZ,
           float pantsBackZ)
    : CharacterComponent(trans) {
    SetZ(spriteTrans.get(), spriteZ);
    tops = Find(trans, "Tops");
    SetZ(tops.get(), topsZ);
    topsSprite = SpriteOf(tops.get());
    topsBack = Find(trans, "Tops/Back");
    SetZ(topsBack.get(), topsBackZ);
    topsBackSprite = SpriteOf(topsBack.get());
    topsIcon = Find(trans, "Tops/Icon");
    SetZ(topsIcon.get(), topsIconZ);
    pants = Find(trans, "Pants");
    SetZ(pants.get(), pantsZ);
    pantsSprite = SpriteOf(pants.get());
    pantsBack = Find(trans, "Pants/Back");
    SetZ(pantsBack.get(), pantsBackZ);
    pantsBackSprite = SpriteOf(pantsBack.get());
}

void Body::SetBody(const BodyData* data, Color32 color) {
    if (!data || data->typeId == bodyId) return;
    bodyId = data->typeId;
    ChangeSprite(spriteRenderer.get(), CharacterSheet::List::Body, *data);
    SetColor(color);
}

// The way to recolour a body that is already shown, since SetBody returns early for the same id.
void Body::SetColor(Color32 color) {
    bodyColor = color;
    ChangeSpriteColor(spriteRenderer.get(), color);
}
