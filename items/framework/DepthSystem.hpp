#pragma once
// One node of the depth (z) tree. The tree mirrors the attachment tree of the items: each child node sits
// in one of four lists of its parent (Front, Ahead, Behind, Back) and each subtree takes a slab of z as
// thick as its contents, so children are drawn in front of or behind their parent in a fixed order. A
// smaller z is nearer the camera.
//
// Nodes are plain objects: an item owns its node, the depth manager owns the three roots. A node that is
// destroyed leaves its parent and frees its children (they become free nodes of no tree), so no list ever
// keeps a destroyed node.
#include <vector>

#include "core/depth/DepthType.hpp"
#include "core/depth/IDepthNode.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"

class BaseItem;

class DepthSystem final : public IDepthNode {
  public:
    // Gap between neighbouring subtrees, and the thickness of a plain item node.
    static constexpr float NODE_GAP = 0.001f;

    // The owning item; none for a root.
    host::Handle<BaseItem> item;
    // The item's transform, or the layer root's.
    host::Handle<host::Transform> transform;
    // None for a root or a free node.
    DepthSystem* parentNode = nullptr;
    // The root of the tree this node belongs to; none for a free node.
    DepthSystem* baseNode = nullptr;
    std::vector<DepthSystem*> aheadNodes;
    std::vector<DepthSystem*> behindNodes;
    std::vector<DepthSystem*> frontNodes;
    std::vector<DepthSystem*> backNodes;
    // The list of the parent that this node is in.
    DepthType depthType = DepthType::Behind;
    // Stays at the end of its parent's front list (an item held in a hand).
    bool isForceFront = false;
    // Force-front nodes in this node's front list.
    int frontForceFrontAmount = 0;
    // z offset from the parent node, or the root's own z.
    float depth = 0.0f;
    // The node's own thickness (0 for a root).
    float thickness = 0.0f;
    // Total thickness of the subtrees in the Front and Ahead lists, and in the Behind and Back lists.
    float frontThickness = 0.0f;
    float backThickness = 0.0f;

    // An item node; its transform is the item's object.
    DepthSystem(BaseItem* owner, float nodeThickness);
    // A root around a layer's transform.
    explicit DepthSystem(host::Transform* trans);
    ~DepthSystem() override;
    DepthSystem(const DepthSystem&) = delete;
    DepthSystem& operator=(const DepthSystem&) = delete;

    // Moves node into this node's list of depthType; nothing when it is already in that list.
    void AddChildNode(IDepthNode* node, DepthType depthType, bool isForceFront) override;
    void AddChildNode(DepthSystem* node, DepthType depthType, bool isForceFront);
    // Takes node out of its list here; its subtree's thickness leaves every ancestor's totals and the
    // node is free (no parent, no tree) until it is added again.
    void RemoveChildNode(DepthSystem* node);
    void RemoveFromParent();
    // This node and its whole subtree now belong to the tree of node.
    void SetBaseNode(IDepthNode* node) override;
    void SetBaseNode(DepthSystem* node);
    void SetChildNode(std::vector<DepthSystem*>& list, DepthSystem* node);
    // frontThickness + backThickness + thickness.
    float GetThickness() const;
    // Adds (subtracts) the value on this node and every ancestor, to the front or back total by the
    // list the node below is in.
    void AddThickness(DepthSystem* node, float addVal);
    void MinusThickness(DepthSystem* node, float minusVal);
    // Lays out the subtree from this node's own z and then places the items' masks.
    void SortSelf(bool needUpdatePosition) override;
    void Sort(bool needUpdatePosition, float startDepth);
    // Stable, by the archived y of each node's item, larger y first (farther away).
    void SortChild(std::vector<DepthSystem*>& list);
    void UpdateInsideDepth(DepthSystem* sys);
    // SortSelf(true) on the root of this node's tree, when it belongs to one.
    void SortBaseNode();
    void DebugNodeChild() {}

  private:
    std::vector<DepthSystem*>& ListOf(DepthType type);
    static bool IsFrontSide(DepthType type) { return type == DepthType::Front || type == DepthType::Ahead; }
    void PlaceTransform(bool needUpdatePosition);
    void UpdateItemDepth();
    // Renumbers the nodes of the list from `from` on, after an insert, an erase or a sort.
    static void Renumber(std::vector<DepthSystem*>& list, std::size_t from);

    bool isItemNode_ = false;
    // Where this node stands in its parent's list, so adding and removing never search the list.
    std::size_t listIndex_ = 0;
};
