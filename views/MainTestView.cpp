/*
 * Binds the menu's buttons to member functions by object name. OnLoaded pairs PLACE_BUTTONS with
 * PLACE_CLICKS by index, so both lists must keep the same order and length. The place handlers
 * pass a fixed number to OpenPlace for the controller, while the reset goes straight to the model.
 */
#include "views/MainTestView.hpp"

#include "core/model/SceneModel.hpp"
#include "core/ui/IViewController.hpp"
#include "host/ui/button.hpp"

namespace {

constexpr void (MainTestView::*PLACE_CLICKS[])() = {
    &MainTestView::OnBtnAClick, &MainTestView::OnBtnBClick, &MainTestView::OnBtnCClick,
    &MainTestView::OnBtnDClick, &MainTestView::OnBtnEClick, &MainTestView::OnBtnFClick,
};

}  // namespace

MainTestView::MainTestView(IViewController* controller) : BaseView("MainTestView"), clr(controller) {}

void MainTestView::OnLoaded() {
    const auto bind = [this](const char* name, void (MainTestView::*click)()) {
        host::Transform* obj = GetChild(name);
        host::ui::Button* button = obj ? obj->getComponent<host::ui::Button>() : nullptr;
        // A button missing from the template is passed over and the others are still bound.
        if (!button) return;
        button->addOnClick([this, alive = AliveToken(), click] {
            if (!alive.expired()) (this->*click)();
        });
    };
    for (int i = 0; i < 6; ++i) bind(PLACE_BUTTONS[i], PLACE_CLICKS[i]);
    bind("BtnReset", &MainTestView::OnBtnResetClick);
}

void MainTestView::OpenPlace(int placeId) {
    // The number becomes the enum's value unchecked, so callers must pass the value of a real
    // scene.
    if (clr) clr->ChangeScene(static_cast<SceneType>(placeId));
}

void MainTestView::OnBtnAClick() {
    OpenPlace(1);
}
void MainTestView::OnBtnBClick() {
    OpenPlace(2);
}
void MainTestView::OnBtnCClick() {
    OpenPlace(3);
}
void MainTestView::OnBtnDClick() {
    OpenPlace(4);
}
void MainTestView::OnBtnEClick() {
    OpenPlace(5);
}
void MainTestView::OnBtnFClick() {
    OpenPlace(6);
}
void MainTestView::OnBtnResetClick() {
    SceneModel::Instance().ResetArchiveData();
}
