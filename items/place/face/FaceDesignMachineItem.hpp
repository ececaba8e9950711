#pragma once
// A face design machine: a preview face whose six buttons step through eyes, noses, brows, mouths, face
// features and skin colours, a bed as its first child item, and a confirm button that runs a mask over
// the first character lying on the bed and gives it the previewed face and skin. FaceLiftMachineBItem
// and FaceLiftMachineItem differ in their ranges and colours, in where the preview parts come from and
// in the mask's run.
#include <memory>
#include <span>
#include <vector>

#include "core/config/Color32.hpp"
#include "host/core/handle.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemButtons.hpp"

class FaceDesignMachineItem : public BaseItem {
  public:
    enum class Part : int { Eye = 0, Nose = 1, Brow = 2, Mouth = 3, Feature = 4 };
    // The highest id of each part and the lowest feature id the button comes back to.
    struct Ranges {
        int maxEye;
        int maxNose;
        int maxBrow;
        int maxMouth;
        int maxFeature;
        int minFeature;
    };

    // The preview's face and skin; saved.
    int eyeId = 2;
    int noseId = 3;
    int browId = 4;
    int mouthId = 8;
    int featureId = 6;
    int colorIndex = 0;
    float animTimer = 0.0f;
    host::Handle<host::Transform> head;
    host::Handle<host::Transform> face;
    host::Handle<host::Transform> btns;
    // The character being changed; stays set after a run.
    host::Handle<CharacterItem> selectCharacter;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // The machine never follows a finger: its step is the mask's run alone.
    void AfterFrameStep() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    void InitFace(int eyeId, int noseId, int browId, int mouthId, int featureId);
    // The first of the machine's colours equal to color, else the first colour.
    void InitColor(Color32 color);

  protected:
    FaceDesignMachineItem(Ranges ranges, std::span<const Color32> colors)
        : ranges_(ranges), colors_(colors) {}

    std::span<const Color32> Colors() const { return colors_; }
    // The run has not ended.
    virtual bool IsRunning() const = 0;
    // The character lies under the machine with its colliders off; the run begins.
    virtual void StartRun() = 0;
    // One frame of the run.
    virtual void RunStep(float dt) = 0;
    // Shows part p with that id on the preview.
    virtual void DrawPart(Part p, host::SpriteRenderer* sprite, int id) = 0;
    // The previewed face and skin given to the character.
    void GiveFace(CharacterItem& character);

  private:
    void ResetEye();
    void ResetNose();
    void ResetBrow();
    void ResetMouth();
    void ResetFeature();
    void ResetColor();
    void NextEye();
    void NextNose();
    void NextBrow();
    void NextMouth();
    void NextFeature();
    void NextColor();
    void Confirm();
    CharacterItem* FindLyingCharacter() const;
    host::SpriteRenderer* PartSprite(const char* name) const;

    ItemButtons buttons_;
    Ranges ranges_;
    std::span<const Color32> colors_;
};
