#pragma once
// A picker: its display shows one product picture at a time (each picture named by its product's
// configuration id); a tap on the display shows the next, a press on its confirm button makes the shown
// product while the product limit allows. The shown product is kept in the record's state.
#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemButtons.hpp"

class SelectCreateItemItem : public BaseItem {
  public:
    int selectIndex = 0;
    host::Handle<host::Transform> displayer;
    host::Handle<host::Transform> btnConfirm;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    // Shows the picture at index (the first past the last); an unchanged index leaves the pictures as
    // they are.
    void SetDisplayerImage(int index);
    static void SetBtnState(host::Transform* trans, bool isDown);

  private:
    // The display and the confirm button, in that order, on the button layer.
    static constexpr int DISPLAYER = 0;
    static constexpr int CONFIRM = 1;
    ItemButtons parts;

    // The part the finger is on, or -1.
    int PartAt(const TouchEventData& touchEventData) const;
    void MakeShownProduct();
};
