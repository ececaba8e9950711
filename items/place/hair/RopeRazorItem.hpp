#pragma once
// The razor on a cord: a razor that hangs on its holder and flies back to it when let go anywhere but in
// a character's hand.
#include "items/framework/LinkRopeItem.hpp"
#include "items/place/hair/RazorTool.hpp"

class RopeRazorItem : public RazorTool<LinkRopeItem> {};
