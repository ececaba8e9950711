#pragma once
// The town map. So far it has the life cycle that every view has.
#include "views/BaseView.hpp"

class SceneController;

class MapView final : public BaseView {
  public:
    explicit MapView(SceneController* controller);

    SceneController* clr;
};
