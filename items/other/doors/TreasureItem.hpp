#pragma once
// A treasure chest. Open, it can be filled: its platforms take things and its own collider gives way to
// them. It opens only through OpenStatue or from its saved state.
#include "core/anim/FrameAnimation.hpp"
#include "items/framework/BaseItem.hpp"

class TreasureItem : public BaseItem {
  public:
    enum class State : int { Close = 0, Open = 1 };

    // The lid, "Door" under the front mask, with its opening animation.
    host::Handle<host::Transform> door;
    State state = State::Close;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void PackData(JsonValue& obj) override;

    // Opens the chest, the lid swinging up once.
    void OpenStatue();

  private:
    void SetState(int val);
    FrameAnimation* DoorAnim() const;
};
