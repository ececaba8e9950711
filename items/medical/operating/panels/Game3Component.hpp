#pragma once
// Game 3 of the operating-room screen, the cotton ball: four wounds lie in the four places, turned at
// random; the ball dragged over a wound wipes it paler by a tenth of the finger's travel until it is gone
// with a sparkle. The wipe sound runs only while the ball rubs a wound that is still there.
#include <memory>

#include "host/render/sprite_renderer.hpp"
#include "items/medical/operating/panels/OperationGameComponent.hpp"

class AudioPlayer;

namespace Operation {

class Game3Component final : public OperationGameComponent {
  public:
    // The cotton ball's local bounds.
    static constexpr float MIN_X = -2.0f;
    static constexpr float MAX_X = 2.0f;
    static constexpr float MIN_Y = -2.94f;
    static constexpr float MAX_Y = 3.76f;
    static constexpr int WOUND_COUNT = 4;

    host::Handle<host::Transform> wound1;
    host::Handle<host::Transform> wound2;
    host::Handle<host::Transform> wound3;
    host::Handle<host::Transform> wound4;
    host::Handle<host::SpriteRenderer> wound1Sprite;
    host::Handle<host::SpriteRenderer> wound2Sprite;
    host::Handle<host::SpriteRenderer> wound3Sprite;
    host::Handle<host::SpriteRenderer> wound4Sprite;
    host::Handle<host::Transform> cottonBall;
    bool isTouchCottonBall = false;
    host::Handle<host::SpriteRenderer> touchWound;
    std::shared_ptr<AudioPlayer> audioPlayer;
    float moveDis = 0.0f;
    float newX = 0.0f;
    float newY = 0.0f;

    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;
    // The finger lifted stops the wipe sound.
    void TouchUp(TouchEventData& touch) override;
    void CleanUp() override;

  protected:
    void SetUp() override;

  private:
    host::Vec2 GetWoundPosition(int index);
    // The sprite of the wound that object is, or null.
    host::SpriteRenderer* WoundSprite(const host::Object* hit) const;
    void PlayWipeSound();
    void RemoveAudioPlayer();
};

}  // namespace Operation
