/*
 * Casts a box on the item layer and climbs from each hit model to the item on its parent, stopping
 * at the first pet. Both the pet and the collider that was hit go back to the caller.
 */
#include "items/place/hair/PetCast.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "host/core/world.hpp"
#include "host/physics/box_collider.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/place/pet/AnimalBItem.hpp"

PetCast::PetCast(host::Vec2 offset, host::Vec2 size) : cast_{offset, size, LayerConst::ITEM} {}

AnimalBItem* PetCast::Find(const BaseItem& tool, host::BoxCollider*& modelCollider) {
    // Cleared first, so a search without a result cannot leave the caller holding an earlier pet's
    // collider.
    modelCollider = nullptr;
    cast_.Cast(tool.object().world(), tool.GetPosition().xy(), hits_);
    for (const host::PhysicsHit& hit : hits_) {
        // A model's item sits on the model's parent; a hit whose parent holds no item is skipped.
        host::Object* parent = hit.parent.get();
        BaseItem* owner = parent ? parent->getComponent<BaseItem>() : nullptr;
        if (!owner || owner->ScriptType() != ItemScriptTypeConst::ANIMAL_B) continue;
        auto* pet = dynamic_cast<AnimalBItem*>(owner);
        if (!pet) continue;
        modelCollider = hit.collider.get();
        return pet;
    }
    return nullptr;
}
