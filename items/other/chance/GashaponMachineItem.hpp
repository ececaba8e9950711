#pragma once
// The capsule machine: a stand for capsules, with no behaviour of its own beyond the base item's.
#include "items/framework/BaseItem.hpp"

class GashaponMachineItem : public BaseItem {};
