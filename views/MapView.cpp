/*
 * Puts the town map together in OnLoaded, where later steps rely on handles that earlier ones
 * stored. The scroll view comes first, then the area below it that holds the buildings,
 * decorations and lamps; without that area all three are left out. A building's click is turned
 * into a place by its button's name and passed to the controller. The scroll position lives in the
 * model between openings: OpenScrollView reads it and Destroy writes it back.
 */
#include "views/MapView.hpp"

#include <string>
#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/model/SceneModel.hpp"
#include "core/save/SaveManager.hpp"
#include "core/ui/IViewController.hpp"
#include "core/ui/UIEventSystem.hpp"
#include "core/widgets/ButtonObject.hpp"
#include "host/device.hpp"
#include "host/log.hpp"
#include "views/map/MapViewCarManager.hpp"
#include "views/map/MapViewCat.hpp"
#include "views/map/MapViewCharacter.hpp"
#include "views/map/MapViewClound.hpp"

namespace {

using host::ui::PointerEventKind;

// The pressed scale of a building: a small squash.
constexpr float PLACE_PRESS_X = 1.01f;
constexpr float PLACE_PRESS_Y = 0.95f;
constexpr float BACK_PRESS_SCALE = 1.25f;

// Decorations by the name of the object they drive, tested in this order.
struct Decoration {
    // Compared with the start of the name, so "Cars" takes "Cars2" but not "Car".
    const char* prefix;
    void (*attach)(host::Object&);
};
// Wraps the component template in a plain function, so that the table can hold its address.
template <class T>
void Attach(host::Object& obj) {
    obj.addComponent<T>();
}
constexpr Decoration DECORATIONS[] = {
    {"Character", &Attach<MapViewCharacter>},
    {"Cars", &Attach<MapViewCarManager>},
    {"Cat", &Attach<MapViewCat>},
    {"Clound", &Attach<MapViewClound>},
};

// A press plays the button sound and grows the button; the release or leaving it shrinks it back.
void BindPressFeedback(UIEventSystem& events, ButtonObject* anim) {
    // The listeners keep a handle instead of the pointer, so a press that arrives after the
    // component is gone finds null and only plays the sound.
    const host::Handle<ButtonObject> press(anim);
    events.AddEventListener(PointerEventKind::Down, [press](host::ui::PointerEventData&) {
        AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
        if (ButtonObject* feedback = press.get()) feedback->ZoomIn();
    });
    // Serves both leaving and release, because a finger may slide off the button before it lifts,
    // and the button must shrink in either case.
    const auto release = [press](host::ui::PointerEventData&) {
        if (ButtonObject* feedback = press.get()) feedback->ZoomOut();
    };
    events.AddEventListener(PointerEventKind::Exit, release);
    events.AddEventListener(PointerEventKind::Up, release);
}

}  // namespace

MapView::MapView(IViewController* controller) : TownMapView("MapView", controller) {}

std::optional<SceneType> MapView::PlaceOf(std::string_view buttonName) {
    for (const PlaceButton& button : PLACE_BUTTONS) {
        if (buttonName == button.name) return button.place;
    }
    return std::nullopt;
}

void MapView::OnLoaded() {
    // Must run before the buttons are set up: AddButtonScript copies scrollRect into its drag
    // listeners, and a copy taken earlier would stay empty.
    OpenScrollView();
    scrollArea = GetChild("ScrollView/Area");
    if (host::Transform* area = scrollArea.get()) {
        for (const PlaceButton& button : PLACE_BUTTONS) {
            host::Transform* image = area->find(std::string(button.name) + "/Image");
            if (image) {
                AddButtonScript(image);
            } else {
                // The gap is logged and the other buildings are still set up.
                host::logWarning(std::string("MapView: no place button \"") + button.name + "/Image\"");
            }
        }
    }
    AttachDecorations();
    BindResetButton();
    BindLamps();
    BindBackButton();
    host::Transform* maskTrans = GetChild("Mask");
    mask = maskTrans ? maskTrans->getComponent<host::ui::Image>() : nullptr;
    host::Transform* skyTrans = GetChild("Sky");
    sky = skyTrans ? skyTrans->getComponent<host::ui::Image>() : nullptr;
    IsSunVisibled(IsDayHour(host::device::localTime().hour));
    ComputeScrollBounds();
    AudioManager::Instance().PlayMusic(AudioConst::MAIN_SCENE);
}

void MapView::OpenScrollView() {
    host::Transform* view = GetChild("ScrollView");
    host::ui::ScrollRect* scroll = view ? view->getComponent<host::ui::ScrollRect>() : nullptr;
    scrollRect = scroll;
    if (!scroll) return;
    const float saved = SceneModel::Instance().mapViewScrollX;
    // The unset mark means that no position has been kept yet, so the map opens at the default
    // one.
    scroll->setHorizontalNormalizedPosition(saved == SceneModel::UNSET_SCROLL_X ? DEFAULT_SCROLL_X : saved);
    scroll->addOnValueChanged([this, alive = AliveToken()](host::Vec2 val) {
        if (!alive.expired()) OnScrollRectValueChange(val);
    });
}

void MapView::AttachDecorations() {
    host::Transform* area = scrollArea.get();
    if (!area) return;
    std::vector<host::Object*> objects;
    // The whole tree is listed before anything is attached, so objects that a decoration might add
    // do not enter this walk.
    area->collectTree(objects, false);
    for (host::Object* obj : objects) {
        for (const Decoration& decoration : DECORATIONS) {
            if (std::string_view(obj->name()).starts_with(decoration.prefix)) {
                decoration.attach(*obj);
                // The first matching prefix wins, so an object gets one decoration at most.
                break;
            }
        }
    }
}

void MapView::AddButtonScript(host::Object* btnObj) {
    // The image receives the pointer events, but the press feedback sits on its parent, so the
    // whole button is scaled and not just the picture.
    host::Object* button = btnObj ? btnObj->parent() : nullptr;
    if (!button) return;
    auto* anim = button->addComponent<ButtonObject>();
    anim->InitParams(PLACE_PRESS_X, PLACE_PRESS_Y, 1.0f, 1.0f);
    btns.emplace_back(anim);

    UIEventSystem* events = UIEventSystem::Get(btnObj);
    // A drag that starts on a building scrolls the town.
    const host::Handle<host::ui::ScrollRect> scroll = scrollRect;
    // The drag listeners hold only the scroll view's handle and do not touch this view, so they
    // need no alive token.
    events->AddEventListener(PointerEventKind::BeginDrag, [scroll](host::ui::PointerEventData& data) {
        if (host::ui::ScrollRect* target = scroll.get()) target->beginDrag(data);
    });
    events->AddEventListener(PointerEventKind::Drag, [scroll](host::ui::PointerEventData& data) {
        if (host::ui::ScrollRect* target = scroll.get()) target->drag(data);
    });
    events->AddEventListener(PointerEventKind::EndDrag, [scroll](host::ui::PointerEventData& data) {
        if (host::ui::ScrollRect* target = scroll.get()) target->endDrag(data);
    });
    BindPressFeedback(*events, anim);
    // The image is kept by handle too: once it is gone, OnPlaceButtonClick receives null and does
    // nothing.
    events->AddEventListener(PointerEventKind::Click, [this, alive = AliveToken(), image = btnObj->handle()](
                                                          host::ui::PointerEventData&) {
        if (!alive.expired()) OnPlaceButtonClick(image.get());
    });
}

void MapView::OnPlaceButtonClick(const host::Object* btnObj) {
    const host::Object* button = btnObj ? btnObj->parent() : nullptr;
    if (!button || !clr) return;
    // The name comes from the parent, as the clicked object is the "Image" child. "BtnSceneA"
    // gives SCENE_3, and a name outside the table opens nothing.
    if (std::optional<SceneType> place = PlaceOf(button->name())) clr->ChangeScene(*place);
}

void MapView::BindLamps() {
    host::Transform* area = scrollArea.get();
    if (!area) return;
    host::Object* lamps = area->findChild("Light");
    light = lamps;
    // Brings back the lamp state kept in the save before any switch is pressed.
    if (lamps) lamps->setActive(SaveManager::Instance().IsMapViewLampOpen());
    // The switches share one handler, so any of them works the same lamps; one missing from the
    // town is passed over.
    for (const char* name : LIGHT_SWITCHES) {
        if (host::Object* lampSwitch = area->findChild(name)) {
            UIEventSystem::Get(lampSwitch)
                ->AddEventListener(PointerEventKind::Click, PointerListener(&MapView::OnBtnLightClick));
        }
    }
}

void MapView::BindBackButton() {
    host::Transform* back = GetChild("BtnBack");
    if (!back) return;
    auto* anim = back->addComponent<ButtonObject>();
    anim->InitParams(BACK_PRESS_SCALE, BACK_PRESS_SCALE, 1.0f, 1.0f);
    UIEventSystem* events = UIEventSystem::Get(back);
    BindPressFeedback(*events, anim);
    events->AddEventListener(PointerEventKind::Click,
                             [this, alive = AliveToken()](host::ui::PointerEventData&) {
                                 // The token is tested before `clr`, because reading `clr` already
                                 // goes through the captured view.
                                 if (!alive.expired() && clr) clr->ChangeScene(SceneType::MAIN_VIEW);
                             });
}

void MapView::ClearAllPlaces() {
    // Without a controller the model is reset directly, so the request is not lost.
    if (clr) {
        clr->ClearArchive();
    } else {
        SceneModel::Instance().ResetArchiveData();
    }
}

void MapView::Destroy() {
    // Read before the view's objects go; they stay readable until the end of the frame either way.
    const host::ui::ScrollRect* scroll = scrollRect.get();
    const std::optional<float> position =
        scroll ? std::optional<float>(scroll->horizontalNormalizedPosition()) : std::nullopt;
    TownMapView::Destroy();
    // Without a scroll view there is no position to keep, and the one from an earlier opening
    // stays in the model.
    if (position) SceneModel::Instance().mapViewScrollX = *position;
}
