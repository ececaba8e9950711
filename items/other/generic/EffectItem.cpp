/*
 * Keeps a two-state switch that is saved with the item and restored in Init. Loading and taps both
 * go through SetState, which ignores a repeated state, so the effect is started or stopped just on
 * a real change.
 */
#include "items/other/generic/EffectItem.hpp"

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "items/place/heaters/HeaterSmoke.hpp"

namespace {
// Just in front of the model, so the effect is not hidden by its own sprite.
constexpr float kEffectZ = -0.0004f;
}  // namespace

void EffectItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    SetState(archiveData ? archiveData->state : 0);
}

void EffectItem::SetState(int val) {
    // Any value but 1, a damaged record's 7 for example, counts as Hide.
    const State target = val == static_cast<int>(State::Show) ? State::Show : State::Hide;
    if (target == state) return;
    state = target;
    if (state == State::Show) {
        ShowEffect();
    } else {
        SetEffectLoop(effect.get(), false);
    }
}

void EffectItem::ShowEffect() {
    const ItemData* row = itemData();
    if (!row || row->effect.empty()) return;
    host::Transform* point = model ? model->find("Efc") : nullptr;
    // The depth is set while there is no effect yet; later showings find the point already in
    // place.
    if (!effect) VelTransform::SetLocalZ(point, kEffectZ);
    HeaterSmoke::Show(effect, point, row);
}

void EffectItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    SetState(state == State::Show ? static_cast<int>(State::Hide) : static_cast<int>(State::Show));
}

void EffectItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
