#pragma once
// What the depth manager needs of a node of the depth tree; the tree itself (DepthSystem) implements it.
#include "core/depth/DepthType.hpp"

class IDepthNode {
  public:
    virtual ~IDepthNode() = default;
    // This node and its whole subtree now belong to the tree whose root is `node`.
    virtual void SetBaseNode(IDepthNode* node) = 0;
    // Moves `node` into this node's child list of `depthType` (from its old parent, if any).
    virtual void AddChildNode(IDepthNode* node, DepthType depthType, bool isForceFront) = 0;
    // Lays out the z of the subtree, moving the transforms when asked.
    virtual void SortSelf(bool needUpdatePosition) = 0;
};
