/*
 * Packs a lamp template with its texture, sprites and atlas into a bundle in memory, loads it and
 * makes instances in a world. The fixture registers the Probe component with a setter;
 * instantiating a template hands that setter a reader over the component's fields, and the tests
 * compare the resulting objects and fields with the JSON. Mistakes in a template are mostly logged
 * and passed over, so several tests capture the log before they load or instantiate.
 */
#include "host/bundle/template.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/bundle/asset_bundle.hpp"
#include "host/bundle/component_registry.hpp"
#include "host/bundle/field_reader.hpp"
#include "host/core/world.hpp"
#include "host/render/sprite.hpp"
#include "host/render/sprite_renderer.hpp"
#include "tests/host/bundle/bundle_fixture.hpp"

namespace host {
namespace {

using bundle::AssetType;

// A component with one field of every kind a template can set.
class Probe final : public Copyable<Probe> {
  public:
    Probe() : Copyable(Calls::None) {}
    float speed = 0;
    int count = 0;
    std::string label;
    Color tint;
    Vec3 offset;
    // The two handles are filled from paths within the tree, so each instance gets its own
    // targets. The sprites and the atlas below are assets, shared through their pointers.
    Handle<Object> target;
    Handle<SpriteRenderer> renderer;
    std::vector<std::shared_ptr<Sprite>> frames;
    std::shared_ptr<AtlasData> atlas;
    std::vector<std::string> tags;
    float nestedWeight = 0;
};

// Each field has to be read here by its name: a key in the template that the setter does not ask
// for is reported as unused.
void setProbe(Probe& probe, const FieldReader& fields) {
    probe.speed = fields.getFloat("speed");
    // The fallback differs from the member's initial 0, so a test can tell "fallback used" from
    // "never set".
    probe.count = fields.getInt("count", -1);
    probe.label = fields.getString("label", "none");
    probe.tint = fields.getColor("tint");
    probe.offset = fields.getVec3("offset");
    probe.target = fields.getObject("target");
    probe.renderer = fields.getComponent<SpriteRenderer>("renderer");
    probe.frames = fields.getSprites("frames");
    probe.atlas = fields.getAtlas("atlas");
    probe.tags = fields.getStrings("tags");
    // A nested object is read through a reader of its own, by the same kind of calls.
    probe.nestedWeight = fields.getStruct("nested").getFloat("weight");
}

// Some faults are there on purpose: "count" is a word, one component type does not exist, and the
// bulb's "colour" is misspelt. The probe sits on the root and refers to the shade and the bulb,
// which come later in the tree.
const char* kLamp = R"({"version": 1, "root": {
  "name": "Lamp", "layer": 9, "position": [1, 2, 0.5],
  "components": [{"type": "Probe", "fields": {
      "speed": 2.5, "count": "seven", "label": "lit", "tint": [1, 0.5, 0, 0.25], "offset": [3, 4],
      "target": {"object": "Shade/Bulb"}, "renderer": {"object": "Shade", "component": "SpriteRenderer"},
      "frames": [{"asset": "on"}, null, {"asset": "off"}], "atlas": {"asset": "states"},
      "tags": ["a", "b"], "nested": {"weight": 0.75}}},
    {"type": "NoSuchComponent"}],
  "children": [
    {"name": "Shade", "rotation": 30, "scale": [-1, 1],
     "components": [{"type": "SpriteRenderer", "fields": {"sprite": {"asset": "on", "type": "sprite"}, "color": [0, 1, 0]}}],
     "children": [{"name": "Bulb", "active": false,
                   "components": [{"type": "SpriteRenderer", "enabled": false, "fields": {"colour": [1, 0, 0]}}]}]}
  ]}})";

// googletest makes a new fixture for each test, so each has its own world, bundle and template.
class TemplateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The registry outlives the fixture. When several tests run in one process, the later
        // calls are refused because the name is taken and the first registration stands, so the
        // result is not checked.
        components::registerType<Probe>("Probe", setProbe);
        bundle::Writer writer;
        writer.add("lamp.png", AssetType::Texture, testing::kRedPng);
        // The texture is 4 by 2 pixels; "on" takes the left 2 by 2 half and "off" the right one,
        // from x = 2.
        writer.addText("on", AssetType::Sprite, R"({"texture": "lamp.png", "rect": [0, 0, 2, 2]})");
        writer.addText("off", AssetType::Sprite, R"({"texture": "lamp.png", "rect": [2, 0, 2, 2]})");
        // The order is the reverse of the probe's frames, so the same sprite has a different index
        // in each list.
        writer.addText("states", AssetType::Atlas,
                       R"({"sprites": [{"asset": "off"}, null, {"asset": "on"}]})");
        writer.addText("lamp.prefab", AssetType::Template, kLamp);
        bundle_ = AssetBundle::fromBytes("prefabs/model/lamp", writer.finish()).value();
        lamp_ = assetAs<Template>(bundle_->loadAsset("lamp.prefab").value());
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests can
        // use lamp_ unchecked.
        ASSERT_TRUE(lamp_);
    }
    // Declared first and so destroyed last: objects still in the world outlast the fixture's own
    // pointers to the bundle and the template.
    World world_;
    std::shared_ptr<AssetBundle> bundle_;
    std::shared_ptr<Template> lamp_;
};

TEST_F(TemplateTest, InstantiatesTheWholeTreeWithTransformsFlagsAndComponents) {
    Object* parent = world_.createObject("Layer");
    parent->setPosition({10, 0, 0});
    testing::LogCapture log;
    Object* lamp = lamp_->instantiate(parent);
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->parent(), parent);
    EXPECT_EQ(lamp->layer(), 9);
    EXPECT_EQ(lamp->localPosition(), (Vec3{1, 2, 0.5f}));
    // The template's position is local to the parent: 10 from the parent plus 1 from the template
    // gives 11.
    EXPECT_EQ(lamp->position().x, 11.0f);

    Object* shade = lamp->find("Shade");
    Object* bulb = lamp->find("Shade/Bulb");
    ASSERT_TRUE(shade && bulb);
    EXPECT_FLOAT_EQ(shade->localRotation(), 30.0f);
    // The template gives only two numbers, and the missing z becomes 1. For a position it becomes
    // 0, as a scale of 0 would flatten the object.
    EXPECT_EQ(shade->localScale(), (Vec3{-1, 1, 1}));
    EXPECT_TRUE(shade->activeSelf());
    EXPECT_FALSE(bulb->activeSelf());
    // The bulb is inactive and its renderer disabled, yet both can still be found.
    EXPECT_FALSE(bulb->getComponent<SpriteRenderer>()->enabled());

    auto* shadeRenderer = shade->getComponent<SpriteRenderer>();
    ASSERT_TRUE(shadeRenderer && shadeRenderer->sprite());
    EXPECT_EQ(shadeRenderer->sprite()->name(), "on");
    // Three numbers make an opaque colour: alpha defaults to 1.
    EXPECT_EQ(shadeRenderer->color(), (Color{0, 1, 0, 1}));

    // The unknown component is skipped with a warning; the rest of the tree is made.
    EXPECT_TRUE(log.mentions("NoSuchComponent"));
    // The lamp lists two components, and only the probe was made.
    EXPECT_EQ(lamp->componentCount(), 1u);

    // A field no setter reads (here misspelt) is reported, once per template however many instances.
    auto countColour = [&] {
        return std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
            return line.find("\"colour\" is not used") != std::string::npos;
        });
    };
    // The log is captured from before the first instance, so this one line is that instance's
    // report.
    EXPECT_EQ(countColour(), 1);
    lamp_->instantiate();
    EXPECT_EQ(countColour(), 1);
}

TEST_F(TemplateTest, FieldsReachValuesObjectsComponentsAndAssets) {
    testing::LogCapture log;
    Object* lamp = lamp_->instantiate();
    auto* probe = lamp->getComponent<Probe>();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->count, -1) << "a wrong kind of value gives the fallback";
    EXPECT_TRUE(log.mentions("\"count\""));
    EXPECT_EQ(probe->label, "lit");
    EXPECT_EQ(probe->tint, (Color{1, 0.5f, 0, 0.25f}));
    EXPECT_EQ(probe->offset, (Vec3{3, 4, 0}));
    // References name objects of this instance, even ones made after the referring object.
    EXPECT_EQ(probe->target.get(), lamp->find("Shade/Bulb"));
    // With a "component" key the same kind of path leads to the component on that object.
    EXPECT_EQ(probe->renderer.get(), lamp->find("Shade")->getComponent<SpriteRenderer>());
    ASSERT_EQ(probe->frames.size(), 3u);
    EXPECT_EQ(probe->frames[0]->name(), "on");
    // A null entry keeps its place as an empty pointer, so the frames after it keep their numbers.
    EXPECT_FALSE(probe->frames[1]);
    EXPECT_EQ(probe->frames[2]->name(), "off");
    ASSERT_TRUE(probe->atlas);
    ASSERT_EQ(probe->atlas->sprites.size(), 3u);
    // This compares pointers: "off" is entry 0 of the atlas and frame 2 of the probe, and both
    // must share one loaded sprite.
    EXPECT_EQ(probe->atlas->sprites[0], probe->frames[2]) << "the same sprite object everywhere";
    EXPECT_EQ(probe->tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(probe->nestedWeight, 0.75f);

    // A second instance has its own objects.
    Object* again = lamp_->instantiate();
    EXPECT_EQ(again->getComponent<Probe>()->target.get(), again->find("Shade/Bulb"));
}

TEST_F(TemplateTest, RegistryRefusesTakenAndEmptyNames) {
    // SetUp has already taken this name, and registering the same type with the same setter again
    // is refused too.
    EXPECT_FALSE(components::registerType<Probe>("Probe", setProbe));
    EXPECT_FALSE(components::registerType<Probe>("", setProbe));
    EXPECT_TRUE(components::find("SpriteRenderer"));
    EXPECT_TRUE(components::find("AudioSource"));
    // Component names are case-sensitive, unlike the names of assets in a bundle.
    EXPECT_FALSE(components::find("spriterenderer"));
}

TEST_F(TemplateTest, ATemplateThatNamesItselfFailsToLoad) {
    bundle::Writer writer;
    writer.addText("loop.prefab", AssetType::Template, R"({"version": 1, "root": {"name": "L", "components": [
        {"type": "Probe", "fields": {"atlas": {"asset": "loop.prefab"}}}]}})");
    auto bundle = AssetBundle::fromBytes("prefabs/model/loop", writer.finish()).value();
    testing::LogCapture log;
    // The capture has to be in place before this call, because the warning comes while the
    // template's references are resolved at load; no instance is made. Following the reference
    // blindly would mean loading the template again from within its own load.
    auto loop = assetAs<Template>(bundle->loadAsset("loop.prefab").value());
    ASSERT_TRUE(loop) << "the template loads; its reference to itself is empty";
    EXPECT_TRUE(log.mentions("refers to itself"));
}

}  // namespace
}  // namespace host
