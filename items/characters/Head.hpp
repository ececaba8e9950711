#pragma once
// The head part: its sprite and the tint last applied.
#include "items/characters/CharacterComponent.hpp"

class Head : public CharacterComponent {
  public:
    // z in units of 1e-5.
    Head(host::Transform* trans, float z);

    int headId = 0;
    Color32 color;

    // No row, or the row already shown: nothing.
    void SetHead(const BodyData* data);
    void SetColor(Color32 color);
};
