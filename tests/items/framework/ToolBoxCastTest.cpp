// The tool's box cast: where the box is, which layer it sees, and the front-most-first order of its hits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/physics/physics.hpp"
#include "items/framework/ToolBoxCast.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

class ToolBoxCastTest : public BehaviourFixture {
  protected:
    host::Object* Target(const std::string& name, host::Vec3 at, int layer = 12) {
        host::Object* object = world.createObject(name);
        object->setPosition(at);
        object->setLayer(layer);
        object->addComponent<host::BoxCollider>()->setSize({0.5f, 0.5f});
        return object;
    }
    std::vector<std::string> Names(const ToolBoxCast& cast, host::Vec2 from) {
        cast.Cast(world, from, hits);
        std::vector<std::string> names;
        for (const host::PhysicsHit& hit : hits) names.push_back(hit.object->name());
        return names;
    }
    std::vector<host::PhysicsHit> hits;
};

TEST_F(ToolBoxCastTest, HitsComeFrontMostFirstAndKeepTheirOrderForEqualDepth) {
    Target("backA", {2.0f, 0.0f, 0.5f});
    Target("front", {2.1f, 0.1f, -0.2f});
    Target("backB", {1.9f, -0.1f, 0.5f});
    Target("middle", {2.0f, 0.2f, 0.0f});
    Target("otherLayer", {2.0f, 0.0f, -1.0f}, 9);
    // Left of the tool: outside the box, which sits at the offset whichever way the tool faces.
    Target("behindTool", {-2.0f, 0.0f, -1.0f});
    const ToolBoxCast cast{.offset = {2.0f, 0.0f}, .size = {1.0f, 1.0f}, .layer = 12};
    EXPECT_EQ(Names(cast, {0.0f, 0.0f}), (std::vector<std::string>{"front", "middle", "backA", "backB"}));
    // The same hits again, with no trace of the last cast.
    EXPECT_EQ(Names(cast, {0.0f, 0.0f}).size(), 4u);
    EXPECT_TRUE(Names(cast, {10.0f, 0.0f}).empty());
}

TEST_F(ToolBoxCastTest, AWorldWithoutPhysicsHitsNothing) {
    host::World bare;
    std::vector<host::PhysicsHit> out(3);
    ToolBoxCast{.offset = {}, .size = {1.0f, 1.0f}, .layer = 12}.Cast(bare, {0.0f, 0.0f}, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace items_test
