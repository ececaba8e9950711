#pragma once
// The splash panel, which nothing opens: a ladybird ("Icon") crosses the screen in 5.5 s from beyond
// "LeftPoint" to beyond "RightPoint", dropping the four dots of "Points" at the 3rd to 6th of nine equal
// steps with a sound each; at the far side, or at a tap on "CloseMask", the controller goes on to the title.
#include <vector>

#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/core/routine.hpp"
#include "host/ui/pointer_event.hpp"
#include "views/BaseView.hpp"

class IViewController;

class SplashView final : public BaseView {
  public:
    static constexpr int STEP_NUM = 9;
    // The steps at which a dot drops, both included.
    static constexpr int FIRST_POINT_STEP = 2;
    static constexpr int LAST_POINT_STEP = 5;
    // Seconds of the crossing.
    static constexpr float CROSSING_TIME = 5.5f;
    // How far beyond each point the path starts and ends, in UI units (5 scene units).
    static constexpr float PATH_MARGIN = 750.0f;

    explicit SplashView(IViewController* controller);

    IViewController* clr;
    host::Handle<host::Transform> icon;
    float iconY = 0.0f;
    float startX = 0.0f;
    float endX = 0.0f;
    float curX = 0.0f;
    float step = 0.0f;
    float moveSpeed = 0.0f;
    int curStepIndex = 0;
    int curPointIndex = 0;
    std::vector<host::Handle<host::Transform>> points;
    host::Handle<host::Transform> closeMask;

    void OnLoaded() override;
    host::Routine MainLoop();
    void OnCloseMaskDown(host::ui::PointerEventData& evt);

  private:
    void MoveIcon();
    void DropPoint(float x);
    void Close();
};
