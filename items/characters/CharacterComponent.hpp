#pragma once
// The shared base of a character's parts: the part's object, its "Sprite" child and that child's renderer,
// and the sprite and tint setters every part uses. A missing target makes each setter do nothing.
#include <memory>
#include <string_view>

#include "core/config/BodyData.hpp"
#include "core/config/Color32.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/characters/CharacterSheet.hpp"

class CharacterComponent {
  public:
    explicit CharacterComponent(host::Transform* trans);
    CharacterComponent(const CharacterComponent&) = delete;
    CharacterComponent& operator=(const CharacterComponent&) = delete;

    host::Handle<host::Transform> transform;
    host::Handle<host::Transform> spriteTrans;
    host::Handle<host::SpriteRenderer> spriteRenderer;

    // The part's object under parent at path; null when parent or the child is absent.
    static host::Transform* Find(host::Transform* parent, std::string_view path);
    // The renderer of the "Sprite" child of trans; null when absent.
    static host::SpriteRenderer* SpriteOf(host::Transform* trans);
    // Local z in units of 1e-5 (nearer the camera is negative).
    static void SetZ(host::Transform* trans, float units);
    // Enables or disables the box collider on trans, when it has one.
    static void SetBoxColliderEnabled(host::Transform* trans, bool val);

  protected:
    // The sprite and its local x/y on the part's own renderer.
    void ChangeSprite(std::shared_ptr<host::Sprite> sprite, float x, float y);
    static void ChangeSprite(host::SpriteRenderer* target, std::shared_ptr<host::Sprite> sprite, float x,
                             float y);
    // The sprite named by a body-data row, from that list of the sheet, with the row's local x/y.
    static void ChangeSprite(host::SpriteRenderer* target, CharacterSheet::List list, const BodyData& row);
    // The sprite and local x/y of a template renderer; a missing template clears the target's sprite.
    static void ChangeSprite(host::SpriteRenderer* target, const host::SpriteRenderer* copy);
    static void ChangeSpriteColor(host::Transform* trans, Color32 color);
    static void ChangeSpriteColor(host::SpriteRenderer* spriteRenderer, Color32 color);
    // A limb's two segments from their body rows, then tinted. Nothing when a row is missing or the limb
    // already shows that body (bodyId, kept by the limb).
    static void SetLimbBody(int& bodyId, host::SpriteRenderer* upper, host::SpriteRenderer* lower,
                            const BodyData* upperRow, const BodyData* lowerRow, Color32 color);
    static void SetLimbColor(host::SpriteRenderer* upper, host::SpriteRenderer* lower, Color32 color);
};
