#pragma once
// The state a car-wash machine was saved in. A value outside its states would leave no tap that moves
// the machine: it is logged and read as lowered (0).
#include <string>

#include "core/base/Trace.hpp"
#include "items/framework/BaseItem.hpp"

inline int SavedMachineState(BaseItem& item, int lastState) {
    const ItemArchiveData* record = item.archiveData.get();
    const int state = record ? record->state : 0;
    if (state >= 0 && state <= lastState) return state;
    Trace::LogWarning("未知的机器状态 " + std::to_string(state) + "，按收起处理", &item.object());
    return 0;
}
