#pragma once
// A hair part, front or back: its sprite, colour and the height of its top above the hair object.
#include "host/core/math.hpp"
#include "items/characters/CharacterComponent.hpp"

class Hair : public CharacterComponent {
  public:
    enum class Dir : int { Front = 0, Back = 1 };

    // Local z in units of 1e-5.
    static constexpr float FRONT_Z = -4.0f;
    static constexpr float BACK_Z = 14.0f;

    Hair(host::Transform* trans, Dir dir);

    Dir dir;
    int hairId = 0;
    Color32 color;
    // The local scale found at construction.
    host::Vec3 originalScale{1.0f, 1.0f, 1.0f};
    float hairHeight = 0.0f;

    // No row: no hair at all. The row already shown: nothing.
    void SetHair(const BodyData* data);
    void SetColor(Color32 color);
    void SetHairVisible(bool val);
    bool IsVisibled() const;

  private:
    void UpdateHairHeight();
};
