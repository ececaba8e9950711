#pragma once
// The panel shown when the town could not be saved or a place could not be opened; its confirm button
// closes it.
#include <string>

#include "views/BaseView.hpp"

class IViewController;

class MessageView final : public BaseView {
  public:
    explicit MessageView(IViewController* controller);

    IViewController* clr;
    std::string message;

    void OnLoaded() override;
    // Replaces the panel's own text (that the town could not be saved), now or once the panel has loaded.
    void SetMessage(std::string text);
    // Destroys the panel (and this view).
    void OnBtnConfirmClick();
};
