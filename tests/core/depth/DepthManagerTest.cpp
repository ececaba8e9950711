/*
 * Checks how DepthManager passes add and sort calls to three root nodes: scene, distance and
 * storage box. Fake roots log each call they receive as text, so a test compares whole logs and
 * sees order and arguments at once. Roots arrive through Init; calls made before it must do
 * nothing, and Clear drops two roots but keeps the third.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/depth/DepthManager.hpp"

namespace {

// Records what the manager asks of a root.
struct FakeNode : IDepthNode {
    std::string name;
    IDepthNode* base = nullptr;
    std::vector<std::string> calls;
    explicit FakeNode(std::string n) : name(std::move(n)) {}
    void SetBaseNode(IDepthNode* node) override { base = node; }
    void AddChildNode(IDepthNode* node, DepthType type, bool isForceFront) override {
        // The cast is unchecked, so a test may add only FakeNode objects. The type is logged as
        // its number: adding "item" with Behind gives "add item 2".
        calls.push_back("add " + static_cast<FakeNode*>(node)->name + " " +
                        std::to_string(static_cast<int>(type)) + (isForceFront ? " front" : ""));
    }
    void SortSelf(bool needUpdatePosition) override {
        calls.push_back(needUpdatePosition ? "sort move" : "sort");
    }
};

TEST(DepthManagerTest, RootsForwardAfterInitOnly) {
    DepthManager depth;
    FakeNode item("item");
    // No root is set yet, so both calls must return without touching one.
    depth.AddToSceneLayer(&item, DepthType::Behind);
    depth.SortStorageBoxLayer(true);

    auto scene = std::make_shared<FakeNode>("scene");
    auto dist = std::make_shared<FakeNode>("dist");
    auto box = std::make_shared<FakeNode>("box");
    depth.Init(scene, dist, box);
    // Init makes each root its own base node.
    EXPECT_EQ(scene->base, scene.get());
    EXPECT_EQ(dist->base, dist.get());
    EXPECT_EQ(box->base, box.get());

    depth.AddToSceneLayer(&item, DepthType::Behind);
    depth.AddToDistLayer(&item, DepthType::Ahead);
    depth.AddToStorageBoxLayer(&item, DepthType::Front);
    // A null node must not reach the root: the scene log below holds one add, not two.
    depth.AddToSceneLayer(nullptr, DepthType::Back);
    depth.SortSceneLayer(true);
    depth.SortDistLayer(false);
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"add item 2", "sort move"}));
    EXPECT_EQ(dist->calls, (std::vector<std::string>{"add item 1", "sort"}));
    EXPECT_EQ(box->calls, (std::vector<std::string>{"add item 0"}));

    // The storage box's root outlives a cleared place.
    depth.Clear();
    depth.AddToSceneLayer(&item, DepthType::Behind);
    depth.SortDistLayer(true);
    depth.SortStorageBoxLayer(false);
    EXPECT_EQ(scene->calls.size(), 2u);
    EXPECT_EQ(dist->calls.size(), 2u);
    EXPECT_EQ(box->calls, (std::vector<std::string>{"add item 0", "sort"}));
}

}  // namespace
