#pragma once
// A video camera: it shows its live picture on its own screen and on its display item (the row's
// scriptParams "displayerId,minX,maxX", along which it slides with the finger); a tap switches both on or
// off. Saves its state ("33") and its x ("62").
#include <memory>
#include <string>

#include "host/core/handle.hpp"
#include "host/render/camera.hpp"
#include "host/render/texture.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/other/cameras/CameraSlide.hpp"

class VidiconDisplayerItem;

class VidiconItem : public BaseItem {
  public:
    enum class State : int { Open = 0, Close = 1 };
    static constexpr int TEXTURE_W = 520;
    static constexpr int TEXTURE_H = 270;

    State state = State::Open;
    std::shared_ptr<host::Texture> texture;
    host::Handle<host::Camera> myCamera;
    // Found on first need.
    host::Handle<VidiconDisplayerItem> displayer;
    // Its own screen.
    host::Handle<host::Transform> plane;
    // canMove, minX, maxX and the finger's x at the last press or move.
    CameraSlide slide;
    std::string displayerId;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Takes its saved x back into its range (the nearer end for one saved outside it), then shows its
    // picture on the display in its state.
    void ResetState() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchMove(TouchEventData& touchEventData) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void UpdateFrontDepth() override;
    void PackData(JsonValue& obj) override;

    void UpdateCameraZ();
    VidiconDisplayerItem* GetDisplayer();
    void SetState(State val);

  protected:
    // The render target goes with the camera.
    void onDestroy() override;
};
