/*
 * Shows the head's sprite from a body row, in the given colour and depth; a null or repeated row
 * changes nothing.
 */
#include "items/characters/Head.hpp"

Head::Head(host::Transform* trans, float z) : CharacterComponent(trans) {
    SetZ(trans, z);
}

void Head::SetHead(const BodyData* data) {
    if (!data || data->typeId == headId) return;
    headId = data->typeId;
    ChangeSprite(spriteRenderer.get(), CharacterSheet::List::Body, *data);
}

void Head::SetColor(Color32 val) {
    color = val;
    ChangeSpriteColor(spriteRenderer.get(), val);
}
