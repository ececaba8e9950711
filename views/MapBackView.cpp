/*
 * Sets up a town map whose place buttons are direct children of the view. OnLoaded looks them up
 * by name and AddButtonScript derives the place from the name's index in PLACE_BUTTONS, so the
 * order of that list decides what a button opens. Clicks go to the controller, while clearing the
 * places goes to the model.
 */
#include "views/MapBackView.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/model/SceneModel.hpp"
#include "core/ui/IViewController.hpp"
#include "core/ui/UIEventSystem.hpp"

MapBackView::MapBackView(IViewController* controller) : TownMapView("MapView", controller) {}

void MapBackView::OnLoaded() {
    for (const char* name : PLACE_BUTTONS) {
        if (host::Transform* button = GetChild(name)) AddButtonScript(button);
    }
    BindResetButton();
    // The white flash of a completed reset needs its image.
    host::Transform* maskTrans = GetChild("Mask");
    mask = maskTrans ? maskTrans->getComponent<host::ui::Image>() : nullptr;
    ComputeScrollBounds();
    AudioManager::Instance().PlayMusic(AudioConst::MAIN_SCENE);
}

void MapBackView::AddButtonScript(host::Object* btnObj) {
    if (!btnObj) return;
    // As a string_view the name is compared by its text; two plain char pointers would be compared
    // by address.
    const std::string_view name = btnObj->name();
    const auto* found = std::find(std::begin(PLACE_BUTTONS), std::end(PLACE_BUTTONS), name);
    // An object of another name gets no listener. BtnC, at index 2, gives the value two above
    // SCENE_1.
    if (found == std::end(PLACE_BUTTONS)) return;
    // BtnA opens the first place, BtnF the sixth.
    const auto place =
        static_cast<SceneType>(static_cast<int>(SceneType::SCENE_1) + (found - std::begin(PLACE_BUTTONS)));
    UIEventSystem::Get(btnObj)->AddEventListener(
        host::ui::PointerEventKind::Click, [this, alive = AliveToken(), place](host::ui::PointerEventData&) {
            if (alive.expired()) return;
            AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
            if (clr) clr->ChangeScene(place);
        });
}

void MapBackView::ClearAllPlaces() {
    SceneModel::Instance().ResetArchiveData();
}
