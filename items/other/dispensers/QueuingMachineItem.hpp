#pragma once
// A ticket machine: it always holds one queue card with the lowest free number from 1 to 10; taking the
// card out prints the next, and a card that is thrown away frees its number. The numbers whose cards
// exist are saved as "48".
#include <vector>

#include "items/framework/BaseItem.hpp"

class QueuingMachineItem : public BaseItem {
  public:
    QueuingMachineItem();

    // 1 to 10, in the order they are given out.
    std::vector<int> numList;
    // The numbers whose cards exist.
    std::vector<int> createNumList;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // The numbers in use are those of the cards still linked (here or in another place), so a card lost
    // where the machine could not hear of it frees its number at the next load.
    void ResetState() override;
    void RemoveCreateItem(BaseItem* item) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void PackData(JsonValue& obj) override;

    // Prints a card of the lowest free number when the machine holds none.
    void CreateNumberCard();

  private:
    void RebuildNumbersInUse();
};
