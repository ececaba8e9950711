/*
 * Checks the lookup from type name to widget component, and that a component made through it takes
 * its fields from JSON. Both tests register the types themselves, so neither relies on the other
 * having run first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/widgets/ButtonObject.hpp"
#include "core/widgets/ShakeObject.hpp"
#include "core/widgets/WidgetComponentTypes.hpp"
#include "host/bundle/component_registry.hpp"
#include "host/bundle/field_reader.hpp"
#include "host/core/world.hpp"

namespace {

TEST(WidgetComponentTypesTest, EveryWidgetHasItsTemplateName) {
    WidgetComponentTypes::Register();
    // Registering a second time must leave the names findable.
    WidgetComponentTypes::Register();
    for (const char* name :
         {"BlinkObject", "BreathObject", "FloatObject", "ZoomInOutObject", "RotateObject", "ShakeObject",
          "Line", "MoveAnimAObject", "ButtonObject", "DragObject", "WWWImage"}) {
        EXPECT_NE(host::components::find(name), nullptr) << name;
    }
}

// Fields the content gives are set; the others keep the defaults of a widget made in code.
TEST(WidgetComponentTypesTest, FieldsFromATemplate) {
    WidgetComponentTypes::Register();
    host::World world;
    host::Object* object = world.createObject("btn");
    // Fields are set on the component that create returns, so the two steps keep this order. The
    // lookup's result is used unchecked: the name has to be registered.
    auto make = [&](const char* type, const nlohmann::json& fields) {
        const host::ComponentType* found = host::components::find(type);
        host::Component* component = found->create(*object);
        found->setFields(*component, host::FieldReader(fields, nullptr, object, type));
        return component;
    };
    auto* button =
        static_cast<ButtonObject*>(make("ButtonObject", {{"zoomInScaleX", 1.25}, {"zoomInScaleY", 1.25}}));
    EXPECT_FLOAT_EQ(button->zoomInScaleX, 1.25f);
    EXPECT_FLOAT_EQ(button->zoomOutScaleY, 1.0f);
    // The 12 is a JSON integer, yet it has to arrive in a float field.
    auto* shake = static_cast<ShakeObject*>(make("ShakeObject", {{"angle", 12}}));
    EXPECT_FLOAT_EQ(shake->angle, 12.0f);
    EXPECT_FLOAT_EQ(shake->speed, 1.0f);
}

}  // namespace
