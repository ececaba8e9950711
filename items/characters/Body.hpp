#pragma once
// The body part: the skin sprite and colour, and the tops and pants objects the garments draw into.
#include "items/characters/CharacterComponent.hpp"

class Body : public CharacterComponent {
  public:
    // z values in units of 1e-5: body sprite, tops, tops back, tops icon, pants, pants back.
    Body(host::Transform* trans, float spriteZ, float topsZ, float topsBackZ, float topsIconZ, float pantsZ,
         float pantsBackZ);

    host::Handle<host::Transform> tops;
    host::Handle<host::SpriteRenderer> topsSprite;
    host::Handle<host::Transform> topsBack;
    host::Handle<host::SpriteRenderer> topsBackSprite;
    host::Handle<host::Transform> pants;
    host::Handle<host::SpriteRenderer> pantsSprite;
    host::Handle<host::Transform> pantsBack;
    host::Handle<host::SpriteRenderer> pantsBackSprite;
    host::Handle<host::Transform> topsIcon;
    int bodyId = 0;
    int topsId = 0;
    int topsIconId = 0;
    int pantsId = 0;
    // The skin colour.
    Color32 bodyColor;

    // No row, or the row already shown: nothing, the colour included.
    void SetBody(const BodyData* data, Color32 color);
    void SetColor(Color32 color);
    // Id 0 takes the garment off; an id without a row is logged and changes nothing.
    void SetTops(int id);
    void SetPants(int id);
    void SetTopsIcon(int id);
};
