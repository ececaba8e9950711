#pragma once
// The orthographic scene camera: its fixed view size and depth, the horizontal travel of a place, the far
// plane that hides the place behind full-screen views, and the event that tells where in its travel it
// stands.
#include "core/events/Singleton.hpp"
#include "host/core/handle.hpp"
#include "host/core/math.hpp"
#include "host/core/object.hpp"
#include "host/render/camera.hpp"

class CameraManager : public Singleton<CameraManager> {
  public:
    static constexpr float CAMERA_Z = -6.0f;
    static constexpr float CAMERA_FAR = 15.0f;
    // Half the visible height in world units.
    static constexpr float CAMERA_SIZE = 5.12f;

    host::Handle<host::Camera> camera;
    host::Handle<host::Transform> cameraTrans;
    // The largest camera x; 0 until a place sets its border.
    float maxX = 0.0f;
    // Half the visible width in world units.
    float wSize = 0.0f;
    // World units per screen pixel.
    float pixelWSize = 0.0f;
    float whScale = 0.0f;

    // Takes the main camera and the screen size of this moment.
    CameraManager();
    // No travel; the current main camera and screen size are taken anew.
    void ClearLaunchState() override;

    // The right edge of the view stops at `border`.
    void SetBorder(float border);
    // The lower-left corner of the view at world (0, 0).
    void ResetPosition();
    // `x` held inside [wSize, maxX].
    float CalculateX(float x) const;
    void SetPositionX(float x);
    void SetPositionY(float y);
    host::Vec3 GetPosition() const;
    bool InCamera(host::Vec3 pos, float errVal) const;
    // A value of 0 or less restores CAMERA_FAR.
    void SetCameraFar(float val);
    // Where the camera stands in its travel, 0 at the left end and 1 at the right; 0 without travel.
    float TravelFraction() const;

  private:
    void TakeMainCamera();
    void SetPosition(float x, float y);
};
