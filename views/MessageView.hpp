#pragma once
// The panel shown when the town could not be saved; its confirm button closes it.
#include "views/BaseView.hpp"

class IViewController;

class MessageView final : public BaseView {
  public:
    explicit MessageView(IViewController* controller);

    IViewController* clr;

    void OnLoaded() override;
    // Destroys the panel (and this view).
    void OnBtnConfirmClick();
};
