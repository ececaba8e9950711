#pragma once
// What the character's garment and the baby's garment share: when a garment hangs unfolded, when it
// carries something, the hand zones an unfolded garment slips past, and the folded icon standing on the
// item's origin.
#include <memory>

#include "host/core/object.hpp"
#include "host/physics/contact.hpp"
#include "host/render/sprite.hpp"

class BaseItem;

namespace GarmentRules {

// A hanger: item type 3.
bool IsHanger(const BaseItem* item);
// A hanger or the clothing machine (script type 17) shows the garment unfolded.
bool HangsUnfolded(const BaseItem* parent);
// Something lies on or hangs in the garment.
bool HasChildItems(const BaseItem& garment);
// The contact is a character's hand zone (layer 12, LeftHand or RightHand).
bool IsHandZone(const host::Contact& collision);
// The icon shows sprite (none for null) and stands on the item's origin by half its height.
void SetIcon(host::Transform* icon, std::shared_ptr<host::Sprite> sprite);

}  // namespace GarmentRules
