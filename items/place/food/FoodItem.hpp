#pragma once
// Food: eaten by characters and pets through the base drop rule, toasted by heaters (browning in steps),
// changed into its next form by a double tap or, when so configured, by a hard fall, and stacked: a
// stackable food dropped on another one that stands free or in a hand goes on top of it.
#include <memory>

#include "core/config/Color32.hpp"
#include "items/framework/BaseItem.hpp"

class FoodItem : public BaseItem {
  public:
    // The tint of the model's sprite.
    Color32 bodyColor{255, 255, 255, 255};
    host::Handle<host::SpriteRenderer> modelSprite;
    // Seconds since the last toasting step.
    float burnTime = 0.0f;
    // Changes into its next form when the current fall ends.
    bool isChangeWhenFall = false;
    // "StackPoint" of the model: a food stacked on top hangs there.
    host::Handle<host::Transform> stackPoint;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void FreeFallComplete() override;
    void TouchUp(TouchEventData& touchEventData) override;
    void DoubleTouch(TouchEventData& touchEventData) override;
    // Stacks the dropped food on the first stackable food it touches.
    bool ScriptCheckCollsEnd() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void StartBurn() override;
    // One toasting tick: a browning step every 0.6 s, passed on to burnable children.
    void Burn(float time) override;
    void PackData(JsonValue& obj) override;

    bool IsStackFood() const;
    // Free of children, and on the ground, in a hand, on an open surface or on such a stack.
    bool CanStackUp() const;
    bool InGroundOrHand() const;

  private:
    void SetColor(Color32 color);
    // The first entry of the row's changeIds, while the food has no children; null otherwise.
    const std::string* NextForm() const;
    // The food it lands on when dropped, or null.
    FoodItem* StackTarget() const;
};
