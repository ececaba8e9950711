/*
 * Makes the framework's two components known to the host by name and reads a zone's type from its
 * template fields.
 */
#include "items/framework/ItemComponentTypes.hpp"

#include "host/bundle/component_registry.hpp"
#include "host/bundle/field_reader.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemComponentTrigger.hpp"

namespace {

// The upper bound for types read from content: a type added to the enum after this one would be
// read as Default until the bound moves.
constexpr int LAST_ZONE_TYPE = static_cast<int>(ItemComponentTrigger::Type::InfusionBagBox);

void SetTriggerFields(ItemComponentTrigger& trigger, const host::FieldReader& fields) {
    const int type = fields.getInt("type", static_cast<int>(trigger.type));
    // An unknown number in the content keeps the zone a plain one.
    trigger.type = type >= 0 && type <= LAST_ZONE_TYPE ? static_cast<ItemComponentTrigger::Type>(type)
                                                       : ItemComponentTrigger::Type::Default;
}

}  // namespace

void ItemComponentTypes::Register() {
    // One name answers for both, since the two are registered together.
    if (host::components::find("BaseItem")) return;
    host::components::registerType<BaseItem>("BaseItem");
    host::components::registerType<ItemComponentTrigger>("ItemComponentTrigger", SetTriggerFields);
}
