#pragma once
// The box the treasure chest's keys come in: a plain item known by its own script type.
#include "items/framework/BaseItem.hpp"

class TreasureKeyBoxItem : public BaseItem {};
