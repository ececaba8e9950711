#pragma once
// A sliding camera: it slides with the finger along x within its range (the row's scriptParams "minX,maxX")
// and a tap prints what its lens sees as a real picture.
#include <memory>

#include "host/core/handle.hpp"
#include "host/render/camera.hpp"
#include "host/render/texture.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/other/cameras/CameraSlide.hpp"

class CameraCItem : public BaseItem {
  public:
    static constexpr int TEXTURE_W = 120;
    static constexpr int TEXTURE_H = 80;

    std::shared_ptr<host::Texture> texture;
    host::Handle<host::Camera> myCamera;
    // canMove, minX, maxX and the finger's x at the last press or move.
    CameraSlide slide;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchMove(TouchEventData& touchEventData) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;

  protected:
    // The render target goes with the camera.
    void onDestroy() override;
};
