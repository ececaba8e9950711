#pragma once
// The operating room's overhead screen: it slides down when a patient is laid on the bed and shows the menu
// of eight mini-games, one panel at a time, and slides up out of the way when the patient leaves or "BtnUp"
// is pressed. The finger on the screen is passed on to the panel shown. Nothing of it is saved.
#include <array>
#include <vector>

#include "host/core/handle.hpp"
#include "host/physics/physics_hit.hpp"
#include "items/framework/BaseItem.hpp"

namespace Operation {
class OperationComponent;
}

class OperationDisplayerItem : public BaseItem {
  public:
    enum class State : int { Closing = 0, Running = 1 };
    enum class Type : int {
        None = 0,
        Main = 1,
        Game1 = 2,
        Game2 = 3,
        Game3 = 4,
        Game4 = 5,
        Game5 = 6,
        Game6 = 7,
        Game7 = 8,
        Game8 = 9,
    };
    static constexpr int PANEL_COUNT = 9;

    static constexpr float SPEED = 5.0f;
    // The model's local y down and usable, and pulled up out of the way.
    static constexpr float MIN_Y = 4.8f;
    static constexpr float MAX_Y = 14.3f;

    State state = State::Closing;
    Type type = Type::None;
    // The slide; both 0 until the screen first opens or closes, so it starts at its model's height.
    float curVal = 0.0f;
    float targetVal = 0.0f;
    host::Handle<host::Transform> selectObj;
    host::Handle<Operation::OperationComponent> selectScript;
    // The panel templates "Main", "Game1" ... "Game8" under the model, by type less one.
    std::array<host::Handle<host::Transform>, PANEL_COUNT> panels;
    host::Handle<host::Transform> btnUp;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchMove(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;

    // Down at once (a patient restored on the bed), showing the menu.
    void SetRunningState();
    // Slides down from where it is, showing the menu at once.
    void OpenDisplayer();
    // Slides up from where it is, its panel gone at once.
    void CloseDisplayer();
    // Shows the panel of that type anew; asking for the panel shown changes nothing. A panel that cannot be
    // built (no template, or a game this screen does not have) is logged and the panel shown stays.
    void ChangeType(Type val);

  private:
    host::Transform* CreateNewObject(const host::Transform& demo);
    void SetState(int val);
    void ResetSelectObject();

    std::vector<host::PhysicsHit> hits_;
};
