/*
 * Parses template JSON into a tree of node sources and checks the values, the defaults for what is
 * left out, and the list of assets the tree refers to. No world or bundle takes part, so component
 * types and assets are mere names at this stage. Malformed templates must be refused with a
 * message that points to the fault, and nesting that is too deep must be refused as well.
 */
#include <gtest/gtest.h>

#include "host/bundle/template_source.hpp"

namespace host::bundle {
namespace {

// The sprite "Cup01" comes up twice in different case, to show that it is listed once. The other
// references vary in what they give: the shadow names a bundle but no type, the steam frame
// neither.
const char* kCup = R"({"version": 1, "root": {
  "name": "Cup01", "layer": 9, "position": [1, 2],
  "components": [{"type": "SpriteRenderer", "fields": {"sprite": {"asset": "Cup01", "type": "sprite"}}}],
  "children": [
    {"name": "Shadow", "active": false, "rotation": 90, "scale": [-1, 1, 1],
     "components": [{"type": "SpriteRenderer", "enabled": false,
                     "fields": {"sprite": {"asset": "shadow", "bundle": "assets/sprite/common"}}}]},
    {"name": "Anim", "components": [{"type": "FrameAnimation",
       "fields": {"assets": {"asset": "cup01", "type": "sprite"}, "target": {"object": "Shadow", "component": "SpriteRenderer"},
                  "interval": 0.1, "frames": [{"asset": "steam"}]}}]}
  ]}})";

TEST(TemplateSource, ParsesTreeTransformsComponentsAndReferences) {
    auto parsed = parseTemplate(kCup);
    ASSERT_TRUE(parsed) << parsed.error();
    const NodeSource& root = parsed->root;
    EXPECT_EQ(root.name, "Cup01");
    EXPECT_EQ(root.layer, 9);
    EXPECT_TRUE(root.active);
    // Two numbers are enough for a position; z is then 0.
    EXPECT_EQ(root.position, (std::array<float, 3>{1, 2, 0}));
    ASSERT_EQ(root.children.size(), 2u);
    const NodeSource& shadow = root.children[0];
    EXPECT_FALSE(shadow.active);
    EXPECT_EQ(shadow.rotation, 90.0f);
    EXPECT_EQ(shadow.scale, (std::array<float, 3>{-1, 1, 1}));
    EXPECT_FALSE(shadow.components[0].enabled);
    // Field values are kept as JSON, and the reader picks the type, since the parser does not know
    // the component.
    EXPECT_EQ(root.children[1].components[0].fields["interval"].get<double>(), 0.1);
    // Each asset once, in order of first appearance, names lower-cased.
    std::vector<AssetReference> expected = {
        {"", "cup01", "sprite"}, {"assets/sprite/common", "shadow", ""}, {"", "steam", ""}};
    // Each reference is bundle, name and type. The one in "target" names an object of the tree and
    // so adds nothing to the list.
    EXPECT_EQ(parsed->assets, expected);
}

TEST(TemplateSource, MalformedTemplatesAreRefusedWithTheirPlace) {
    // `mentions` is a piece of text the error must contain: the faulty key, or for a nested node
    // its path, such as "a/b" for child "b" of root "a".
    struct Case {
        const char* json;
        const char* mentions;
    } cases[] = {
        {"", "JSON"},
        {R"({"root": {"name": "a"}})", "version"},
        {R"({"version": 2, "root": {"name": "a"}})", "version"},
        {R"({"version": 1, "root": {"name": "a"}, "extra": 1})", "root"},
        {R"({"version": 1, "root": {"layer": 1}})", "name"},
        {R"({"version": 1, "root": {"name": "a", "layer": 32}})", "layer"},
        {R"({"version": 1, "root": {"name": "a", "position": [1]}})", "position"},
        {R"({"version": 1, "root": {"name": "a", "scale": [1, "x"]}})", "scale"},
        {R"({"version": 1, "root": {"name": "a", "rotation": 1e300}})", "rotation"},
        {R"({"version": 1, "root": {"name": "a", "colour": 1}})", "colour"},
        {R"({"version": 1, "root": {"name": "a", "children": [{"name": "b", "active": 1}]}})", "a/b"},
        {R"({"version": 1, "root": {"name": "a", "components": [{"fields": {}}]}})", "type"},
        {R"({"version": 1, "root": {"name": "a", "components": [{"type": "X", "field": {}}]}})", "field"},
        {R"({"version": 1, "root": {"name": "a", "components": [{"type": "X", "fields": {"s": {"asset": 3}}}]}})",
         "asset"},
        {R"({"version": 1, "root": {"name": "a", "components": [{"type": "X", "fields": {"s": {"asset": "x", "size": 1}}}]}})",
         "asset"},
        {R"({"version": 1, "root": {"name": "a", "components": [{"type": "X", "fields": {"o": {"object": 1}}}]}})",
         "object"},
    };
    // Unknown keys are refused on the template, its nodes and its components, so slips such as
    // "colour" or "field" do not pass unseen. An object with an "asset" key counts as a reference,
    // so it may not carry a stray "size". The rotation 1e300 is valid JSON but far above the
    // largest float, about 3.4e38.
    for (const Case& c : cases) {
        auto parsed = parseTemplate(c.json);
        // ASSERT and not EXPECT, because the next line reads the error, which a successful parse
        // does not have.
        ASSERT_FALSE(parsed) << c.json;
        EXPECT_NE(parsed.error().find(c.mentions), std::string::npos) << parsed.error();
    }
}

TEST(TemplateSource, DeepNestingIsRefusedNotOverflowed) {
    // The text is well formed, with each of the 5000 levels closed again, so its depth is the only
    // ground for refusal. A parser that recursed without a limit could run out of stack.
    std::string deep = R"({"version": 1, "root": )";
    for (int i = 0; i < 5000; ++i) deep += R"({"name": "n", "children": [)";
    deep += R"({"name": "leaf"})";
    for (int i = 0; i < 5000; ++i) deep += "]}";
    deep += "}";
    EXPECT_FALSE(parseTemplate(deep));
    // Depth is also limited inside a field value, where the nesting is made of plain arrays and
    // not of nodes.
    std::string deepField =
        R"({"version": 1, "root": {"name": "a", "components": [{"type": "X", "fields": {"f": )";
    deepField += std::string(5000, '[') + std::string(5000, ']') + "}}]}}";
    EXPECT_FALSE(parseTemplate(deepField));
}

}  // namespace
}  // namespace host::bundle
