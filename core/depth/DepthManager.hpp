#pragma once
// The three roots of the depth tree: the place's main layer, its distant layer and the storage box. The
// place scene builds them when its level has loaded; until then (and after Clear) their calls do nothing.
#include <memory>

#include "core/depth/DepthType.hpp"
#include "core/depth/IDepthNode.hpp"
#include "core/events/Singleton.hpp"

class DepthManager : public Singleton<DepthManager> {
  public:
    std::shared_ptr<IDepthNode> sceneLayer;
    std::shared_ptr<IDepthNode> distLayer;
    std::shared_ptr<IDepthNode> storageBoxLayer;

    DepthManager() : Singleton() { name = "DepthManager"; }

    // Keeps the roots; each becomes its own base node.
    void Init(std::shared_ptr<IDepthNode> sceneRoot, std::shared_ptr<IDepthNode> distRoot,
              std::shared_ptr<IDepthNode> storageBoxRoot);
    void AddToSceneLayer(IDepthNode* node, DepthType depthType);
    void AddToDistLayer(IDepthNode* node, DepthType depthType);
    void AddToStorageBoxLayer(IDepthNode* node, DepthType depthType);
    void SortSceneLayer(bool needUpdatePos);
    void SortDistLayer(bool needUpdatePos);
    void SortStorageBoxLayer(bool needUpdatePos);
    // Forgets the scene and distant roots; the storage box's stays until the next Init.
    void Clear();
    // Forgets all three roots.
    void ClearLaunchState() override;
};
