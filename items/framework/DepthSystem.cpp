#include "items/framework/DepthSystem.hpp"

#include <algorithm>

#include "items/framework/BaseItem.hpp"

DepthSystem::DepthSystem(BaseItem* owner, float nodeThickness)
    : item(owner), thickness(nodeThickness), isItemNode_(true) {
    if (owner) transform = owner->object().handle();
}

DepthSystem::DepthSystem(host::Transform* trans) : transform(trans), baseNode(this) {}

DepthSystem::~DepthSystem() {
    RemoveFromParent();
    // The children outlive this node as free nodes of no tree.
    for (auto* list : {&frontNodes, &aheadNodes, &behindNodes, &backNodes}) {
        for (DepthSystem* child : *list) {
            child->parentNode = nullptr;
            child->SetBaseNode(static_cast<DepthSystem*>(nullptr));
        }
    }
}

std::vector<DepthSystem*>& DepthSystem::ListOf(DepthType type) {
    switch (type) {
        case DepthType::Front:
            return frontNodes;
        case DepthType::Ahead:
            return aheadNodes;
        case DepthType::Behind:
            return behindNodes;
        case DepthType::Back:
            break;
    }
    return backNodes;
}

void DepthSystem::AddChildNode(IDepthNode* node, DepthType type, bool forceFront) {
    AddChildNode(dynamic_cast<DepthSystem*>(node), type, forceFront);
}

void DepthSystem::AddChildNode(DepthSystem* node, DepthType type, bool forceFront) {
    if (!node) return;
    // A node never joins its own subtree: the tree would become a cycle.
    for (const DepthSystem* at = this; at; at = at->parentNode) {
        if (at == node) return;
    }
    // A node in a list always has that list's owner as parent and that list's type.
    if (node->parentNode == this && node->depthType == type) return;
    if (node->parentNode) node->parentNode->RemoveChildNode(node);
    std::vector<DepthSystem*>& list = ListOf(type);

    node->depthType = type;
    node->SetBaseNode(baseNode);
    node->isForceFront = forceFront;
    node->parentNode = this;

    if (type == DepthType::Front && !forceFront && frontForceFrontAmount > 0) {
        // Hand-held items stay last: a new ordinary front child goes before the first of them.
        auto firstForced =
            std::find_if(list.begin(), list.end(), [](const DepthSystem* n) { return n->isForceFront; });
        const auto at = static_cast<std::size_t>(firstForced - list.begin());
        list.insert(firstForced, node);
        Renumber(list, at);
    } else {
        node->listIndex_ = list.size();
        list.push_back(node);
    }
    if (type == DepthType::Front && forceFront) ++frontForceFrontAmount;
    AddThickness(node, node->GetThickness());
}

void DepthSystem::RemoveChildNode(DepthSystem* node) {
    if (!node || node->parentNode != this) return;
    std::vector<DepthSystem*>& list = ListOf(node->depthType);
    if (node->depthType == DepthType::Front && node->isForceFront) --frontForceFrontAmount;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(node->listIndex_));
    Renumber(list, node->listIndex_);
    MinusThickness(node, node->GetThickness());
    // A node taken out is free until it is added elsewhere, so it never points at a tree that may go.
    node->parentNode = nullptr;
    node->SetBaseNode(static_cast<DepthSystem*>(nullptr));
}

void DepthSystem::RemoveFromParent() {
    if (parentNode) parentNode->RemoveChildNode(this);
}

void DepthSystem::SetBaseNode(IDepthNode* node) {
    SetBaseNode(dynamic_cast<DepthSystem*>(node));
}

void DepthSystem::SetBaseNode(DepthSystem* node) {
    baseNode = node;
    SetChildNode(frontNodes, node);
    SetChildNode(aheadNodes, node);
    SetChildNode(behindNodes, node);
    SetChildNode(backNodes, node);
}

void DepthSystem::SetChildNode(std::vector<DepthSystem*>& list, DepthSystem* node) {
    for (DepthSystem* child : list) child->SetBaseNode(node);
}

float DepthSystem::GetThickness() const {
    return frontThickness + backThickness + thickness;
}

void DepthSystem::AddThickness(DepthSystem* node, float addVal) {
    for (DepthSystem* at = this; at && node; node = at, at = at->parentNode) {
        if (IsFrontSide(node->depthType)) {
            at->frontThickness += addVal;
        } else {
            at->backThickness += addVal;
        }
    }
}

void DepthSystem::MinusThickness(DepthSystem* node, float minusVal) {
    AddThickness(node, -minusVal);
}

void DepthSystem::SortSelf(bool needUpdatePosition) {
    host::Transform* trans = transform.get();
    depth = trans ? trans->position().z : 0.0f;
    // Below a parent the node's depth is an offset from the parent's z, so a sort from here keeps the
    // node where it stands.
    if (parentNode && trans && parentNode->transform) depth -= parentNode->transform->position().z;
    Sort(needUpdatePosition, depth);
    if (needUpdatePosition) UpdateItemDepth();
}

void DepthSystem::Sort(bool needUpdatePosition, float startDepth) {
    SortChild(aheadNodes);
    SortChild(behindNodes);

    // Later nodes are nearer the viewer.
    float s = 0.0f;
    for (auto* list : {&aheadNodes, &frontNodes}) {
        for (DepthSystem* node : *list) {
            s -= node->backThickness + NODE_GAP;
            node->Sort(needUpdatePosition, s);
            s -= node->frontThickness;
        }
    }

    depth = startDepth;
    PlaceTransform(needUpdatePosition);

    // The last Behind node is just behind the parent; the first Back node is farthest.
    s = 0.0f;
    for (auto* list : {&behindNodes, &backNodes}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            DepthSystem* node = *it;
            s += node->frontThickness + NODE_GAP;
            node->Sort(needUpdatePosition, s);
            s += node->backThickness;
        }
    }
}

void DepthSystem::PlaceTransform(bool needUpdatePosition) {
    if (!needUpdatePosition) return;
    host::Transform* trans = transform.get();
    if (!trans) return;
    host::Transform* parentTrans = parentNode ? parentNode->transform.get() : nullptr;
    if (parentNode) {
        trans->setZ((parentTrans ? parentTrans->position().z : 0.0f) + depth);
    } else {
        // A root (or a free node) keeps its own z: depth was read from it.
        trans->setZ(depth);
    }
}

void DepthSystem::SortChild(std::vector<DepthSystem*>& list) {
    auto archivedY = [](const DepthSystem* node) {
        const BaseItem* owner = node->item.get();
        return owner && owner->archiveData ? owner->archiveData->y : 0.0f;
    };
    std::stable_sort(list.begin(), list.end(),
                     [&](const DepthSystem* a, const DepthSystem* b) { return archivedY(a) > archivedY(b); });
    Renumber(list, 0);
}

void DepthSystem::Renumber(std::vector<DepthSystem*>& list, std::size_t from) {
    for (std::size_t i = from; i < list.size(); ++i) list[i]->listIndex_ = i;
}

void DepthSystem::UpdateInsideDepth(DepthSystem* sys) {
    if (!sys) return;
    if (BaseItem* owner = sys->item.get()) {
        owner->UpdateFrontDepth();
        owner->UpdateBackDepth();
    }
}

void DepthSystem::UpdateItemDepth() {
    if (isItemNode_) {
        if (BaseItem* owner = item.get()) {
            owner->UpdateFrontDepth();
            owner->UpdateBackDepth();
        }
        return;
    }
    for (auto* list : {&frontNodes, &aheadNodes, &behindNodes, &backNodes}) {
        for (DepthSystem* node : *list) UpdateInsideDepth(node);
    }
}

void DepthSystem::SortBaseNode() {
    if (baseNode) baseNode->SortSelf(true);
}
