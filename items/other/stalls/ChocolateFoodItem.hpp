#pragma once
// A chocolate: a plain item of its own script type.
#include "items/framework/BaseItem.hpp"

class ChocolateFoodItem : public BaseItem {};
