/*
 * Finds the sprite objects of a character part and sets their image, position, depth and tint. The
 * ChangeSprite overloads turn a sheet row or a template renderer into a sprite with x/y, and one
 * shared overload writes these to the target. The limb setters apply the same steps to an upper
 * and a lower segment.
 */
#include "items/characters/CharacterComponent.hpp"

#include "host/physics/box_collider.hpp"

namespace {
constexpr float Z_UNIT = 1e-5f;
}

CharacterComponent::CharacterComponent(host::Transform* trans) : transform(trans) {
    host::Transform* sprite = Find(trans, "Sprite");
    spriteTrans = sprite;
    // Without a Sprite child there is no renderer to hold, and the setters then skip this part.
    if (sprite) spriteRenderer = sprite->getComponent<host::SpriteRenderer>();
}

host::Transform* CharacterComponent::Find(host::Transform* parent, std::string_view path) {
    return parent ? parent->find(path) : nullptr;
}

host::SpriteRenderer* CharacterComponent::SpriteOf(host::Transform* trans) {
    host::Transform* sprite = Find(trans, "Sprite");
    return sprite ? sprite->getComponent<host::SpriteRenderer>() : nullptr;
}

void CharacterComponent::SetZ(host::Transform* trans, float units) {
    // For example, 250 units become a local z of 0.0025.
    if (trans) trans->setLocalZ(units * Z_UNIT);
}

void CharacterComponent::SetBoxColliderEnabled(host::Transform* trans, bool val) {
    host::BoxCollider* coll = trans ? trans->getComponent<host::BoxCollider>() : nullptr;
    if (coll) coll->setEnabled(val);
}

void CharacterComponent::ChangeSprite(std::shared_ptr<host::Sprite> sprite, float x, float y) {
    ChangeSprite(spriteRenderer.get(), std::move(sprite), x, y);
}

void CharacterComponent::ChangeSprite(host::SpriteRenderer* target, std::shared_ptr<host::Sprite> sprite,
                                      float x, float y) {
    if (!target) return;
    target->setSprite(std::move(sprite));
    host::Object& object = target->object();
    // Position x/y comes with the sprite, but z is kept: it holds the depth given through SetZ,
    // and losing it would change which part covers which.
    object.setLocalPosition({x, y, object.localPosition().z});
}

void CharacterComponent::ChangeSprite(host::SpriteRenderer* target, CharacterSheet::List list,
                                      const BodyData& row) {
    ChangeSprite(target, CharacterSheet::Sprite(list, row.sprite), row.spriteX, row.spriteY);
}

void CharacterComponent::ChangeSprite(host::SpriteRenderer* target, const host::SpriteRenderer* copy) {
    if (!target) return;
    if (!copy) {
        // The position stays as it was; the next sprite brings its own x/y.
        target->setSprite(nullptr);
        return;
    }
    // The template's z and colour are not taken over, so the target keeps its own depth and tint.
    const host::Vec3 at = copy->object().localPosition();
    ChangeSprite(target, copy->sprite(), at.x, at.y);
}

void CharacterComponent::ChangeSpriteColor(host::Transform* trans, Color32 color) {
    ChangeSpriteColor(SpriteOf(trans), color);
}

void CharacterComponent::ChangeSpriteColor(host::SpriteRenderer* spriteRenderer, Color32 color) {
    if (spriteRenderer) spriteRenderer->setColor32(host::Color32{color.r, color.g, color.b, color.a});
}

void CharacterComponent::SetLimbBody(int& bodyId, host::SpriteRenderer* upper, host::SpriteRenderer* lower,
                                     const BodyData* upperRow, const BodyData* lowerRow, Color32 color) {
    // The upper row's id stands for the whole limb; the lower row's id is not compared, so the two
    // must belong together. Both rows are checked before bodyId is stored, so a call that lacked
    // one can be repeated later with the same body.
    if (!upperRow || !lowerRow || upperRow->typeId == bodyId) return;
    bodyId = upperRow->typeId;
    ChangeSprite(upper, CharacterSheet::List::Body, *upperRow);
    ChangeSprite(lower, CharacterSheet::List::Body, *lowerRow);
    // Reached only when the body changes; a new colour for the same body has to go through
    // SetLimbColor.
    SetLimbColor(upper, lower, color);
}

void CharacterComponent::SetLimbColor(host::SpriteRenderer* upper, host::SpriteRenderer* lower,
                                      Color32 color) {
    ChangeSpriteColor(upper, color);
    ChangeSpriteColor(lower, color);
}
