#pragma once
// The hair dryer on a cord: a hair dryer that hangs on its holder and flies back to it when let go
// anywhere but in a character's hand.
#include "items/framework/LinkRopeItem.hpp"
#include "items/place/hair/HairDryerTool.hpp"

class RopeHairDryerItem : public HairDryerTool<LinkRopeItem> {};
