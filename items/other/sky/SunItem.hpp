#pragma once
// The sky's sun-and-moon disc: a tap turns it over in 4 s, from the sun to the moon or back, and while it
// turns it reports the daylight share on the bus, which the place turns into its light and its night sky.
// It drifts across its layer as the camera scrolls through the place.
#include <memory>

#include "core/events/BaseEvent.hpp"
#include "core/events/EventObjectHandler.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/PlaceItemSeams.hpp"

class SunItem : public BaseItem, public ISunItem {
  public:
    enum class State : int { Sun = 0, Moon = 1 };
    enum class AnimState : int { Static = 0, Changing = 1 };

    State state = State::Sun;
    AnimState animState = AnimState::Static;
    host::Handle<host::Transform> sun;
    host::Handle<host::Transform> moon;
    bool isBrighten = false;
    float percent = 0.0f;
    float startAngle = 0.0f;
    float curAngle = 0.0f;
    float targetAngle = 0.0f;
    float moveTime = 0.0f;
    // Its local x at the left end of the camera's range, and how far it travels to the right end.
    float startX = 3.0f;
    float width = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Replaces the base step: the disc only turns.
    void AfterFrameStep() override;
    // A release on the sun turns it.
    void TouchUpOnSameItem(TouchEventData& touchEventData) override;
    // Starts a turn unless one runs.
    void TriggerTouchUpEvent() override;
    void PackData(JsonValue& obj) override;

    bool IsMoon() const override { return state == State::Moon; }

    void OnCameraPositionChange(const BaseEvent& evt);
    // The place's width: the sun travels it less its margins at both ends.
    void InitWidth(float layerWidth) override;
    void UpdatePosition(float val);
    void PlayChangeAnim();

  protected:
    // Leaves the camera's event.
    void onDestroy() override;

  private:
    EventObjectHandler CameraHandler();
    void ShowBodies(bool showSun, bool showMoon);
};
