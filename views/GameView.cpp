/*
 * Runs the game screen's back button and its mask. Once the template is made, OnLoaded finds both
 * and binds the button's pointer events: press and release drive the zoom, and a click asks the
 * controller for the map scene.
 */
#include "views/GameView.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/ui/IViewController.hpp"
#include "core/ui/UIEventSystem.hpp"
#include "core/widgets/ButtonObject.hpp"

GameView::GameView(IViewController* controller) : BaseView("GameView"), clr(controller) {}

void GameView::OnLoaded() {
    btnBack = GetChild("BtnBack");
    // GetChild gives null for a missing child, in which case the view works without a back button.
    if (host::Object* button = btnBack.get()) {
        ButtonObject* feedback = button->addComponent<ButtonObject>();
        feedback->InitParams(MAX_SCALE, MAX_SCALE, MIN_SCALE, MIN_SCALE);
        btnBackObj = feedback;
        UIEventSystem* events = UIEventSystem::Get(button);
        using Kind = host::ui::PointerEventKind;
        events->AddEventListener(Kind::Down, PointerListener(&GameView::OnBtnBackDown));
        events->AddEventListener(Kind::Exit, PointerListener(&GameView::OnBtnBackExit));
        events->AddEventListener(Kind::Up, PointerListener(&GameView::OnBtnBackUp));
        events->AddEventListener(Kind::Click, PointerListener(&GameView::OnBtnBackClick));
    }
    mask = GetChild("Mask");
}

void GameView::SetMaskActive(bool val) {
    // Does nothing before the template is loaded, so a value set that early is not remembered.
    if (host::Object* maskObject = mask.get()) maskObject->setActive(val);
}

void GameView::OnBtnBackDown(host::ui::PointerEventData& data) {
    if (ButtonObject* feedback = btnBackObj.get()) feedback->ZoomIn();
    AudioManager::Instance().PlaySound("sound_btn_1", 0);
}

// Leaving the button while it is pressed restores its size too, without waiting for the release.
void GameView::OnBtnBackExit(host::ui::PointerEventData& data) {
    if (ButtonObject* feedback = btnBackObj.get()) feedback->ZoomOut();
}

void GameView::OnBtnBackUp(host::ui::PointerEventData& data) {
    if (ButtonObject* feedback = btnBackObj.get()) feedback->ZoomOut();
}

void GameView::OnBtnBackClick(host::ui::PointerEventData& data) {
    // clr is the plain pointer given to the constructor, so the controller must still exist when a
    // click arrives.
    clr->ChangeScene(SceneType::MAP_VIEW);
}
