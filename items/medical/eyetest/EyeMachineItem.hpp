#pragma once
// The eye-test machine: its box tells it of the character sitting in it and of the cards dropped in. While
// a character sits there the eye-test screen is on and shows the chart of the last card; without one it is
// off.
#include <vector>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class EyeMachineDisplayerItem;

class EyeMachineItem : public BaseItem {
  public:
    // Looked up when first needed and kept once found.
    host::Handle<EyeMachineDisplayerItem> displayer;
    host::Handle<BaseItem> targetCharacter;
    // The cards in the box in arrival order; only the last one counts.
    std::vector<host::Handle<BaseItem>> eyeTestTools;

    void SetTargetCharacter(BaseItem* item);
    // A card already listed is not added twice.
    void AddEyeTestTool(BaseItem* item);
    void RemoveEyeTestTool(BaseItem* item);
    void CheckDisplayer();

  private:
    // The chart id of the last card: the first of the three integers of its scriptParams; 0 for none.
    int ChartId() const;
};
