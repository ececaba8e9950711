// The base item's water hooks. Floating, diving and the water line itself are filled in by the water work.
#include "items/framework/BaseItem.hpp"

void BaseItem::AddBubbleEfc(const std::string& efcName) {}
void BaseItem::RemoveBubbleEfc() {}
void BaseItem::AddWaterLine() {}
