#pragma once
// A place camera: a tap prints a photo of the place it stands in, one of its createIds made for that place
// ("scene" + place id + "photo...").
#include <optional>
#include <string>
#include <vector>

#include "items/framework/BaseItem.hpp"

class CameraBItem : public BaseItem {
  public:
    // The entries of this place, built at the first tap below the limit and kept.
    std::optional<std::vector<std::string>> createIds;

    void QuicklyTouch(TouchEventData& touchEventData) override;
};
