#pragma once
// A food cup: it first holds a portion ("Food") that a character or a pet eats when the cup is held to its
// mouth for a second; emptied, it shows its liquid ("WaterFill") and works as a cup from then on.
#include <memory>

#include "items/place/cups/CupItem.hpp"

class FoodCupItem : public CupItem {
  public:
    enum class FoodState : int { Full = 0, Empty = 1 };

    // Held at a mouth this long, the portion is eaten.
    static constexpr float EAT_TIME = 1.0f;

    FoodState foodState = FoodState::Full;
    // The character or pet eating from the cup.
    host::Handle<BaseItem> eatFoodItem;
    // Seconds at that mouth.
    float stayTimer = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;
    void PackData(JsonValue& obj) override;
    // A cup holding food takes no liquid.
    bool CanAdd() override;

  private:
    void SetFoodState(int val);
    // Closes the eater's mouth and forgets it.
    void RemoveOldEatFoodItem();
};
