#pragma once
// The state of one finger, owned by the place scene and handed by reference to the items it touches.
#include "host/core/handle.hpp"
#include "host/core/math.hpp"

class BaseItem;

class TouchEventData {
  public:
    // The item this finger pressed.
    host::Handle<BaseItem> selectItem;
    int fingerId = 0;
    // The touch began over the UI; the rest of it is ignored.
    bool isClickUI = false;
    // The touch began in the storage box's area and has not left it with an item.
    bool inSBArea = false;
    bool isClickSBBtn = false;
    // This finger drags the camera.
    bool canClrCameraMove = false;
    // World position, refreshed before every routing.
    host::Vec2 curPos;
    // Screen pixels at the press and after every camera or box step.
    host::Vec2 lastTouchPos;

    explicit TouchEventData(int fingerId) : fingerId(fingerId) {}

    // A new press: clears the selection and the flags; the positions stay.
    void Init(bool clickUI) {
        isClickUI = clickUI;
        selectItem.reset();
        inSBArea = false;
        isClickSBBtn = false;
        canClrCameraMove = false;
    }
};
