#pragma once
// A remembered child link, so that the children of a replaced item hang on its successor the same way.
#include "core/depth/DepthType.hpp"
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class OldChildData {
  public:
    host::Handle<BaseItem> child;
    DepthType depthType = DepthType::Behind;
    BaseItem::AttachType attachType = BaseItem::AttachType::None;

    OldChildData() = default;
    OldChildData(BaseItem* child, DepthType depthType, BaseItem::AttachType attachType)
        : child(child), depthType(depthType), attachType(attachType) {}
};
