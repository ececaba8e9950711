#include "items/place/drinks/BeverageBItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/EffectConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/pool/EffectManager.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"

namespace {
constexpr host::Vec3 POP_OFFSET{0.0f, 0.4f, -0.0004f};
constexpr float EXPLODE_TIME = 1.0f;
constexpr float BLINK_TIME = 3.0f;
}  // namespace

void BeverageBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BeverageItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    cover = modelTrans ? modelTrans->findChild("Cover") : nullptr;
    SetState(archiveData ? archiveData->state : 0);
}

void BeverageBItem::SetState(int val) {
    state = val == static_cast<int>(State::Nncover) ? State::Nncover : State::HadCover;
    VelTransform::SetObjectActive(cover, state == State::HadCover);
}

bool BeverageBItem::CanDrink() {
    return state == State::Nncover;
}

void BeverageBItem::QuicklyTouch(TouchEventData& touchEventData) {
    BeverageItem::QuicklyTouch(touchEventData);
    if (state != State::HadCover) return;
    SetState(static_cast<int>(State::Nncover));
    AudioManager::Instance().PlaySound(AudioConst::EXPLODE, 0);
    const host::Vec3 at = GetPosition() + POP_OFFSET;
    const std::string effects = PathConst::EFFECT;
    EffectManager::Instance().ShowEffect(effects + EffectConst::EXPLODE_1, at, EXPLODE_TIME);
    EffectManager::Instance().ShowEffect(effects + EffectConst::BLINK_1, at, BLINK_TIME);
}

void BeverageBItem::PackData(JsonValue& obj) {
    BeverageItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
    // The level is written as what is missing from full; a drink is full again when the place is built.
    obj.Set(AttributeName::FLOAT_PARAM_1, JsonValue(fillAmount - 1.0f));
}
