#pragma once
// The two digits of a queue card or a call display: the model's children "0" and "1", just in front of
// it, with the digit sprites of the model's SpriteAssets.
#include "core/util/VelTransform.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/DigitDisplay.hpp"

namespace TwoDigits {

inline void Init(BaseItem& item, DigitDisplay& digits) {
    host::Transform* modelTrans = item.model.get();
    digits.Init(modelTrans, modelTrans ? modelTrans->getComponent<SpriteAssets>() : nullptr);
    if (!modelTrans) return;
    for (const char* place : {"0", "1"}) VelTransform::SetLocalZ(modelTrans->findChild(place), -0.00001f);
}

}  // namespace TwoDigits
