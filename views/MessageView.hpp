#pragma once
// The panel shown when the town could not be saved; its confirm button closes it.
#include "views/BaseView.hpp"

class SceneController;

class MessageView final : public BaseView {
  public:
    explicit MessageView(SceneController* controller);

    SceneController* clr;

    void OnLoaded() override;
    // Destroys the panel (and this view).
    void OnBtnConfirmClick();
};
