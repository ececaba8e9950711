#pragma once
// A vending machine: the goods slots put into it drop their goods out of its output.
#include "host/core/math.hpp"
#include "items/framework/BaseItem.hpp"

class VendingMachineItem : public BaseItem {
  public:
    // World position of the model's "CreatePoint"; the machine's own position, logged, without one.
    host::Vec3 GetCreatePosition();
};
