/*
 * Lets the base class attach an item and then puts it in the water, and logs an error at set-up
 * when platforms is empty.
 */
#include "items/place/water/WaterItem.hpp"

#include <string>

#include "core/base/Trace.hpp"

void WaterItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (platforms.empty()) Trace::LogError("水面未配置放置区域" + ConfigId(), &object());
}

bool WaterItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) {
    const bool attached = BaseItem::AttachItem(item, depthType, attachType, updatePosition);
    if (attached) {
        const ItemData* row = itemData();
        // A substring search, so the word also counts among other parameters; without a row the
        // line is shown.
        const bool noLine = row && row->scriptParams.find("NoneWaterLine") != std::string::npos;
        item->InWater(true, item->waterHeight, !noLine);
    }
    return attached;
}
