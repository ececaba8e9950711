/*
 * Routes each add or sort to one of three shared depth roots. Init takes the roots over and Clear
 * or ClearLaunchState drops them; a call to a layer without a root is silently ignored. Added
 * nodes are raw pointers that this class neither keeps nor deletes.
 */
#include "core/depth/DepthManager.hpp"

namespace {

void Add(const std::shared_ptr<IDepthNode>& root, IDepthNode* node, DepthType depthType) {
    if (root && node) root->AddChildNode(node, depthType, false);
}

void Sort(const std::shared_ptr<IDepthNode>& root, bool needUpdatePos) {
    if (root) root->SortSelf(needUpdatePos);
}

}  // namespace

void DepthManager::Init(std::shared_ptr<IDepthNode> sceneRoot, std::shared_ptr<IDepthNode> distRoot,
                        std::shared_ptr<IDepthNode> storageBoxRoot) {
    sceneLayer = std::move(sceneRoot);
    distLayer = std::move(distRoot);
    storageBoxLayer = std::move(storageBoxRoot);
    // Reads the members because the parameters were emptied by the moves above. A null root is
    // skipped, leaving just that layer inert.
    for (IDepthNode* root : {sceneLayer.get(), distLayer.get(), storageBoxLayer.get()}) {
        if (root) root->SetBaseNode(root);
    }
}

void DepthManager::AddToSceneLayer(IDepthNode* node, DepthType depthType) {
    Add(sceneLayer, node, depthType);
}
void DepthManager::AddToDistLayer(IDepthNode* node, DepthType depthType) {
    Add(distLayer, node, depthType);
}
void DepthManager::AddToStorageBoxLayer(IDepthNode* node, DepthType depthType) {
    Add(storageBoxLayer, node, depthType);
}

void DepthManager::SortSceneLayer(bool needUpdatePos) {
    Sort(sceneLayer, needUpdatePos);
}
void DepthManager::SortDistLayer(bool needUpdatePos) {
    Sort(distLayer, needUpdatePos);
}
void DepthManager::SortStorageBoxLayer(bool needUpdatePos) {
    Sort(storageBoxLayer, needUpdatePos);
}

// Storage box calls still reach their root after this.
void DepthManager::Clear() {
    sceneLayer.reset();
    distLayer.reset();
}

void DepthManager::ClearLaunchState() {
    Clear();
    storageBoxLayer.reset();
}
