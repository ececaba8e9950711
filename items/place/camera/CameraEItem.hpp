#pragma once
// An instant camera: its screen shows a live picture of what is in front of it; buttons switch between two
// zoom levels and cycle six colour filters; the shutter flashes the screen white and prints a picture item
// that carries the camera's current picture, filtered, as pixels.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/config/Color32.hpp"
#include "host/core/handle.hpp"
#include "host/render/camera.hpp"
#include "host/render/texture.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemButtons.hpp"

class CameraEItem : public BaseItem {
  public:
    enum class AnimStage : int { Static = 0, FlashAppear = 1, FlashDisappear = 2 };
    enum class Filter : int { Null = 0, Sun = 1, Colorful = 2, Inverse = 3, BlackEdge = 4, Grey = 5 };
    enum class ViewType : int { Size1 = 0, Size2 = 1 };
    using Bytes = std::vector<std::uint8_t>;

    AnimStage animStage = AnimStage::Static;
    // Progress 0 to 1 of the flash phase.
    float animTimer = 0.0f;
    // The white sprite over the screen (layer 16: the lens does not see it).
    host::Handle<host::SpriteRenderer> flashMask;
    std::shared_ptr<host::Texture> texture;
    host::Handle<host::Camera> myCamera;
    host::Handle<host::Transform> myCameraTrans;
    // Saved as "33".
    Filter filter = Filter::Null;
    // Saved as "59".
    ViewType viewType = ViewType::Size1;
    int textureH = 136;
    int textureW = 150;
    host::Handle<host::Transform> btnTakePhoto;
    host::Handle<host::Transform> btnView1;
    host::Handle<host::Transform> btnView2;
    // One child per filter, in filter order; only the current one is shown.
    host::Handle<host::Transform> btnChangeFilter;
    // The size in pixels of the Colorful ramp, from the screen height.
    int fliterH = 0;
    int fliterW = 0;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    void CreatePhoto();
    // An index past the last filter child is the first filter.
    void SetFilter(int index);
    void SetViewType(int index);
    // The pixels (RGB24, bottom row first) through the current filter.
    Bytes GetFilterData(const Bytes& pixels, int width, int height) const;
    // One pixel of channels 0 to 1 at (x, y), y = 0 the bottom row.
    Color32 ApplyFilter(float r, float g, float b, int x, int y) const;
    // Shows or hides the button's child "Down".
    static void SetBtnState(host::Transform* button, bool isDown);

  protected:
    // The render target goes with the camera.
    void onDestroy() override;

  private:
    enum Button { TakePhoto = 0, View1 = 1, View2 = 2, ChangeFilter = 3 };

    ItemButtons buttons_;
};
