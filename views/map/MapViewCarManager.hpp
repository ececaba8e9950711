#pragma once
// The two road lanes of the town map: "Top" drives right, "Bottom" drives left. Cars are copies of the
// inactive "Car..." templates among the manager's children; a lane starts with 2 to 4 cars spread along it
// and, every 5 s of real time, may get one more at its start, never more than five at once.
#include <vector>

#include "host/core/component.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"

class MapViewCar;

class MapViewCarManager final : public host::Component {
  public:
    static constexpr int TOP_MAX_CAR_NUM = 5;
    static constexpr int BOTTOM_MAX_CAR_NUM = 5;
    // Real seconds between two chances of a new car on a lane.
    static constexpr double CREATE_INTERVAL = 5.0;
    // A new car comes when a draw of 0..99 is at least this.
    static constexpr int CREATE_CHANCE_FLOOR = 31;

    std::vector<host::Handle<host::Object>> cars;
    host::Handle<host::Transform> top;
    host::Handle<host::Transform> bottom;
    double createTopCarTimer = 0.0;
    std::vector<host::Handle<MapViewCar>> topCars;
    double createBottomCarTimer = 0.0;
    std::vector<host::Handle<MapViewCar>> bottomCars;

    MapViewCarManager() : host::Component(host::Calls::AfterFrame) {}

    // A copy of a random template on the lane `parent`; null without templates or lane.
    MapViewCar* CreateNewCar(bool isTop, bool isRandomPosition, host::Transform* parent);
    // Under the 5 s rule, maybe a new car at the start of the lane.
    void CreateTopCar();
    void CreateBottomCar();
    // The car has left the road: it goes, and its lane may get a new one.
    void RemoveCar(bool isTop, MapViewCar* car);

  protected:
    void onStart() override;
    void onAfterFrame() override;

  private:
    void CreateCarOnLane(bool isTop);
};
