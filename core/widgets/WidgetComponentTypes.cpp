/*
 * Fills the registry that maps template names to widget component types, and copies template
 * fields into the components. Register pairs a type with one of the setters above it where the
 * template has fields to give. Most setters pass the component's current value along with the
 * field name, so a field the template leaves out keeps the value set in the class. The setters
 * share no state, and each touches just the component it is handed.
 */
#include "core/widgets/WidgetComponentTypes.hpp"

#include "core/widgets/BlinkObject.hpp"
#include "core/widgets/BreathObject.hpp"
#include "core/widgets/ButtonObject.hpp"
#include "core/widgets/DragObject.hpp"
#include "core/widgets/FloatObject.hpp"
#include "core/widgets/Line.hpp"
#include "core/widgets/MoveAnimAObject.hpp"
#include "core/widgets/RotateObject.hpp"
#include "core/widgets/ShakeObject.hpp"
#include "core/widgets/WWWImage.hpp"
#include "core/widgets/ZoomInOutObject.hpp"
#include "host/bundle/component_registry.hpp"
#include "host/bundle/field_reader.hpp"

namespace {

void SetBreath(BreathObject& breath, const host::FieldReader& fields) {
    // The template holds the enum as its number, so renumbering the enumerators changes what
    // existing templates mean.
    breath.type = static_cast<BreathObject::Type>(fields.getInt("type", static_cast<int>(breath.type)));
    breath.isRandom = fields.getBool("isRandom", breath.isRandom);
    breath.delayTime = fields.getFloat("delayTime", breath.delayTime);
    breath.intervalTime = fields.getFloat("intervalTime", breath.intervalTime);
    breath.minAlpha = fields.getFloat("minAlpha", breath.minAlpha);
    breath.maxAlpha = fields.getFloat("maxAlpha", breath.maxAlpha);
    breath.minResetTime = fields.getFloat("minResetTime", breath.minResetTime);
    breath.maxResetTime = fields.getFloat("maxResetTime", breath.maxResetTime);
}

void SetFloat(FloatObject& floating, const host::FieldReader& fields) {
    floating.floatType =
        static_cast<FloatObject::FloatType>(fields.getInt("floatType", static_cast<int>(floating.floatType)));
    floating.height = fields.getFloat("height", floating.height);
    floating.speed = fields.getFloat("speed", floating.speed);
}

void SetZoomInOut(ZoomInOutObject& zoom, const host::FieldReader& fields) {
    zoom.speed = fields.getFloat("speed", zoom.speed);
    zoom.range = fields.getFloat("range", zoom.range);
}

void SetRotate(RotateObject& rotate, const host::FieldReader& fields) {
    rotate.isLeft = fields.getBool("isLeft", rotate.isLeft);
    rotate.speed = fields.getFloat("speed", rotate.speed);
}

void SetShake(ShakeObject& shake, const host::FieldReader& fields) {
    shake.speed = fields.getFloat("speed", shake.speed);
    shake.angle = fields.getFloat("angle", shake.angle);
}

// No current value is passed here, so both end points are overwritten on each call, whatever they
// held before.
void SetLine(Line& line, const host::FieldReader& fields) {
    line.point1 = fields.getObject("point1");
    line.point2 = fields.getObject("point2");
}

// The scales go in through InitParams in one call, in the order in X, in Y, out X, out Y. All four
// are floats, so the compiler will not notice two that are swapped.
void SetButton(ButtonObject& button, const host::FieldReader& fields) {
    button.InitParams(fields.getFloat("zoomInScaleX", button.zoomInScaleX),
                      fields.getFloat("zoomInScaleY", button.zoomInScaleY),
                      fields.getFloat("zoomOutScaleX", button.zoomOutScaleX),
                      fields.getFloat("zoomOutScaleY", button.zoomOutScaleY));
}

// The field is looked up first because getComponent takes no fallback: without the check, a
// template that lacks it would overwrite a target already set.
void SetDrag(DragObject& drag, const host::FieldReader& fields) {
    if (fields.has("targetObject"))
        drag.targetObject = fields.getComponent<host::ui::RectTransform>("targetObject");
}

}  // namespace

void WidgetComponentTypes::Register() {
    // BlinkObject, the first type registered below, stands for the whole list. Once it is found
    // nothing else is registered, so a widget added here needs no check of its own.
    if (host::components::find("BlinkObject")) return;
    host::components::registerType<BlinkObject>("BlinkObject");
    host::components::registerType<BreathObject>("BreathObject", SetBreath);
    host::components::registerType<FloatObject>("FloatObject", SetFloat);
    host::components::registerType<ZoomInOutObject>("ZoomInOutObject", SetZoomInOut);
    host::components::registerType<RotateObject>("RotateObject", SetRotate);
    host::components::registerType<ShakeObject>("ShakeObject", SetShake);
    host::components::registerType<Line>("Line", SetLine);
    host::components::registerType<MoveAnimAObject>("MoveAnimAObject");
    host::components::registerType<ButtonObject>("ButtonObject", SetButton);
    host::components::registerType<DragObject>("DragObject", SetDrag);
    // Registered without a setter: the address, image and callback come through Init, not from
    // template fields.
    host::components::registerType<WWWImage>("WWWImage");
}
