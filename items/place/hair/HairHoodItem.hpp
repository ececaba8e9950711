#pragma once
// The hood of a styling machine, over the seats that are its child items: a press lowers it over the
// first seated character, gives the new look while it rests there and raises it again; without a
// character it wobbles. HairMachineItem and HairMachineBBItem are hoods that differ in their heights, in
// how a press starts them and in the look they give.
#include <memory>

#include "host/core/handle.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemButtons.hpp"

class HairHoodItem : public BaseItem {
  public:
    enum class State : int { Static = 0, MoveDown = 1, StayDown1 = 2, StayDown2 = 3, MoveUp = 4, Error = 5 };

    State state = State::Static;
    host::Handle<host::Transform> headCover;
    // The character being styled; stays set after a run.
    host::Handle<CharacterItem> selectCharacter;
    float stateTime = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void TouchUp(TouchEventData& touchEventData) override;

  protected:
    // Local y of "HeadCover" up and down over the head.
    HairHoodItem(float upPosition, float downPosition)
        : UP_POSITION(upPosition), DOWN_POSITION(downPosition) {}

    const float UP_POSITION;
    const float DOWN_POSITION;
    // Local y of the back mask with the hood up and down.
    static constexpr float BACK_UP_POSITION = 2.6f;
    static constexpr float BACK_DOWN_POSITION = 2.14f;

    // The first character on the first occupied seat goes under the hood; none wobbles it.
    void StartRun();
    // The wobble of a press that finds nothing to do.
    void StartError();
    // The new look, given while the hood is down.
    virtual void ApplyLook(CharacterItem& character) = 0;
    void SetBtnConfirmState(bool isDown);

    host::Handle<host::Transform> confirmBtn;
    // The buttons a press can hit (none on a hood that any press starts); all released on every release.
    ItemButtons buttons;

  private:
    CharacterItem* FindSeatedCharacter() const;
    void SetHoodHeights(float t, float hoodFrom, float hoodTo, float backFrom, float backTo);
    void FinishLook();
};
