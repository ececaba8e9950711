#pragma once
// A cup whose liquid keeps the colour it was drawn in: it fills and empties like any cup but mixes no
// colour in, and saves only its level.
#include <memory>

#include "items/place/cups/CupItem.hpp"

class ColourlessCupItem : public CupItem {
  protected:
    void InitWater(std::shared_ptr<ItemArchiveData> data) override;
    void PackDetailData(JsonValue& obj) override;
};
