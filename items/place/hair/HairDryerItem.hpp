#pragma once
// The hair dryer: held at a character's head it makes the hair flutter.
#include "items/framework/BaseItem.hpp"
#include "items/place/hair/HairDryerTool.hpp"

class HairDryerItem : public HairDryerTool<BaseItem> {};
