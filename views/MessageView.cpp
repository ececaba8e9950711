/*
 * Shows a message and asks the controller to close the panel on confirm. The text is kept in
 * `message`, so SetMessage works before loading too: OnLoaded applies it once the label exists.
 */
#include "views/MessageView.hpp"

#include "core/ui/IViewController.hpp"
#include "host/ui/button.hpp"
#include "host/ui/text.hpp"

MessageView::MessageView(IViewController* controller) : BaseView("MessageView"), clr(controller) {}

void MessageView::OnLoaded() {
    // An empty message leaves the template's own text in place.
    if (!message.empty()) SetMessage(message);
    host::Transform* confirm = GetChild("BG/BtnConfirm");
    host::ui::Button* button = confirm ? confirm->getComponent<host::ui::Button>() : nullptr;
    // The panel's objects may outlive the view until the end of the frame.
    if (!button) return;
    button->addOnClick([this, alive = AliveToken()] {
        if (!alive.expired()) OnBtnConfirmClick();
    });
}

void MessageView::SetMessage(std::string text) {
    message = std::move(text);
    host::Transform* holder = GetChild("BG/Message");
    if (host::ui::Text* label = holder ? holder->getComponent<host::ui::Text>() : nullptr)
        label->setText(message);
}

void MessageView::OnBtnConfirmClick() {
    // This ends the view, so it has to stay the last step.
    clr->OCMessageView(false);
}
