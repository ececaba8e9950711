#pragma once
// The face: five features (brow, eye, nose, mouth, feature), the state looks of brow, eye and mouth, and the
// short animations (blink, eat, sleep, happy).
#include <array>

#include "items/characters/CharacterComponent.hpp"
#include "items/characters/FaceSpriteData.hpp"

class Face : public CharacterComponent {
  public:
    enum class EyeState : int { Normal = 0, Close = 1, Happy = 2, Ill = 3 };
    enum class MouthState : int { Normal = 0, Open = 1, Ill = 2 };
    enum class BrowState : int { Normal = 0, Ill = 1 };
    enum class State : int { Default = 0, Blink = 1, Eat = 2, Sleep = 3, Happy = 4 };

    // Animation timing, in seconds.
    static constexpr float HAPPY_TIME = 2.0f;
    static constexpr float EAT_PULSE_TIME = 0.2f;
    static constexpr int EAT_PULSES = 9;
    static constexpr float BLINK_TIME = 0.25f;

    explicit Face(host::Transform* trans);

    int browId = 0;
    int eyeId = 0;
    int mouthId = 0;
    int noseId = 0;
    int featureId = 0;
    host::Handle<host::Transform> eye;
    host::Handle<host::SpriteRenderer> eyeSprite;
    host::Handle<host::Transform> brow;
    host::Handle<host::SpriteRenderer> browSprite;
    host::Handle<host::Transform> mouth;
    host::Handle<host::SpriteRenderer> mouthSprite;
    host::Handle<host::Transform> nose;
    host::Handle<host::SpriteRenderer> noseSprite;
    host::Handle<host::Transform> feature;
    host::Handle<host::SpriteRenderer> featureSprite;
    // [Normal, Close, Happy, Ill], [Normal, Open, Ill], [Normal, Ill]; entry 0 is the current id's look.
    std::array<FaceSpriteData, 4> eyeSprites;
    std::array<FaceSpriteData, 3> mouthSprites;
    std::array<FaceSpriteData, 2> browSprites;
    EyeState eyeState = EyeState::Normal;
    MouthState mouthState = MouthState::Normal;
    BrowState browState = BrowState::Normal;
    State state = State::Default;
    float animTimer = 0.0f;
    bool isClosing = false;
    // Completed eat pulses.
    int eatTimer = 0;
    bool isIll = false;

    // Id 0 empties entry 0 and leaves the shown sprite until the next reset of that feature.
    void SetBrow(int id);
    void SetEye(int id);
    void SetMouth(int id);
    // Id 0 clears the sprite at once.
    void SetNose(int id);
    void SetFeature(int id);
    void ResetEye();
    void ResetBrow();
    void ResetMouth();
    void ChangeEyeState(EyeState val);
    void ChangeMouthState(MouthState val);
    void ChangeBrowState(BrowState val);
    void IsIll(bool val);
    // Refused (false) for anything but Default while asleep.
    bool ChangeAnimation(State val);
    // The per-frame step.
    void LatedUpdate(float deltaTime);

  private:
    // Entry 0 from the row of the id, the variants from their shared rows where still empty; false when the
    // id has no row or is the current one.
    template <std::size_t N>
    bool SetStateFeature(int& currentId, int id, const char* part, std::array<FaceSpriteData, N>& table,
                         const std::array<const char*, N>& variantRows);
    static void SetPlainFeature(int& currentId, int id, const char* part, host::SpriteRenderer* renderer);
    static void Show(host::SpriteRenderer* renderer, const FaceSpriteData& look);
    void SetMouthScale(float scale);
};
