#pragma once
// A lamp switched by a tap. While it is on and powered it shows its "Light" child and adds the light value
// of its row's scriptParams to the place light through "game.open_close_lamp"; a breaker can take its power.
#include <memory>

#include "items/framework/BaseItem.hpp"

class LampItem : public BaseItem {
  public:
    enum class State : int { Close = 0, Open = 1 };

    State state = State::Close;
    // Power is not saved: a breaker switched off takes it again when the place is built.
    bool hadEletric = true;
    // The light sprite; may be missing, then the lamp only switches, sounds and saves its state.
    host::Handle<host::Transform> lightTrans;
    // Seen in the storage box at the last step: a lamp there lights no place.
    bool inStorageBox = false;

    // The base set-up, then the saved state applied, so a lit lamp announces its light as the place is built.
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // The base step; a lamp that has just gone into the storage box goes out.
    void AfterFrameStep() override;
    // Click sounds are the switch sounds, played by the tap; a press alone is silent.
    void PlayClickSound() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    // Fires the event on every call, also for an unchanged state, so the place keeps the value in step.
    void SetState(int val);
    // The power switch; an unchanged value does nothing.
    void HadEletric(bool val);

  private:
    bool IsLit() const { return state == State::Open; }
    void ShowSwitchOffEffect();
};
