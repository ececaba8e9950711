#pragma once
// The medicine machine: an ingredient (place type ELEMENT) dropped into it starts a run. For 1 s the
// machine shakes and its bottle's liquid runs into the tube; for 3 s it shakes, the ingredient fades, the
// gauges and dials wander and the counter flickers, then the ingredient goes and a random medicine of its
// row pops out; for 1 s the bottle refills and the gauges and dials settle. A tap on the bottle picks the
// next liquid colour while the machine is idle; the colour is kept in the record's state.
#include <array>

#include "host/core/handle.hpp"
#include "host/render/color.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/DigitDisplay.hpp"
#include "items/framework/ItemButtons.hpp"

class MedicineMachineItem : public BaseItem {
  public:
    enum class Anim { Static = 0, Running = 1 };
    static constexpr float BAR_NORMAL_FILL = 0.7f;
    static constexpr float BAR_MIN_FILL = 0.4f;
    static constexpr float BAR_MAX_FILL = 1.0f;
    static constexpr float TUBE_NORMAL_FILL = 0.45f;
    static constexpr float MIN_ANGLE = -60.0f;
    static constexpr float MAX_ANGLE = 60.0f;
    static constexpr int MIN_NUM = 0;
    static constexpr int MAX_NUM = 999;

    // A dial: its pointer wanders one way for a random wait, then turns back the other way.
    struct Pointer {
        host::Handle<host::Transform> trans;
        float angle = 0.0f;
        float waitTimer = 0.0f;
        float timer = 0.0f;
        bool moveLeft = false;
    };

    Anim anim = Anim::Static;
    float timer = 0.0f;
    int stage = 0;
    host::Handle<BaseItem> targetItem;
    host::Handle<host::SpriteRenderer> bottleWater;
    host::Handle<host::SpriteRenderer> tubeWater;
    host::Handle<host::SpriteRenderer> redWater;
    host::Handle<host::SpriteRenderer> blueWater;
    float bottleFillAmount = 1.0f;
    float tubeFillAmount = 0.0f;
    float redFillAmount = BAR_NORMAL_FILL;
    float blueFillAmount = BAR_NORMAL_FILL;
    float modelOriginalX = 0.0f;
    float modelOriginalY = 0.0f;
    // Pointer 1 drives the blue bar, pointer 2 the red one.
    Pointer pointer1;
    Pointer pointer2;
    int colorIndex = 0;
    static constexpr std::array<host::Color32, 6> colors{{{227, 81, 82, 255},
                                                          {255, 151, 57, 255},
                                                          {197, 176, 255, 255},
                                                          {45, 170, 173, 255},
                                                          {255, 223, 87, 255},
                                                          {82, 220, 180, 255}}};
    int num = 0;
    float numTimer = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void TouchDown(TouchEventData& touchEventData) override;
    bool CanPlaceItem(BaseItem* item) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void PackData(JsonValue& obj) override;

    // Ignored while running.
    void StartRunning(BaseItem* item);

  private:
    ItemButtons bottle_;
    DigitDisplay numDisplay_;

    void SetBottleFillAmount(float val);
    // Level 0 still shows the tube's liquid up to its normal mark.
    void SetTubeFillAmount(float val);
    void SetRedFillAmount(float val);
    void SetBlueFillAmount(float val);
    // An index outside the colours takes the first.
    void SetColor(int index);
    // Clamped to the counter's range.
    void SetNumber(int val);
    static float GetRandomTime();
    static void SetPointerAngle(Pointer& pointer, float val);
    void Shake();
    void StepNumber(float dt);
    // The pointer's wander this frame; the bar it drives rises as it moves left and falls as it moves right.
    void WanderPointer(Pointer& pointer, float& barFill, float dt);
    void SettlePointer(Pointer& pointer, float& barFill, float dt);
    void FinishIngredient();
    void Run(float dt);
};
