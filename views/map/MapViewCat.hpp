#pragma once
// The town map's cat: it only blinks, every 3 or 4 seconds.
#include "views/map/MapViewBlinker.hpp"

class MapViewCat final : public MapViewBlinker {
  protected:
    void onStart() override;
    void onFrame() override;
};
