/*
 * Looks the output point up by name on each call, so the VendingMachineBoxItem slots get its
 * current world position.
 */
#include "items/other/dispensers/VendingMachineItem.hpp"

#include "core/base/Trace.hpp"

host::Vec3 VendingMachineItem::GetCreatePosition() {
    host::Transform* modelTrans = model.get();
    if (host::Transform* point = modelTrans ? modelTrans->findChild("CreatePoint") : nullptr) {
        return point->position();
    }
    Trace::LogError(ConfigId() + "未配置创建点", &object());
    return GetPosition();
}
