#pragma once
// A telescope that a tap extends or pushes back in one second, its pole keeping its place. Its state is
// saved.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class TelescopeBItem : public BaseItem {
  public:
    enum class State : int { Down = 0, Up = 1 };

    State state = State::Down;
    bool isPlayAnim = false;
    float animTimer = 0.0f;
    // How far it extends.
    float difY = 0.4f;
    float originalY = 0.0f;
    float originalPoleY = 0.0f;
    float curTelescopeY = 0.0f;
    float targetTelescopeY = 0.0f;
    host::Handle<host::Transform> pole;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    // The body up by val, the pole (its child) down by as much.
    void SetTelescopeY(float val);
};
