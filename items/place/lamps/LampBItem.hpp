#pragma once
// A lamp with an animated light: taps go off, on with a still light, on with the light animation
// running, and off again. While lit it adds its row's light value to the place as the plain lamp does.
#include <memory>

#include "items/framework/BaseItem.hpp"

class FrameAnimation;

class LampBItem : public BaseItem {
  public:
    enum class State : int { Close = 0, Open = 1, PlayAnim = 2 };

    State state = State::Close;
    // Power is not saved; no breaker reaches this kind.
    bool hadEletric = true;
    // "Light" with its frame animation; the model must have them.
    host::Handle<host::Transform> lightTrans;
    host::Handle<FrameAnimation> lightAnim;
    // Seen in the storage box at the last step: a lamp there lights no place.
    bool inStorageBox = false;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // The base step; a lamp that has just gone into the storage box goes out.
    void AfterFrameStep() override;
    // Click sounds are the switch sounds, played by the tap.
    void PlayClickSound() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    // Fires the event on every call, also for an unchanged state.
    void SetState(int val);
    void HadEletric(bool val);

  private:
    bool IsLit() const { return state != State::Close; }
    // Still on its first frame when just on, looping otherwise.
    void InitAnimState();
};
