/*
 * Casts a box about the tool on the item-component layer and returns the first hit that passes the
 * head tests, so the result is front-most only because the hits come in that order.
 */
#include "items/place/hair/HeadCast.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/BaseItem.hpp"

HeadCast::HeadCast(host::Vec2 offset, host::Vec2 size) : cast_{offset, size, LayerConst::ITEM_COMPONENT} {}

ItemComponentTrigger* HeadCast::Find(const BaseItem& tool) {
    cast_.Cast(tool.object().world(), tool.GetPosition().xy(), hits_);
    for (const host::PhysicsHit& hit : hits_) {
        host::Object* object = hit.object.get();
        if (!object || object->name() != "Head") continue;
        auto* zone = object->getComponent<ItemComponentTrigger>();
        // A zone whose owner is gone yields null here and is passed over, so the search moves on
        // to the next hit.
        const BaseItem* owner = zone ? zone->owner.get() : nullptr;
        if (zone && zone->type == ItemComponentTrigger::Type::Head && owner &&
            owner->ScriptType() == ItemScriptTypeConst::CHARACTER)
            return zone;
    }
    return nullptr;
}
