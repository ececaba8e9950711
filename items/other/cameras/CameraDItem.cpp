/*
 * Films the surroundings of the item into a texture and prints it when the shutter is tapped. Init
 * measures the lens, ResetState supplies the place's right border, and from then on FrameStep
 * refits the view after each move. CheckCamera does the fitting by shifting the lens inside the
 * item, so the item itself is never held back by the edges.
 */
#include "items/other/cameras/CameraDItem.hpp"

#include "core/constants/LayerConst.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/CreatePoint.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemButtons.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/place/camera/CameraPicture.hpp"

namespace {
constexpr float kCameraZ = -0.7f;
constexpr host::Vec3 kDropOffset{0.0f, -0.1f, 0.0f};
}  // namespace

void CameraDItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    myCameraTrans = modelTrans ? modelTrans->findChild("Camera") : nullptr;
    host::Transform* lensTrans = myCameraTrans.get();
    VelTransform::SetZ(lensTrans, kCameraZ);
    // Taken before CheckCamera first moves the lens; read later, it would already contain a shift.
    if (lensTrans) originalCameraPos = lensTrans->localPosition().xy();
    myCamera = lensTrans ? lensTrans->getComponent<host::Camera>() : nullptr;
    texture = CameraPicture::MakeTarget(*this, myCamera.get(), textureW, textureH);
    if (host::Camera* lens = myCamera.get()) {
        cameraHalfH = lens->orthographicSize();
        // The width follows the texture's shape: a half height of 1.2 gives 1.2 * 150 / 100 = 1.8.
        cameraHalfW = cameraHalfH * static_cast<float>(textureW) / static_cast<float>(textureH);
    }
    btnTakePhoto = modelTrans ? modelTrans->findChild("BtnTakePhoto") : nullptr;
    if (host::Transform* shutter = btnTakePhoto.get()) shutter->setLayer(LayerConst::CAMERA_CULL);
}

void CameraDItem::ResetState() {
    BaseItem::ResetState();
    // The border has to be set before the fit, since maxX is 0 until then.
    maxX = ItemScene().GetMapBorder();
    CheckCamera();
}

void CameraDItem::FrameStep() {
    const host::Vec3 at = GetPosition();
    if (at.x != lastPosition.x || at.y != lastPosition.y) CheckCamera();
}

// Places the view's centre in world coordinates, pushes it inside the edges, then turns it back
// into an offset from the item. With minX 0 and a half width of 1.8, a centre at x 1.0 would show
// down to -0.8, so it moves to 1.8; for an item at x 1.0 the lens then sits at local x 0.8.
void CameraDItem::CheckCamera() {
    const host::Vec3 at = GetPosition();
    lastPosition = at.xy();
    host::Vec2 centre = lastPosition + originalCameraPos;
    if (minX > centre.x - cameraHalfW) {
        centre.x = minX + cameraHalfW;
    } else if (maxX < centre.x + cameraHalfW) {
        centre.x = maxX - cameraHalfW;
    }
    if (minY > centre.y - cameraHalfH) {
        centre.y = minY + cameraHalfH;
    } else if (maxY < centre.y + cameraHalfH) {
        centre.y = maxY - cameraHalfH;
    }
    if (host::Transform* lens = myCameraTrans.get())
        lens->setLocalPosition({centre.x - at.x, centre.y - at.y, kCameraZ});
}

// The button has its own layer, so the item's other colliders do not hide it from this query.
bool CameraDItem::OnShutter(host::Vec2 point) const {
    host::Object* hit = ItemButtons::HitAt(object().world(), point, LayerConst::CAMERA_CULL);
    return hit && hit == btnTakePhoto.get();
}

void CameraDItem::TouchDown(TouchEventData& touchEventData) {
    if (!OnShutter(touchEventData.curPos)) {
        BaseItem::TouchDown(touchEventData);
        return;
    }
    // The base press is skipped on the shutter, so the drag flag and the press time are set here
    // by hand.
    isDrag = false;
    touchDownTime = static_cast<float>(object().world().time().realtimeSinceStartup);
}

void CameraDItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // The finger must still be on the shutter when the tap ends, and the item must be at rest.
    if (!OnShutter(touchEventData.curPos) || !IsStatic()) return;
    if (!CameraPicture::CanPrint(*this)) return;
    const ItemData* row = itemData();
    std::optional<CameraPicture::Bytes> pixels = CameraPicture::Read(texture.get(), *this);
    if (!pixels) return;
    const host::Vec3 at = CreatePoint::Position(*this);
    const host::Transform* modelTrans = model.get();
    const host::Vec3 modelAt = modelTrans ? modelTrans->position() : GetPosition();
    CameraPicture::Print(*this, *CreatePoint::RandomId(row), {at.xy(), modelAt + kDropOffset, false, true},
                         std::move(pixels), textureW, textureH);
}

void CameraDItem::onDestroy() {
    // Needs the lens and the item, so it comes before the base teardown.
    CameraPicture::Release(*this, myCamera.get(), texture);
    BaseItem::onDestroy();
}
