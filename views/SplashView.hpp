#pragma once
// The splash panel; nothing opens it. So far it has the life cycle that every view has.
#include "views/BaseView.hpp"

class SceneController;

class SplashView final : public BaseView {
  public:
    explicit SplashView(SceneController* controller);

    SceneController* clr;
};
