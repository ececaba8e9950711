#pragma once
// The title screen. So far it has the life cycle that every view has.
#include "views/BaseView.hpp"

class SceneController;

class MainView final : public BaseView {
  public:
    explicit MainView(SceneController* controller);

    SceneController* clr;
};
