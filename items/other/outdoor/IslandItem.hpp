#pragma once
// A piece of the island: it behaves as a plain item; its own class lets a row name it.
#include "items/framework/BaseItem.hpp"

class IslandItem : public BaseItem {};
