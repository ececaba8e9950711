#pragma once
// The island's door piece: it behaves as a plain item; its own class lets a row name it.
#include "items/framework/BaseItem.hpp"

class IslandDoorItem : public BaseItem {};
