#pragma once
// The control panel of the two-piece styling machine: a preview head, arrow buttons stepping through the
// hairstyles of its row and three colour buttons. Its row's scriptParams are the hairstyle ids, "|" and
// the configuration id of its hood, which it links when the place is set up.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemButtons.hpp"

class HairMachineBBItem;

class HairMachineBAItem : public BaseItem {
  public:
    // Index into hairIds of the preview; saved.
    int hairIndex = 0;
    std::vector<int> hairIds;
    // The configuration id of the hood.
    std::string compBId;
    host::Handle<host::Transform> display;
    host::Handle<host::SpriteRenderer> frontHair;
    host::Handle<host::SpriteRenderer> backHair;
    host::Handle<HairMachineBBItem> compB;
    host::Handle<host::Transform> btnLeft;
    host::Handle<host::Transform> btnRight;
    host::Handle<host::Transform> btnColor1;
    host::Handle<host::Transform> btnColor2;
    host::Handle<host::Transform> btnColor3;
    // The chosen colour, tinting the preview; saved.
    Color32 hairColor;
    // The colour buttons' colours.
    std::array<Color32, 3> colors{{{33, 36, 45, 255}, {100, 106, 116, 255}, {101, 58, 46, 255}}};

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Links the hood, once every item of the place exists.
    void ResetState() override;
    // The panel is never picked up: a press only works its buttons, at any time.
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    void SetHair(int index);
    void SetHairColor(Color32 color);
    // The previewed hairstyle; 0 for a panel without hairstyles.
    int GetHairId() const;

  private:
    ItemButtons buttons_;
};
