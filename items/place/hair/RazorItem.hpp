#pragma once
// The razor: held at a character's head for a moment, it takes the hair off.
#include "items/framework/BaseItem.hpp"
#include "items/place/hair/RazorTool.hpp"

class RazorItem : public RazorTool<BaseItem> {};
