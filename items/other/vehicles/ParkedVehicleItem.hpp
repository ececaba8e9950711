#pragma once
// What the estate car and the cable car share: they keep no node lists (their riders find them by the
// rider place id they are given), remember where they are parked and in which place, and save that
// parked position even while they drive; a departure waits, then sends the player on.
#include <memory>

#include "items/framework/BaseItem.hpp"
#include "items/framework/PlaceItemSeams.hpp"
#include "items/other/vehicles/VehicleTrip.hpp"

class ParkedVehicleItem : public BaseItem, public IVehicleItem {
  public:
    // Where it is parked.
    float originalX = 0.0f;
    float originalY = 0.0f;
    int curSceneId = 0;
    VehicleTrip::Drive drive;
    VehicleTrip::DepartureWait wait;
    int changeSceneId = 0;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Parked where the place has put it.
    void ResetState() override;
    void SetChildItemLayer(BaseItem* item, int layer, int mapId) override;
    void PackData(JsonValue& obj) override;

  protected:
    explicit ParkedVehicleItem(int riderMapId) : riderMapId_(riderMapId) {}

  private:
    int riderMapId_;
};
