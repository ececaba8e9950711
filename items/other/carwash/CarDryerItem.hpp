#pragma once
// The car wash's dryer, driven by taps: the first opens its cover and lifts its dryer heads, the second
// tilts them into the blowing position with wind, the third tilts them back, lowers them and closes the
// cover. A tap while it moves changes nothing. Only its state is kept ("33").
#include <memory>
#include <vector>

#include "core/pool/SpawnHandle.hpp"
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class CarDryerItem : public BaseItem {
  public:
    // The dryer group's local y lowered and raised.
    static constexpr float DOWN_Y = -0.3f;
    static constexpr float UP_Y = 0.4f;
    // The heads' angle at rest and blowing.
    static constexpr float NORMAL_ANGLE = 0.0f;
    static constexpr float LAUNCH_ANGLE = -20.0f;
    // The cover's local x open and closed.
    static constexpr float COVER_OPEN_X = -0.42f;
    static constexpr float COVER_CLOSE_X = 0.6f;

    enum class Anim { Static = 0, Up = 1, Launch = 2, Down = 3 };
    enum class State { Down = 0, UpStatic = 1, UpLaunch = 2 };

    host::Handle<host::Transform> dryersTrans;
    // Each dryer's first child is the head that tilts.
    std::vector<host::Handle<host::Transform>> dryers;
    host::Handle<host::Transform> cover;
    Anim animState = Anim::Static;
    float curCoverX = 0.0f;
    float curY = 0.0f;
    float dryerAngle = 0.0f;
    int animStage = 0;
    State state = State::Down;
    host::Handle<host::Transform> efcTrans;
    SpawnHandle windEfc;
    // The place's brush machine: the wind blows just behind it.
    host::Handle<BaseItem> carBrsuh;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Replaces the base step: the machine never moves as an item.
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void UpdateFrontDepth() override;
    void PackData(JsonValue& obj) override;

    void SetState(int val);

  private:
    void SetCoverX(float x);
    void SetGroupY(float y);
    void SetDryersRotation(float angle);
    // One step of the running transition's current stage; true once that stage has arrived.
    bool StepCover(float target, float dt);
    bool StepGroup(float target, float dt);
    bool StepHeads(float target, float dt);
    void NextStage(int lastStage);
    void PlayWindEffect();
    void StopWindEffect();
    void PlaceWindEffect();
};
