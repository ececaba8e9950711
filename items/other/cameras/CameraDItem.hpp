#pragma once
// A roaming camera: its lens follows the item but never shows beyond the place's left, right, bottom (0) and
// top (10.24) edges; a tap on its shutter, while it stands still, prints what the lens sees.
#include <memory>

#include "host/core/handle.hpp"
#include "host/render/camera.hpp"
#include "host/render/texture.hpp"
#include "items/framework/BaseItem.hpp"

class CameraDItem : public BaseItem {
  public:
    CameraDItem() : BaseItem(Steps::FrameAndAfterFrame) {}

    std::shared_ptr<host::Texture> texture;
    host::Handle<host::Camera> myCamera;
    host::Handle<host::Transform> myCameraTrans;
    float minX = 0.0f;
    // The place's right border, once the place is loaded.
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 10.24f;
    float cameraHalfH = 0.0f;
    float cameraHalfW = 0.0f;
    // The lens's local position as the model was made.
    host::Vec2 originalCameraPos;
    int textureH = 100;
    int textureW = 150;
    // The item's world position when the view was last fitted.
    host::Vec2 lastPosition;
    // On layer 16.
    host::Handle<host::Transform> btnTakePhoto;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    // A press on the shutter neither drags nor sounds: it only counts towards a quick tap.
    void TouchDown(TouchEventData& touchEventData) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    // Fits the view whenever the item has moved.
    void FrameStep() override;

    void CheckCamera();

  protected:
    // The render target goes with the camera.
    void onDestroy() override;

  private:
    bool OnShutter(host::Vec2 point) const;
};
