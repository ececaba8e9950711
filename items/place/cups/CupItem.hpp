#pragma once
// A vessel whose liquid is a fill level on the sprite of its "WaterFill" child. Held under a water outlet
// it fills and takes on the outlet's colour; held to a character's or a pet's mouth it is drunk, the mouth
// opens and a drinking pet grows. The base of the other vessels (colourless cups, test tubes, food cups).
#include <memory>

#include "core/config/Color32.hpp"
#include "items/framework/BaseItem.hpp"

class ItemComponentTrigger;

class CupItem : public BaseItem {
  public:
    enum class State : int { Static = 0, AddFill = 1, MinusFill = 2 };

    // Filling and drinking both take 2 s from one end to the other.
    static constexpr float FILL_SPEED = 0.5f;
    // The tilt while drunk from, in degrees.
    static constexpr float POUR_ANGLE = 30.0f;

    // 0 empty, 1 full.
    float fillAmount = 0.0f;
    State state = State::Static;
    host::Handle<host::SpriteRenderer> waterSprite;
    // The outlet or mouth served; empty when idle.
    host::Handle<ItemComponentTrigger> targetItem;
    // The colour of the outlet drawn from.
    Color32 mixColor;
    bool needMixColor = false;
    // Tilts when drunk from.
    bool pour = true;
    // Drunk in this frame.
    float minusVal = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;
    void TouchUp(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    // --- after the base's
    // Room for more liquid.
    virtual bool CanAdd();

    // A full cup is left as it is.
    void AddFill(float val);
    void MinusFill(float val);
    bool isFull() const { return fillAmount >= 1.0f; }
    // Mixes color into the liquid by this frame's share; callers add the liquid first.
    void UpdateMixColor(Color32 color);
    // The liquid sprite of "WaterFill" under root; null without one.
    static host::SpriteRenderer* FindWaterSprite(host::Transform* root);

  protected:
    virtual void InitWater(std::shared_ptr<ItemArchiveData> data);
    // Every frame: filling at an outlet, being drunk at a mouth.
    virtual void LatedUpdateFill();
    virtual void PackDetailData(JsonValue& obj);

    void SetFillAmount(float val);
    // color2 comes in with the weight fill2 against fill1, at least 3 % and at most all; always opaque.
    static Color32 MixColor(Color32 color1, Color32 color2, float fill1, float fill2);

  private:
    // Lets go of the outlet or mouth served, without turning back or stopping the sound.
    void RemoveOldTarget();
    // Back to idle: the target let go, the cup turned back from a mouth, the sound stopped.
    void RecoverNormal();
    // Any water dispenser registers the cups under its outlet (its stream runs for them).
    static bool IsWaterDispenser(BaseItem* item);
};
