#pragma once
// The board's and the brushes' colour in their records: red, green and blue under "30" to "32".
#include "core/config/Color32.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"

inline void PackPaintColor(JsonValue& obj, Color32 color) {
    obj.Set(AttributeName::COLOR_R, JsonValue(static_cast<int>(color.r)));
    obj.Set(AttributeName::COLOR_G, JsonValue(static_cast<int>(color.g)));
    obj.Set(AttributeName::COLOR_B, JsonValue(static_cast<int>(color.b)));
}
