#pragma once
// The one-piece styling machine: a hood over its seats, a confirm button on the hood and a display with a
// preview head whose arrow buttons step through the hairstyles of its row. The seated character gets the
// previewed hairstyle and keeps its hair colour.
#include <memory>
#include <vector>

#include "items/place/hair/HairHoodItem.hpp"

class HairMachineItem : public HairHoodItem {
  public:
    static constexpr float UP_POSITION = 5.0f;
    static constexpr float DOWN_POSITION = 3.28f;

    // Index into hairIds of the preview; saved.
    int hairIndex = 0;
    host::Handle<host::Transform> display;
    host::Handle<host::SpriteRenderer> frontHair;
    host::Handle<host::SpriteRenderer> backHair;
    std::vector<int> hairIds;

    HairMachineItem() : HairHoodItem(UP_POSITION, DOWN_POSITION) {}

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // The machine is never picked up: a press only works its buttons.
    void TouchDown(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    // index wrapped into the list; the preview shows that hairstyle.
    void SetHair(int index);

  protected:
    void ApplyLook(CharacterItem& character) override;
};
