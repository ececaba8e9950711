#pragma once
// Where the item makers put what they make, and which kind they make: shared by the create box and the
// item creators.
#include <string>

#include "host/core/world.hpp"
#include "items/framework/BaseItem.hpp"

namespace CreatePoint {

// World position of "CreatePoint" under the model; the item's own position when the model has none.
inline host::Vec3 Position(const BaseItem& item) {
    host::Transform* modelTrans = item.model.get();
    host::Transform* point = modelTrans ? modelTrans->findChild("CreatePoint") : nullptr;
    return point ? point->position() : item.GetPosition();
}

// One of the row's createIds, each equally likely; null when the row has none.
inline const std::string* RandomId(const ItemData* row) {
    if (!row || !row->createIds || row->createIds->empty()) return nullptr;
    const std::vector<std::string>& ids = *row->createIds;
    return &ids[host::random().range(0, static_cast<int>(ids.size()))];
}

// The row's placement mode (0 on a surface, 1 on the place point) as an attach type.
inline BaseItem::AttachType PlaceAttachType(const ItemData& row) {
    return row.placeAttachType == 1 ? BaseItem::AttachType::PlacePoint : BaseItem::AttachType::Place;
}

}  // namespace CreatePoint
