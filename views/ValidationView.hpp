#pragma once
// The parental gate. So far it has the life cycle that every view has and the type the controller gives it
// before it opens.
#include "views/BaseView.hpp"

class SceneController;

class ValidationView final : public BaseView {
  public:
    explicit ValidationView(SceneController* controller);

    SceneController* clr;
    // What the gate guards (3: the promoted-apps list).
    int validationType = 0;
};
