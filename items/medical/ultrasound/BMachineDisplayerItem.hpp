#pragma once
// The ultrasound screen: dark until the probe lies on a body, then one of its pictures, chosen by what the
// character wears.
#include <memory>

#include "items/framework/BaseItem.hpp"

class CharacterItem;

class BMachineDisplayerItem : public BaseItem {
  public:
    // Tops 5 to 11 show picture 0 or 1 at random.
    static constexpr int MIN_TOPS_ID = 5;
    static constexpr int MAX_TOPS_ID = 11;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Null darkens the screen; a character shows a picture drawn anew at every call.
    void ShowDisplayer(CharacterItem* item);
};
