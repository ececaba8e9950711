/*
 * Builds a rope from JSON and checks that its colliders, bodies and hinges come out with the
 * written values and the right connections. The text is parsed into a template, the template is
 * instantiated in the fixture's world, and one frame then lets physics build the joints.
 */
#include "host/bundle/template.hpp"
#include "host/physics/physics_components.hpp"
#include "tests/host/physics/physics_fixture.hpp"

namespace host::test {
namespace {

// A rope model as content writes it: the anchor "0", then segments each hinged to the one before; the
// hinge of the last names a body that comes later in the tree.
const char* kRope = R"({"version": 1, "root": {"name": "Rope", "children": [{"name": "Model", "children": [
  {"name": "0", "components": [{"type": "Rigidbody", "fields": {"bodyType": "Kinematic"}}]},
  {"name": "1", "position": [0.25, 0], "layer": 9, "components": [
    {"type": "Rigidbody", "fields": {"bodyType": "Dynamic", "linearDrag": 1}},
    {"type": "BoxCollider", "fields": {"size": [0.5, 0.1], "offset": [0, 0.05], "isTrigger": true}},
    {"type": "HingeJoint", "fields": {"anchor": [-0.25, 0], "connectedBody": {"object": "Model/0"}}},
    {"type": "HingeJoint", "fields": {"anchor": [0.25, 0], "connectedBody": {"object": "Model/2"}}}]},
  {"name": "2", "position": [0.75, 0], "components": [{"type": "Rigidbody", "fields": {"bodyType": "Dynamic"}}]}
]}]}})";

TEST_F(PhysicsTest, TemplatesMakeCollidersBodiesAndHingesByName) {
    // Comes first so that the type names in the JSON can be matched to physics components.
    components::registerPhysicsComponents();
    auto source = bundle::parseTemplate(std::string_view(kRope));
    ASSERT_TRUE(source) << source.error();
    Template rope("rope", std::move(source.value()), {});
    Object* root = rope.instantiate(world);
    ASSERT_NE(root, nullptr);
    Object* segment = root->find("Model/1");
    ASSERT_NE(segment, nullptr);
    auto* box = segment->getComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), (Vec2{0.5f, 0.1f}));
    EXPECT_EQ(box->offset(), (Vec2{0.0f, 0.05f}));
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(segment->getComponent<Rigidbody>()->type(), BodyType::Dynamic);
    std::vector<HingeJoint*> hinges;
    // One object may carry several components of the same type; they are expected in the order in
    // which the content lists them.
    segment->getComponents(hinges);
    ASSERT_EQ(hinges.size(), 2u);
    EXPECT_EQ(hinges[0]->connectedBody().get(), root->find("Model/0")->getComponent<Rigidbody>());
    // "Model/2" comes after the segment that refers to it, so references can be resolved only once
    // the whole tree exists.
    EXPECT_EQ(hinges[1]->connectedBody().get(), root->find("Model/2")->getComponent<Rigidbody>());
    // The hinges are checked after a frame has run, when physics has had a step in which to build
    // them.
    frames();
    EXPECT_TRUE(hinges[0]->built());
    EXPECT_TRUE(hinges[1]->built());
    PhysicsHit hit;
    // The box is 0.1 high and raised by 0.05, so it covers y from 0 to 0.1. At 0.08 the point
    // would miss a box without the offset, which would end at 0.05.
    EXPECT_TRUE(physics.pointQuery({0.25f, 0.08f}, 9, hit));
}

}  // namespace
}  // namespace host::test
