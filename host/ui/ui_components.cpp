/*
 * Connects template names to UI component types and fills new components from template fields.
 * Registration pairs a name with a setter where the type has fields to read; the setter receives
 * the component and a field reader. Setters pass the component's current value as the fallback, so
 * a field the template omits keeps the component's own default. Unknown names for enum values and
 * alignments, and fonts that fail to open, are logged and leave the current setting in place.
 */
#include "host/ui/ui_components.hpp"

#include <string>

#include "host/bundle/component_registry.hpp"
#include "host/bundle/field_reader.hpp"
#include "host/log.hpp"
#include "host/ui/button.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/canvas_group.hpp"
#include "host/ui/event_system.hpp"
#include "host/ui/event_trigger.hpp"
#include "host/ui/graphic_raycaster.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_mask.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/scroll_rect.hpp"
#include "host/ui/text.hpp"

namespace host::components {
namespace {

using namespace host::ui;

// A name from a small table; the fallback (and a warning) for anything else.
template <class E, std::size_t N>
E named(const FieldReader& fields, std::string_view field, const std::pair<std::string_view, E> (&table)[N],
        E fallback, std::string_view component) {
    // A missing field is normal and gives no warning; only a present but unknown name is logged.
    if (!fields.has(field)) return fallback;
    const std::string value = fields.getString(field);
    // The comparison is case-sensitive: "filled" does not match "Filled", so it logs a warning and
    // returns the fallback. The array's length N is deduced from the table, so adding a row needs
    // no other change.
    for (const auto& [name, e] : table) {
        if (name == value) return e;
    }
    logWarning("template " + std::string(component) + ": unknown " + std::string(field) + " \"" + value +
               "\"");
    return fallback;
}

// Each setter gets either the template's value or the one just read from the same component, so a
// template may give any subset of these fields.
void setRectTransform(RectTransform& rect, const FieldReader& fields) {
    rect.setAnchorMin(fields.getVec2("anchorMin", rect.anchorMin()));
    rect.setAnchorMax(fields.getVec2("anchorMax", rect.anchorMax()));
    rect.setPivot(fields.getVec2("pivot", rect.pivot()));
    rect.setSizeDelta(fields.getVec2("sizeDelta", rect.sizeDelta()));
    rect.setAnchoredPosition(fields.getVec2("anchoredPosition", rect.anchoredPosition()));
}

// Holds the fields common to Image and Text, which both call it before reading their own.
void setGraphic(Graphic& graphic, const FieldReader& fields) {
    graphic.setColor(fields.getColor("color", graphic.color()));
    graphic.setRaycastTarget(fields.getBool("raycastTarget", graphic.raycastTarget()));
}

void setImage(Image& image, const FieldReader& fields) {
    setGraphic(image, fields);
    // The sprite getter takes no fallback, so the field's presence is tested first; otherwise an
    // omitted field would overwrite the current sprite.
    if (fields.has("sprite")) image.setSprite(fields.getSprite("sprite"));
    static constexpr std::pair<std::string_view, ImageType> kTypes[] = {{"Simple", ImageType::Simple},
                                                                        {"Filled", ImageType::Filled}};
    static constexpr std::pair<std::string_view, FillMethod> kMethods[] = {
        {"Horizontal", FillMethod::Horizontal},
        {"Vertical", FillMethod::Vertical},
        {"Radial360", FillMethod::Radial360}};
    static constexpr std::pair<std::string_view, FillOrigin> kOrigins[] = {{"Bottom", FillOrigin::Bottom},
                                                                           {"Right", FillOrigin::Right},
                                                                           {"Top", FillOrigin::Top},
                                                                           {"Left", FillOrigin::Left}};
    // The fill settings are read whatever the type is, so a Simple image also stores them and they
    // are in place if code later switches it to Filled.
    image.setType(named(fields, "type", kTypes, image.type(), "Image"));
    image.setFillMethod(named(fields, "fillMethod", kMethods, image.fillMethod(), "Image"));
    image.setFillOrigin(named(fields, "fillOrigin", kOrigins, image.fillOrigin(), "Image"));
    image.setFillClockwise(fields.getBool("fillClockwise", image.fillClockwise()));
    image.setFillAmount(fields.getFloat("fillAmount", image.fillAmount()));
    image.setPreserveAspect(fields.getBool("preserveAspect", image.preserveAspect()));
}

void setText(Text& text, const FieldReader& fields) {
    setGraphic(text, fields);
    text.setText(fields.getString("text", text.text()));
    // The setter ignores sizes of zero or less: a fontSize of 0 on a new Text leaves 14.
    text.setFontSize(fields.getFloat("fontSize", text.fontSize()));
    if (fields.has("alignment")) {
        const std::string name = fields.getString("alignment");
        // Parsed into a local first, so an unknown name never reaches the text and its alignment
        // stays as it was.
        TextAlignment alignment;
        if (parseTextAlignment(name, alignment)) {
            text.setAlignment(alignment);
        } else {
            logWarning("template Text: unknown alignment \"" + name + "\"");
        }
    }
    // Without a font asset the text keeps its font; a new Text has none and draws with the default
    // font. A font that fails to open has the same result, plus a warning.
    if (auto font = fields.getAssetAs<FontAsset>("font")) {
        auto opened = Font::fromAsset(font);
        if (opened) {
            text.setFont(std::move(opened).value());
        } else {
            logWarning("template Text: " + opened.error());
        }
    }
}

void setButton(Button& button, const FieldReader& fields) {
    button.setInteractable(fields.getBool("interactable", button.interactable()));
}

void setCanvasGroup(CanvasGroup& group, const FieldReader& fields) {
    group.setAlpha(fields.getFloat("alpha", group.alpha()));
    group.setBlocksRaycasts(fields.getBool("blocksRaycasts", group.blocksRaycasts()));
}

void setScrollRect(ScrollRect& scroll, const FieldReader& fields) {
    // As with the sprite, these object getters take no fallback, so an omitted field must not
    // reach the setter. With no viewport set, the scroll view's own object serves as one.
    if (fields.has("content")) scroll.setContent(fields.getObject("content"));
    if (fields.has("viewport")) scroll.setViewport(fields.getObject("viewport"));
    scroll.setHorizontal(fields.getBool("horizontal", scroll.horizontal()));
    scroll.setVertical(fields.getBool("vertical", scroll.vertical()));
    static constexpr std::pair<std::string_view, MovementType> kMovements[] = {
        {"Unrestricted", MovementType::Unrestricted},
        {"Elastic", MovementType::Elastic},
        {"Clamped", MovementType::Clamped}};
    scroll.setMovementType(named(fields, "movementType", kMovements, scroll.movementType(), "ScrollRect"));
    // The setters guard their ranges: an elasticity of 0 is ignored and leaves 0.1 on a new
    // component, while a decelerationRate of 1.5 is clamped to 1.
    scroll.setElasticity(fields.getFloat("elasticity", scroll.elasticity()));
    scroll.setInertia(fields.getBool("inertia", scroll.inertia()));
    scroll.setDecelerationRate(fields.getFloat("decelerationRate", scroll.decelerationRate()));
}

void setCanvas(Canvas& canvas, const FieldReader& fields) {
    canvas.setReferenceResolution(fields.getVec2("referenceResolution", canvas.referenceResolution()));
    canvas.setMatchWidthOrHeight(fields.getFloat("matchWidthOrHeight", canvas.matchWidthOrHeight()));
}

}  // namespace

void registerUiComponents() {
    // One name stands for the whole list, so a repeated call returns before registering anything
    // twice. RectTransform must stay in the list for this test to work.
    if (find("RectTransform")) return;
    registerType<RectTransform>("RectTransform", setRectTransform);
    registerType<Image>("Image", setImage);
    registerType<Text>("Text", setText);
    registerType<Button>("Button", setButton);
    registerType<CanvasGroup>("CanvasGroup", setCanvasGroup);
    registerType<ScrollRect>("ScrollRect", setScrollRect);
    // Registered by name alone: with no setter, no template fields are read here for this type,
    // nor for the others listed without one.
    registerType<RectMask2D>("RectMask2D");
    registerType<EventTrigger>("EventTrigger");
    registerType<Canvas>("Canvas", setCanvas);
    registerType<GraphicRaycaster>("GraphicRaycaster");
    registerType<EventSystem>("EventSystem");
}

}  // namespace host::components
