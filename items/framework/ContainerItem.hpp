#pragma once
// Openable furniture (cabinets, ovens, washing machines): a tap opens or closes it, with the front mask's
// frame animation when it has one. Closed, its platforms and everything inside cannot be touched. The
// container never moves, so its after-frame step replaces the base one.
#include "core/anim/FrameAnimation.hpp"
#include "items/framework/BaseItem.hpp"

class ContainerItem : public BaseItem {
  public:
    enum class State : int { Close = 0, Open = 1 };
    // The door animation running.
    enum class Anim : int { Static = 0, Open = 1, Close = 2 };

    // "Open" and "Close" under "Model": their box colliders give the item's shape in each state.
    host::Handle<host::Transform> open;
    host::Handle<host::Transform> close;
    // On the front mask; absent for a container without a door animation.
    host::Handle<FrameAnimation> frameAnim;
    State state = State::Close;
    Anim anim = Anim::Static;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void PlayClickSound() override;
    void ResetState() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void PackData(JsonValue& obj) override;

    // --- after the base's
    virtual void SetState(int val);
    virtual void SetOpenColl();
    virtual void SetCloseColl();

    // The row's first click sound opens, the second closes; fewer than two: silent.
    void PlayOCSound(bool isOpen);

  protected:
    // For kinds with a frame step of their own (BaseItem::Steps).
    using BaseItem::BaseItem;
};
