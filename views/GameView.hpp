#pragma once
// Over a place: the back button to the town map and the mask that keeps fingers off the screen's buttons.
#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/ui/pointer_event.hpp"
#include "views/BaseView.hpp"

class ButtonObject;
class IViewController;

class GameView final : public BaseView {
  public:
    // The back button's rest and pressed scales.
    static constexpr float MIN_SCALE = 1.0f;
    static constexpr float MAX_SCALE = 1.25f;

    explicit GameView(IViewController* controller);

    IViewController* clr;
    host::Handle<host::Object> btnBack;
    host::Handle<ButtonObject> btnBackObj;
    host::Handle<host::Object> mask;

    void OnLoaded() override;
    void SetMaskActive(bool val);
    void OnBtnBackDown(host::ui::PointerEventData& data);
    void OnBtnBackExit(host::ui::PointerEventData& data);
    void OnBtnBackUp(host::ui::PointerEventData& data);
    // Leaves the place for the town map.
    void OnBtnBackClick(host::ui::PointerEventData& data);
};
