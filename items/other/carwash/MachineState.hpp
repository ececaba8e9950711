#pragma once
// The state a car-wash machine keeps: written as "33" only when it is not lowered (0), and read back
// within its states. A value outside them would leave no tap that moves the machine: it is logged and
// read as lowered.
#include <string>

#include "core/base/Trace.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/BaseItem.hpp"

class MachineState {
  public:
    MachineState() = delete;

    static int Saved(BaseItem& item, int lastState) {
        const ItemArchiveData* record = item.archiveData.get();
        const int state = record ? record->state : 0;
        if (state >= 0 && state <= lastState) return state;
        Trace::LogWarning("未知的机器状态 " + std::to_string(state) + "，按收起处理", &item.object());
        return 0;
    }

    static void Pack(JsonValue& obj, int state) {
        if (state != 0) obj.Set(AttributeName::STATE, JsonValue(state));
    }
};
