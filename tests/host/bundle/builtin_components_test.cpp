// Host types that templates carry by name: the camera's fields, and the UI types found without a call of
// their own.
#include <gtest/gtest.h>

#include "host/bundle/component_registry.hpp"
#include "host/bundle/template.hpp"
#include "host/bundle/template_source.hpp"
#include "host/core/world.hpp"
#include "host/log.hpp"
#include "host/render/camera.hpp"

namespace host {
namespace {

// A failed parse is recorded by EXPECT, which lets the function go on and return null; the
// caller's ASSERT_NE then ends the test. The Template is a local and is gone when the caller uses
// the result, so the objects made in the world must not depend on it staying alive.
Object* instantiate(World& world, const char* json) {
    auto source = bundle::parseTemplate(std::string_view(json));
    EXPECT_TRUE(source) << source.error();
    if (!source) return nullptr;
    Template tpl("t", std::move(source.value()), {});
    return tpl.instantiate(world);
}

TEST(BuiltinComponentsTest, CameraFieldsComeFromTheTemplate) {
    World world;
    Object* root = instantiate(world, R"({"version": 1, "root": {"name": "Cameras", "children": [
      {"name": "Item", "components": [{"type": "Camera", "fields": {"orthographicSize": 1.5, "nearClip": 0.1,
        "farClip": 20, "depth": -1, "cullingMask": 4096, "clear": "Nothing", "backgroundColor": [1, 0, 0, 0.5]}}]},
      {"name": "Scene", "components": [{"type": "Camera", "fields": {"main": true, "cullingMask": -1}}]}]}})");
    ASSERT_NE(root, nullptr);
    Camera* item = root->find("Item")->getComponent<Camera>();
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->orthographicSize(), 1.5f);
    EXPECT_FLOAT_EQ(item->nearClip(), 0.1f);
    EXPECT_FLOAT_EQ(item->farClip(), 20.0f);
    EXPECT_FLOAT_EQ(item->depth(), -1.0f);
    // 4096 is 2 to the 12th, so the mask from the template has bit 12 alone set.
    EXPECT_EQ(item->cullingMask(), 1u << 12);
    EXPECT_EQ(item->clear(), CameraClear::Nothing);
    // Red 1 maps to the top byte value, 255. Alpha is compared as a float because 0.5 * 255 is
    // 127.5, which would tie the test to a way of rounding.
    EXPECT_EQ(item->backgroundColor().toColor32().r, 255);
    EXPECT_FLOAT_EQ(item->backgroundColor().a, 0.5f);
    EXPECT_FALSE(item->isMain());

    Camera* scene = root->find("Scene")->getComponent<Camera>();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isMain());
    EXPECT_EQ(Camera::main(), scene);
    // The -1 in the template is accepted as "all 32 bits set", although the mask is unsigned.
    EXPECT_EQ(scene->cullingMask(), UINT32_MAX);
    // This camera's fields leave out "clear", so the default shows through.
    EXPECT_EQ(scene->clear(), CameraClear::SolidColor);
}

TEST(BuiltinComponentsTest, BadCameraValuesKeepTheDefaultsAndWarn) {
    std::string logged;
    // The lambda captures nothing and gets the string through the user pointer. Lines are appended
    // without a separator, which is enough for the searches below.
    setLogSink([](LogLevel, std::string_view line, void* user) { *static_cast<std::string*>(user) += line; },
               &logged);
    World world;
    Object* root = instantiate(world, R"({"version": 1, "root": {"name": "C", "components": [
      {"type": "Camera", "fields": {"cullingMask": 5000000000, "clear": "Skybox", "orthographicSize": -2}}]}})");
    // The sink points at a local string, so it is removed before the first ASSERT; a failing
    // ASSERT returns at once and would leave the log writing to a dead string.
    setLogSink(nullptr, nullptr);
    ASSERT_NE(root, nullptr);
    Camera* camera = root->getComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    // 5000000000 does not fit in 32 bits, whose largest value is 4294967295. Cut down by a cast it
    // would become 705032704, so the check shows that the value is dropped as a whole.
    EXPECT_EQ(camera->cullingMask(), UINT32_MAX);
    EXPECT_EQ(camera->clear(), CameraClear::SolidColor);
    // Compared with a fresh Camera, so the test holds whatever the default size is.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), Camera().orthographicSize());
    EXPECT_NE(logged.find("cullingMask"), std::string::npos);
    EXPECT_NE(logged.find("\"Skybox\""), std::string::npos);
}

TEST(BuiltinComponentsTest, EveryHostAreaRegistersItsTypes) {
    // Nothing in this test registers a type or makes a component; the names have to be in the
    // registry already when it is asked.
    for (const char* name :
         {"SpriteRenderer", "LineRenderer", "AudioSource", "Camera", "BoxCollider", "Rigidbody", "HingeJoint",
          "Animator", "RectTransform", "Image", "Text", "Button"}) {
        EXPECT_NE(components::find(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace host
