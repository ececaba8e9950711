/*
 * Tests the tree that turns an item's place among its neighbours into a z value. Every item has a
 * node, and a node keeps its children in four lists: Ahead and Front go to smaller z, Behind and
 * Back to larger. Adding or removing a node updates the thickness of its ancestors at once, but z
 * values are written only by a sort. A plain node takes 0.001, so positions can be worked out by
 * counting nodes. Nodes point at each other without owning each other, so several tests destroy
 * them in different orders.
 */
#include "items/framework/DepthSystem.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/depth/DepthManager.hpp"
#include "tests/items/framework/ItemFixture.hpp"

namespace items_test {
namespace {

// Supplies a scene layer with a root node on it, and items that hang from that root.
class DepthSystemTest : public ItemFixture {
  protected:
    void SetUp() override {
        layer = world.createObject("SceneLayer");
        root = std::make_shared<DepthSystem>(layer);
        root->SetBaseNode(root.get());
    }

    // Creates the item under the layer's object and also adds its node to the tree, as the
    // object's parent and the node's parent are separate links. The y goes into the record, which
    // is what the Ahead and Behind lists are sorted by.
    BaseItem* OnRoot(const std::string& name, float y, DepthType type, const ModelSpec& spec = {}) {
        BaseItem* item = MakeItem(name, Record(Row(), y), spec, layer);
        root->AddChildNode(item->depthSystem.get(), type, false);
        return item;
    }

    // World z, so the nested items are compared on the same scale as those directly on the layer.
    static float Z(const BaseItem* item) { return item->object().position().z; }

    host::Object* layer = nullptr;
    // Shared because DepthManager::Init takes it, and resettable so that a test can destroy the
    // root before its items.
    std::shared_ptr<DepthSystem> root;
};

TEST_F(DepthSystemTest, SortsAllFourListsAroundTheParent) {
    BaseItem* a1 = OnRoot("A1", 1.0f, DepthType::Ahead);
    BaseItem* a2 = OnRoot("A2", 3.0f, DepthType::Ahead);
    // The Front items get 9 and -9 to show that y has no say in that list.
    BaseItem* f1 = OnRoot("F1", 9.0f, DepthType::Front);
    BaseItem* f2 = OnRoot("F2", -9.0f, DepthType::Front);
    BaseItem* b1 = OnRoot("B1", 2.0f, DepthType::Behind);
    BaseItem* b2 = OnRoot("B2", 5.0f, DepthType::Behind);
    BaseItem* k1 = OnRoot("K1", 0.0f, DepthType::Back);
    BaseItem* k2 = OnRoot("K2", 7.0f, DepthType::Back);
    // F1 carries a child behind it, which makes F1's subtree two nodes thick.
    BaseItem* c = MakeItem("C", Record(Row(), 0.0f), {}, &f1->object());
    f1->depthSystem->AddChildNode(c->depthSystem.get(), DepthType::Behind, false);

    // Five nodes lie on the front side: A1, A2, F1, C and F2. C counts although it is behind F1,
    // because the whole subtree of F1 is in front of the root.
    EXPECT_FLOAT_EQ(root->frontThickness, 0.005f);
    EXPECT_FLOAT_EQ(root->backThickness, 0.004f);
    root->SortSelf(true);

    // Ahead by archived y (larger y farther), then Front in insertion order, each nearer than the last.
    EXPECT_FLOAT_EQ(Z(a2), -0.001f);
    EXPECT_FLOAT_EQ(Z(a1), -0.002f);
    // A1 ends at -0.002 and F1 needs room for two nodes, so C takes -0.003 and F1 itself goes to
    // -0.004.
    EXPECT_FLOAT_EQ(Z(f1), -0.004f);
    EXPECT_FLOAT_EQ(Z(c), -0.003f);
    EXPECT_FLOAT_EQ(Z(f2), -0.005f);
    // Behind by archived y, its last node nearest the parent; Back farther still, its first node farthest.
    EXPECT_FLOAT_EQ(Z(b1), 0.001f);
    EXPECT_FLOAT_EQ(Z(b2), 0.002f);
    EXPECT_FLOAT_EQ(Z(k2), 0.003f);
    EXPECT_FLOAT_EQ(Z(k1), 0.004f);
    EXPECT_FLOAT_EQ(layer->position().z, 0.0f);

    // A second sort from any node of the tree lands everything on the same z.
    c->depthSystem->SortBaseNode();
    // Positions are computed afresh and not added to the old ones, so sorting again must not make
    // the items drift.
    f1->depthSystem->SortSelf(true);
    EXPECT_FLOAT_EQ(Z(f1), -0.004f);
    EXPECT_FLOAT_EQ(Z(c), -0.003f);
}

TEST_F(DepthSystemTest, SortPlacesTheMasksInFrontOfAndBehindTheChildren) {
    BaseItem* hat = OnRoot("Hat", 0.0f, DepthType::Behind, ModelSpec{true, true, {}});
    BaseItem* badge = MakeItem("Badge", Record(Row()), {}, &hat->object());
    hat->AttachItem(badge, DepthType::Front, BaseItem::AttachType::None, false);
    root->SortSelf(true);
    // The mask lies half a step, 0.0005, beyond the badge's 0.001, which gives -0.0015 relative to
    // the hat.
    EXPECT_FLOAT_EQ(hat->frontMask->localPosition().z, -0.0005f - 0.001f);
    // Nothing is behind the hat, so its back mask is just half a step behind it.
    EXPECT_FLOAT_EQ(hat->backMask->position().z, Z(hat) + 0.0005f);

    // Worn on a head, the back mask goes behind the wearer's whole subtree.
    BaseItem* head = OnRoot("Head", 0.0f, DepthType::Behind);
    // The bun gives the head some thickness at the back; without it, a mask placed behind the head
    // alone would pass as well.
    BaseItem* bun = MakeItem("Bun", Record(Row()), {}, &head->object());
    head->AttachItem(bun, DepthType::Back, BaseItem::AttachType::None, false);
    root->RemoveChildNode(hat->depthSystem.get());
    hat->object().setParent(&head->object());
    head->AttachItem(hat, DepthType::Front, BaseItem::AttachType::PutHead, false);
    root->SortSelf(true);
    EXPECT_FLOAT_EQ(hat->backMask->position().z, Z(head) + head->depthSystem->backThickness + 0.0005f);
}

TEST_F(DepthSystemTest, AHandHeldItemStaysLastOfTheFrontList) {
    BaseItem* character = OnRoot("Character", 0.0f, DepthType::Behind);
    BaseItem* cup = MakeItem("Cup");
    BaseItem* hat = MakeItem("Hat");
    BaseItem* scarf = MakeItem("Scarf");
    DepthSystem& node = *character->depthSystem;
    // The last argument marks a node that must stay at the front end. The cup is added first, yet
    // the later hat and scarf are inserted before it.
    node.AddChildNode(cup->depthSystem.get(), DepthType::Front, true);
    node.AddChildNode(hat->depthSystem.get(), DepthType::Front, false);
    node.AddChildNode(scarf->depthSystem.get(), DepthType::Front, false);
    EXPECT_EQ(node.frontNodes, (std::vector<DepthSystem*>{hat->depthSystem.get(), scarf->depthSystem.get(),
                                                          cup->depthSystem.get()}));
    EXPECT_EQ(node.frontForceFrontAmount, 1);
    node.RemoveChildNode(cup->depthSystem.get());
    // The count marks where ordinary nodes are inserted, so removing a held item must lower it
    // again.
    EXPECT_EQ(node.frontForceFrontAmount, 0);
}

TEST_F(DepthSystemTest, ThicknessFollowsNodesAsTheyMove) {
    BaseItem* shelf = OnRoot("Shelf", 0.0f, DepthType::Behind);
    BaseItem* table = OnRoot("Table", 0.0f, DepthType::Behind);
    // With both masks the vase takes 0.002, twice as much as a plain item.
    BaseItem* vase = MakeItem("Vase", Record(Row()), ModelSpec{true, true, {}});
    DepthSystem* vaseNode = vase->depthSystem.get();
    shelf->depthSystem->AddChildNode(vaseNode, DepthType::Ahead, false);
    // Re-adding to the same list changes nothing.
    shelf->depthSystem->AddChildNode(vaseNode, DepthType::Ahead, false);
    EXPECT_FLOAT_EQ(shelf->depthSystem->frontThickness, 0.002f);
    // Shelf 0.001, vase 0.002 and table 0.001. The vase is ahead of the shelf, but the shelf's
    // whole subtree is behind the root, so it counts towards the root's back.
    EXPECT_FLOAT_EQ(root->backThickness, 0.001f + 0.002f + 0.001f);
    EXPECT_EQ(vaseNode->baseNode, root.get());

    // Adding to a new parent takes the node out of the old one, with no removal call needed. The
    // root's total stays at 0.004, since the vase only moves within its subtree.
    table->depthSystem->AddChildNode(vaseNode, DepthType::Back, false);
    EXPECT_FLOAT_EQ(shelf->depthSystem->frontThickness, 0.0f);
    EXPECT_FLOAT_EQ(table->depthSystem->backThickness, 0.002f);
    EXPECT_FLOAT_EQ(root->backThickness, 0.001f + 0.001f + 0.002f);
    EXPECT_EQ(vaseNode->parentNode, table->depthSystem.get());

    // A parent never goes below its own child.
    vaseNode->AddChildNode(table->depthSystem.get(), DepthType::Front, false);
    // The table is already the vase's parent, so accepting it as a child would close a loop that
    // sorts and thickness updates could not leave. The call is refused and both nodes keep their
    // links.
    EXPECT_EQ(table->depthSystem->parentNode, root.get());
    EXPECT_TRUE(vaseNode->frontNodes.empty());
}

TEST_F(DepthSystemTest, ARootIsItsOwnBaseNode) {
    DepthSystem fresh(world.createObject("DistLayer"));
    EXPECT_EQ(fresh.baseNode, &fresh);
    BaseItem* cloud = MakeItem("Cloud");
    fresh.AddChildNode(cloud->depthSystem.get(), DepthType::Ahead, false);
    // A new child takes over its parent's base node, which is how SortBaseNode finds the root from
    // any depth.
    EXPECT_EQ(cloud->depthSystem->baseNode, &fresh);
}

TEST_F(DepthSystemTest, DestroyedNodesLeaveNoTraceInTheTree) {
    BaseItem* shelf = OnRoot("Shelf", 0.0f, DepthType::Behind);
    BaseItem* jar = MakeItem("Jar");
    shelf->depthSystem->AddChildNode(jar->depthSystem.get(), DepthType::Front, false);
    // The shelf goes first: its child becomes a free node and later leaves nothing dangling.
    shelf->object().destroyNow();
    // Destroying the shelf takes its node out of the root's list and removes its thickness,
    // including the part that came from the jar.
    EXPECT_TRUE(root->behindNodes.empty());
    EXPECT_FLOAT_EQ(root->backThickness, 0.0f);
    EXPECT_EQ(jar->depthSystem->parentNode, nullptr);
    EXPECT_EQ(jar->depthSystem->baseNode, nullptr);
    // A free node has no base node, so this has to do nothing instead of following a null pointer.
    jar->depthSystem->SortBaseNode();
    root->AddChildNode(jar->depthSystem.get(), DepthType::Behind, false);

    // The root goes (a place is cleared): its items' nodes forget it.
    root.reset();
    EXPECT_EQ(jar->depthSystem->baseNode, nullptr);
    // The same call after the root has gone: a base node left set would now point at freed memory.
    jar->depthSystem->SortBaseNode();
    jar->object().destroyNow();
}

TEST_F(DepthSystemTest, RemovalsAfterSortsAndInsertsTakeOutTheRightNode) {
    BaseItem* far = OnRoot("Far", 1.0f, DepthType::Behind);
    BaseItem* mid = OnRoot("Mid", 5.0f, DepthType::Behind);
    BaseItem* near = OnRoot("Near", 9.0f, DepthType::Behind);
    // The sort turns the list round; each later removal must still find its own node.
    root->SortSelf(true);
    // Larger y comes first in the sorted list. Whatever the names suggest, Near with y 9 is
    // farthest from the root and Far with y 1 is closest to it.
    EXPECT_EQ(root->behindNodes, (std::vector<DepthSystem*>{near->depthSystem.get(), mid->depthSystem.get(),
                                                            far->depthSystem.get()}));
    root->RemoveChildNode(mid->depthSystem.get());
    // Repeated on purpose: removing a node that is no longer there must change neither the list
    // nor the thickness.
    root->RemoveChildNode(mid->depthSystem.get());
    root->AddChildNode(mid->depthSystem.get(), DepthType::Behind, false);
    // Mid was added again at the end, so the list is Near, Far, Mid, and taking out Near leaves
    // Far, Mid. A position remembered from before the sort would remove the wrong node here.
    root->RemoveChildNode(near->depthSystem.get());
    EXPECT_EQ(root->behindNodes, (std::vector<DepthSystem*>{far->depthSystem.get(), mid->depthSystem.get()}));
    // A node of another parent or another list is not this list's to remove.
    far->depthSystem->AddChildNode(near->depthSystem.get(), DepthType::Front, false);
    root->RemoveChildNode(near->depthSystem.get());
    EXPECT_EQ(far->depthSystem->frontNodes, (std::vector<DepthSystem*>{near->depthSystem.get()}));
    // Far, Mid and Near still make three nodes, because Near now counts through Far's subtree.
    EXPECT_FLOAT_EQ(root->backThickness, 0.003f);
}

TEST_F(DepthSystemTest, TheDepthManagerSortsThroughTheTree) {
    DepthManager& manager = DepthManager::Instance();
    // Only the scene layer is needed, so the other two arguments are null.
    manager.Init(root, nullptr, nullptr);
    BaseItem* near = MakeItem("Near", Record(Row(), 1.0f), {}, layer);
    BaseItem* far = MakeItem("Far", Record(Row(), 4.0f), {}, layer);
    manager.AddToSceneLayer(near->depthSystem.get(), DepthType::Behind);
    manager.AddToSceneLayer(far->depthSystem.get(), DepthType::Behind);
    manager.SortSceneLayer(true);
    // No sort is called on the root directly: y 1 lands at 0.001 and y 4 behind it at 0.002
    // through the manager alone.
    EXPECT_FLOAT_EQ(Z(near), 0.001f);
    EXPECT_FLOAT_EQ(Z(far), 0.002f);
    // The manager is a single shared instance that outlives this test, so it must not keep the
    // tree into the next one.
    manager.Clear();
}

}  // namespace
}  // namespace items_test
