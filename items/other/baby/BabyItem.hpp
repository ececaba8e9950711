#pragma once
// The baby: a character of body, head and face only, dressed from the baby-garment sheet, that sits on
// seats and sleeps lying left in a baby bed.
#include "items/characters/CharacterItem.hpp"
#include "items/framework/TouchEventData.hpp"

class BabyClothingItem;

class BabyItem : public CharacterItem {
  public:
    // Next blink after [MIN_BLINK_TIME, MAX_BLINK_TIME] seconds.
    static constexpr float MIN_BLINK_TIME = 3.0f;
    static constexpr float MAX_BLINK_TIME = 6.0f;
    static constexpr int LIE_ANGLE = 90;

    void InitCharacter() override;
    void InitTops(int id) override;
    void InitBody(int id, Color32 color) override;
    void ResetPosition() override {}
    void CalculateHeight() override {}
    void ResetComponentState() override {}
    void LateUpdateAction() override;
    void ResetBlinkTime() override;
    void PackDetialData(JsonValue&) override {}
    void TouchDown(TouchEventData& touchEventData) override;
    int CalculateAngle() override;
    void CheckColls() override;

    // Dresses the baby in that garment (the old one, when configured, falls off): false, and nothing
    // changes, while locked or for a garment without a row or without its drawing on the sheet.
    bool ChangeTops(BabyClothingItem* tops);
    // The sheet's node "Model/Body/BabyClothing/<id>" with its sprite; null (logged) when the sheet lacks it.
    static const host::Object* GarmentNode(int id);

  private:
    bool DropOnSeats();
    bool DropInBed();
};
