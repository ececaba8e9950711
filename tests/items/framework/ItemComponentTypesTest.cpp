/*
 * Checks that item components can be made from template data by their type names. Register()
 * enters the names, a JSON template is parsed and instantiated in a world, and the components are
 * then read from the resulting objects. Registration has to come before instantiation, since the
 * template refers to components only by name.
 */
#include "items/framework/ItemComponentTypes.hpp"

#include <gtest/gtest.h>

#include "host/bundle/component_registry.hpp"
#include "host/bundle/template.hpp"
#include "host/bundle/template_source.hpp"
#include "host/core/world.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemComponentTrigger.hpp"

namespace {

TEST(ItemComponentTypes, TemplatesMakeItemsAndZonesOfAKnownType) {
    ItemComponentTypes::Register();
    // Twice is harmless.
    ItemComponentTypes::Register();
    ASSERT_NE(host::components::find("BaseItem"), nullptr);
    ASSERT_NE(host::components::find("ItemComponentTrigger"), nullptr);

    // The three zones differ only in their "type" field: a number in range, a number out of range
    // and a string.
    auto source = host::bundle::parseTemplate(R"({"version": 1, "root": {"name": "Doll",
        "components": [{"type": "BaseItem"}],
        "children": [
          {"name": "Mouth", "components": [{"type": "ItemComponentTrigger", "fields": {"type": 5}}]},
          {"name": "Odd", "components": [{"type": "ItemComponentTrigger", "fields": {"type": 99}}]},
          {"name": "Wrong", "components": [{"type": "ItemComponentTrigger", "fields": {"type": "leg"}}]}
        ]}})");
    // The parse result must be good before its value is moved out below.
    ASSERT_TRUE(source.ok()) << source.error();
    host::World world;
    host::Template doll("doll.prefab", std::move(source).value(), {});
    host::Object* root = doll.instantiate(world);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->getComponent<BaseItem>(), nullptr);
    EXPECT_EQ(root->findChild("Mouth")->getComponent<ItemComponentTrigger>()->type,
              ItemComponentTrigger::Type::Mouth);
    // Numbers outside the zone types, or no number at all, leave a plain zone.
    EXPECT_EQ(root->findChild("Odd")->getComponent<ItemComponentTrigger>()->type,
              ItemComponentTrigger::Type::Default);
    // A field of the wrong kind does not make the load fail: the component is still there, with
    // its default type.
    EXPECT_EQ(root->findChild("Wrong")->getComponent<ItemComponentTrigger>()->type,
              ItemComponentTrigger::Type::Default);
}

}  // namespace
