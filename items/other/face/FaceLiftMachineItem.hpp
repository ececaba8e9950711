#pragma once
// The second face design machine: its mask slides sideways over the lying character, which then takes
// the previewed face and skin. The preview parts are copied from the character sprite-sheet model.
#include <array>
#include <memory>

#include "items/place/face/FaceDesignMachineItem.hpp"

class FaceLiftMachineItem : public FaceDesignMachineItem {
  public:
    enum class Anim : int { Static = 0, MoveRight = 1, StayRight = 2, MoveLeft = 3 };

    // Local x of "Mask" at rest and over the face.
    const float ORIGINAL_X = 0.6f;
    const float TARGET_X = 3.0f;
    static constexpr int MAX_EYE_ID = 10;
    static constexpr int MAX_NOSE_ID = 6;
    static constexpr int MAX_BROW_ID = 16;
    static constexpr int MAX_MOUTH_ID = 13;
    static constexpr int MAX_FEATURE_ID = 11;
    // Entries 0 and 2 are the same colour.
    static constexpr std::array<Color32, 5> colors{{{237, 178, 160, 255},
                                                    {255, 222, 194, 255},
                                                    {237, 178, 160, 255},
                                                    {161, 114, 84, 255},
                                                    {168, 100, 77, 255}}};

    Anim anim = Anim::Static;
    host::Handle<host::Transform> mask;

    FaceLiftMachineItem();

    void Init(std::shared_ptr<ItemArchiveData> data) override;

  protected:
    bool IsRunning() const override { return anim != Anim::Static; }
    void StartRun() override;
    void RunStep(float dt) override;
    void DrawPart(Part p, host::SpriteRenderer* sprite, int id) override;
};
