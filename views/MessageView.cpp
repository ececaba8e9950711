#include "views/MessageView.hpp"

#include "core/ui/IViewController.hpp"
#include "host/ui/button.hpp"

MessageView::MessageView(IViewController* controller) : BaseView("MessageView"), clr(controller) {}

void MessageView::OnLoaded() {
    host::Transform* confirm = GetChild("BG/BtnConfirm");
    host::ui::Button* button = confirm ? confirm->getComponent<host::ui::Button>() : nullptr;
    // The panel's objects may outlive the view until the end of the frame.
    if (!button) return;
    button->addOnClick([this, alive = AliveToken()] {
        if (!alive.expired()) OnBtnConfirmClick();
    });
}

void MessageView::OnBtnConfirmClick() {
    clr->OCMessageView(false);
}
