/*
 * Copies the serialised fields of a template's component onto the live sprite renderer, line
 * renderer, audio source or camera, and makes those types known by name.
 * registerBuiltinComponents() hands each setter to registerType(), which wraps it so that it can
 * be called with a plain Component and a FieldReader. The setters keep no state. The reader
 * supplies a fallback and logs a warning when a field has the wrong form, so one bad field does
 * not stop the others from being set.
 */
#include "host/bundle/builtin_components.hpp"

#include "host/anim/anim_components.hpp"
#include "host/audio/audio_source.hpp"
#include "host/bundle/component_registry.hpp"
#include "host/bundle/field_reader.hpp"
#include "host/log.hpp"
#include "host/physics/physics_components.hpp"
#include "host/render/camera.hpp"
#include "host/render/line_renderer.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/ui/ui_components.hpp"

namespace host::components {
namespace {

// "materialFloats": {"_Fill": 0.5, ...}
void setMaterialFloats(Material& material, const FieldReader& fields) {
    const nlohmann::json* floats = fields.raw("materialFloats");
    if (!floats) return;
    // The nested reader checks each value and puts the record's name into its warnings, so a bad
    // "_Fill" is reported under "materialFloats".
    FieldReader values = fields.getStruct("materialFloats");
    for (const auto& [key, value] : floats->items()) material.setFloat(key, values.getFloat(key));
}

void setSpriteRenderer(SpriteRenderer& renderer, const FieldReader& fields) {
    renderer.setSprite(fields.getSprite("sprite"));
    renderer.setColor(fields.getColor("color"));
    renderer.setFlipX(fields.getBool("flipX"));
    renderer.setFlipY(fields.getBool("flipY"));
    // Without the key the shader is left as the component was created with it. A refused name is
    // only logged, and the fields after it are still applied.
    if (fields.has("shader")) {
        std::string shader = fields.getString("shader");
        if (!renderer.material().setShader(shader))
            logWarning("template sprite renderer: unknown shader \"" + shader + "\"");
    }
    setMaterialFloats(renderer.material(), fields);
}

void setLineRenderer(LineRenderer& line, const FieldReader& fields) {
    line.setUseWorldSpace(fields.getBool("useWorldSpace", true));
    line.setPosition(0, fields.getVec3("start"));
    line.setPosition(1, fields.getVec3("end"));
    line.setStartWidth(fields.getFloat("startWidth", 0.1f));
    line.setEndWidth(fields.getFloat("endWidth", 0.1f));
    line.setColor(fields.getColor("color"));
}

void setAudioSource(AudioSource& source, const FieldReader& fields) {
    // Without this test a component that names no clip would still send a fallback text to the
    // loader.
    if (fields.has("clip")) source.setClip(audio::loadClipOrWarn(fields.getString("clip")));
    source.setLoop(fields.getBool("loop"));
    source.setVolume(fields.getFloat("volume", 1.0f));
    source.setMute(fields.getBool("mute"));
    source.setPlayOnStart(fields.getBool("playOnAwake"));
}

// A layer mask: bit n draws layer n; -1 is every layer.
std::uint32_t layerMask(const FieldReader& fields, std::uint32_t fallback) {
    const nlohmann::json* value = fields.raw("cullingMask");
    if (!value) return fallback;
    // Going through 64 bits lets a mask with the top bit set, such as 4294967295, count as a
    // positive number. A fraction or a text skips this block and ends at the warning.
    if (value->is_number_integer()) {
        const std::int64_t mask = value->get<std::int64_t>();
        // Needs its own case because the range below starts at 0. Other masks are read bit by bit:
        // 5 (binary 101) draws layers 0 and 2.
        if (mask == -1) return UINT32_MAX;
        if (mask >= 0 && mask <= static_cast<std::int64_t>(UINT32_MAX))
            return static_cast<std::uint32_t>(mask);
    }
    logWarning("template Camera: cullingMask wants a layer mask (0..4294967295 or -1), the default used");
    return fallback;
}

// "clear": "SolidColor" (default) or "Nothing"; the other fields as the camera names them.
void setCamera(Camera& camera, const FieldReader& fields) {
    // The camera's current values are the fallbacks here, so a key left out changes nothing.
    camera.setOrthographicSize(fields.getFloat("orthographicSize", camera.orthographicSize()));
    camera.setNearClip(fields.getFloat("nearClip", camera.nearClip()));
    camera.setFarClip(fields.getFloat("farClip", camera.farClip()));
    camera.setDepth(fields.getFloat("depth", camera.depth()));
    camera.setCullingMask(layerMask(fields, camera.cullingMask()));
    // Unlike the numbers above, a missing "clear" does not keep the camera's current mode but sets
    // SolidColor.
    const std::string clear = fields.getString("clear", "SolidColor");
    if (clear == "Nothing") {
        camera.setClear(CameraClear::Nothing);
    } else {
        if (clear != "SolidColor")
            logWarning("template Camera: unknown clear \"" + clear + "\", SolidColor used");
        camera.setClear(CameraClear::SolidColor);
    }
    camera.setBackgroundColor(fields.getColor("backgroundColor", camera.backgroundColor()));
    camera.setMain(fields.getBool("main"));
}

}  // namespace

// Called by the registry's table() on first use. Each registerType() below enters table() again
// and relies on its flag being set already. The strings are the names templates must use; a name
// already taken keeps its first type.
void registerBuiltinComponents() {
    registerType<SpriteRenderer>("SpriteRenderer", setSpriteRenderer);
    registerType<LineRenderer>("LineRenderer", setLineRenderer);
    registerType<AudioSource>("AudioSource", setAudioSource);
    registerType<Camera>("Camera", setCamera);
    // The other host areas keep their field setters beside their components.
    registerPhysicsComponents();
    registerAnimationComponents();
    registerUiComponents();
}

}  // namespace host::components
