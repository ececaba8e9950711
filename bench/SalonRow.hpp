#pragma once
// Places of many items for the benchmarks: a row of records of the kinds a place holds, made into items by
// the Scene's init-items step as a visit makes them.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/SceneModel.hpp"
#include "items/framework/BaseItem.hpp"
#include "scene/Scene.hpp"

// The kinds of the items of the place on screen, characters and garments included.
inline std::vector<std::shared_ptr<ItemData>> KindsOnScreen() {
    std::vector<std::shared_ptr<ItemData>> kinds;
    for (const auto& handle : Scene::Instance().items) {
        if (BaseItem* item = handle.get()) kinds.push_back(item->archiveData->itemData);
    }
    return kinds;
}

// Destroys the items of the place on screen at once, as leaving it does.
inline void DestroySceneItems() {
    Scene& scene = Scene::Instance();
    for (auto it = scene.items.rbegin(); it != scene.items.rend(); ++it) {
        if (BaseItem* item = it->get()) item->object().destroyNow();
    }
    scene.items.clear();
}

// Gives the model the records of `count` items of those kinds (in turn) in a row `spacing` apart on the floor
// of the salon, as the records of a first visit; the next InitItems makes them.
inline void GiveRowOfRecords(const std::vector<std::shared_ptr<ItemData>>& kinds, int count, float spacing) {
    SceneModel& model = SceneModel::Instance();
    auto records = std::make_shared<ItemArchiveList>();
    for (int i = 0; i < count; ++i) {
        const auto& row = kinds[static_cast<std::size_t>(i) % kinds.size()];
        auto record = BaseItem::CreateBasicData(row, 0, spacing * static_cast<float>(i), -3.2f, true);
        record->index = 100000 + static_cast<std::uint32_t>(i);
        record->mapId = 2;
        records->push_back(std::move(record));
    }
    model.itemArchiveData = records;
    model.storageboxData->clear();
    model.isEmptyScene = false;
}
