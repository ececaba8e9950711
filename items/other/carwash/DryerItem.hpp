#pragma once
// A dryer that behaves as the car wash's in every way, for rows that name it by its own class.
#include "items/other/carwash/CarDryerItem.hpp"

class DryerItem : public CarDryerItem {};
