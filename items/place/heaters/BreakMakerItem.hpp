#pragma once
// A bread maker: a burnable item put in starts 3 s of toasting at 2.5 times the heat, after which the
// bread pops up. Each item put in starts the 3 s again; taking a burnable item out stops the toasting.
#include <memory>

#include "core/pool/SpawnHandle.hpp"
#include "items/framework/BaseItem.hpp"

class BreakMakerItem : public BaseItem {
  public:
    enum class BreakState : int { Static = 0, Completed = 1 };
    enum class Anim : int { Static = 0, Up = 1 };

    static constexpr float TOAST_TIME = 3.0f;
    static constexpr float TOAST_HEAT = 2.5f;

    // The height the bread pops up to.
    float UP_POSITION = 0.3f;
    BreakState breakState = BreakState::Static;
    Anim anim = Anim::Static;
    // The toasting time, then the pop-up's progress.
    float animTimer = 0.0f;
    SpawnHandle smokeEfc;
    bool isBurn = false;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void PackData(JsonValue& obj) override;

    // Starts or stops the smoke; an unchanged value does nothing.
    void IsBurn(bool val);
};
