#pragma once
// A ready-filled drink: held to a character's or a pet's mouth it tilts, the mouth opens and it is drunk
// empty; a drinking pet grows. It cannot be refilled and is full again whenever the place is built.
#include <memory>

#include "items/framework/BaseItem.hpp"

class BeverageItem : public BaseItem {
  public:
    // Drunk empty in 2 s, tilted while drunk.
    static constexpr float DRINK_SPEED = 0.5f;
    static constexpr float POUR_ANGLE = 30.0f;

    // The liquid of "WaterFill"; absent when the model has none.
    host::Handle<host::SpriteRenderer> waterSprite;
    float fillAmount = 0.0f;
    // The character or pet drinking.
    host::Handle<BaseItem> targetItem;
    bool isDrinking = false;
    // Drunk in this frame.
    float minusVal = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;
    void TouchUp(TouchEventData& touchEventData) override;

    void MinusFill(float val);

  protected:
    // --- after the base's
    // A mouth may drink now.
    virtual bool CanDrink();

  private:
    void SetFillAmount(float val);
    // Stops drinking: the mouth closed, the drink upright, the sound stopped.
    void RecoverNormal();
};
