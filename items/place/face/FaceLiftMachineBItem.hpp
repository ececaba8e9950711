#pragma once
// The face design machine of the salon: its mask comes down over the lying character while five lights
// blink in turn, then the character takes the previewed face and skin. The preview parts are the sprites
// of the body-data rows.
#include <array>
#include <memory>

#include "items/place/face/FaceDesignMachineItem.hpp"

class FaceLiftMachineBItem : public FaceDesignMachineItem {
  public:
    enum class Anim : int { Static = 0, MoveDown = 1, Stay1 = 2, Stay2 = 3, MoveUp = 4 };

    // Local y of "FaceMask" up and down.
    const float ORIGINAL_Y = 0.15f;
    const float TARGET_Y = -1.65f;
    static constexpr int MAX_EYE_ID = 15;
    static constexpr int MAX_NOSE_ID = 9;
    static constexpr int MAX_BROW_ID = 46;
    static constexpr int MAX_MOUTH_ID = 26;
    static constexpr int MAX_FEATURE_ID = 28;
    // The skin colours; entries 2 and 5 are the same colour.
    static constexpr std::array<Color32, 13> colors{{{255, 218, 190, 255},
                                                     {232, 171, 126, 255},
                                                     {161, 114, 84, 255},
                                                     {255, 222, 194, 255},
                                                     {237, 178, 160, 255},
                                                     {161, 114, 84, 255},
                                                     {138, 66, 40, 255},
                                                     {152, 87, 59, 255},
                                                     {255, 214, 186, 255},
                                                     {210, 126, 72, 255},
                                                     {229, 170, 152, 255},
                                                     {254, 156, 135, 255},
                                                     {168, 100, 77, 255}}};

    Anim anim = Anim::Static;
    bool isLightOn = false;
    float lightTimer = 0.0f;
    int curLightIndex = 0;
    host::Handle<host::Transform> faceMask;
    std::array<host::Handle<host::SpriteRenderer>, 5> lights;
    host::Handle<host::SpriteRenderer> selectedLight;

    FaceLiftMachineBItem();

    void Init(std::shared_ptr<ItemArchiveData> data) override;

  protected:
    bool IsRunning() const override { return anim != Anim::Static; }
    void StartRun() override;
    void RunStep(float dt) override;
    void DrawPart(Part p, host::SpriteRenderer* sprite, int id) override;

  private:
    void NextLight();
    void SetLightAlpha(float alpha);
    void SetLightsActive(bool val);
    void SetLightsAlpha(float alpha);
    void ShowNewFace();
};
