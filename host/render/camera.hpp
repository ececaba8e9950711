#pragma once
// An orthographic camera looking along +z: smaller z is nearer. It draws into the window or a render target.
#include <cstdint>
#include <functional>
#include <memory>

#include "host/core/component.hpp"
#include "host/core/math.hpp"
#include "host/render/color.hpp"
#include "host/render/render_list.hpp"
#include "host/render/texture.hpp"

namespace host {

class DrawBatch;
class RenderDevice;
class Camera;

enum class CameraClear : std::uint8_t {
    SolidColor,  // fills the target with the background colour first
    Nothing,     // draws over what earlier cameras left (the UI camera)
};

// Handed to a camera's overlay after its scene pass: the UI draws its canvas through it.
struct OverlayContext {
    DrawBatch& batch;
    RenderDevice& device;
    const Camera& camera;
    int width;  // the target's size in pixels
    int height;
    // Positions in target pixels with the origin at the lower left and y upwards (the touch convention).
    Affine2 pixelView() const { return {1.0f, 0.0f, 0.0f, -1.0f, 0.0f, static_cast<float>(height)}; }
};
using CameraOverlay = std::function<void(OverlayContext&)>;

class Camera final : public Copyable<Camera>, public RenderList<Camera> {
  public:
    Camera() : Copyable(Calls::None) {}
    Camera(const Camera& other) = default;

    // The camera that "main" lookups find (the scene camera); the first live one so marked.
    static Camera* main();
    bool isMain() const { return main_; }
    void setMain(bool main) { main_ = main; }

    // Half the visible height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size > 0.0f ? size : orthographicSize_; }
    // Distances along +z from the camera; only what lies between the two planes is drawn.
    float nearClip() const { return near_; }
    float farClip() const { return far_; }
    void setNearClip(float distance) { near_ = distance; }
    void setFarClip(float distance) { far_ = distance; }

    // Cameras draw by ascending depth (render-target cameras before the window's).
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    // Object layers (bit n = layer n) this camera draws.
    std::uint32_t cullingMask() const { return cullingMask_; }
    void setCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    bool drawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u; }

    CameraClear clear() const { return clear_; }
    void setClear(CameraClear clear) { clear_ = clear; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color color) { background_ = color.clamped(); }

    // Null draws into the window.
    const std::shared_ptr<Texture>& targetTexture() const { return target_; }
    void setTargetTexture(std::shared_ptr<Texture> target) { target_ = std::move(target); }

    // Drawn after this camera's scene pass, whatever the scene holds (the UI canvas).
    void setOverlay(CameraOverlay overlay) { overlay_ = std::move(overlay); }
    const CameraOverlay& overlay() const { return overlay_; }

    // The target's size in pixels: the render target's, else the screen's.
    int pixelWidth() const;
    int pixelHeight() const;
    // Screen points are pixels from the target's lower-left corner; z is the distance from the camera.
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    // World units to target pixels with SDL's top-left origin (what the draw batch takes).
    Affine2 worldToPixels() const;
    // Whether a world z lies between the near and far planes.
    bool seesDepth(float worldZ) const;

  protected:
    void onCreate() override { join(this); }
    void onDestroy() override { leave(); }

  private:
    bool main_ = false;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    CameraClear clear_ = CameraClear::SolidColor;
    Color background_{0.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<Texture> target_;
    CameraOverlay overlay_;
};

}  // namespace host
