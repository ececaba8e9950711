/*
 * Films the place through its own lens into a small texture, and a quick tap prints a copy of that
 * texture. Init ties lens and texture together and reads the range that the touch handlers slide
 * within; onDestroy releases the texture again.
 */
#include "items/other/cameras/CameraCItem.hpp"

#include "core/camera/CameraManager.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/CreatePoint.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/place/camera/CameraPicture.hpp"

namespace {
constexpr host::Vec3 kDropOffset{0.0f, -1.9f, 0.0f};
}  // namespace

void CameraCItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    host::Transform* lensTrans = modelTrans ? modelTrans->findChild("Camera") : nullptr;
    myCamera = lensTrans ? lensTrans->getComponent<host::Camera>() : nullptr;
    // Just behind the place's camera, so it films the place as the player sees it.
    if (host::Transform* sceneCamera = CameraManager::Instance().cameraTrans.get())
        VelTransform::SetZ(lensTrans, sceneCamera->position().z - 1.0f);
    texture = CameraPicture::MakeTarget(*this, myCamera.get(), TEXTURE_W, TEXTURE_H);
    const ItemData* row = itemData();
    // Leaving here keeps the slide's canMove false, so a camera without scriptParams does not
    // slide.
    if (!row || row->scriptParams.empty()) return;
    const std::string_view params = row->scriptParams;
    const std::size_t comma = params.find(',');
    // Splits at the first comma: "-2,3" gives a minimum of -2 and a maximum of 3.
    slide.Init(params.substr(0, comma), comma == std::string_view::npos ? "" : params.substr(comma + 1));
}

void CameraCItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    slide.Press(touchEventData.curPos.x);
}

void CameraCItem::TouchMove(TouchEventData& touchEventData) {
    BaseItem::TouchMove(touchEventData);
    // Runs after the base step and adds the finger's travel to whatever x that step left.
    slide.Move(*this, touchEventData.curPos.x);
}

void CameraCItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (!CameraPicture::CanPrint(*this)) return;
    const ItemData* row = itemData();
    std::optional<CameraPicture::Bytes> pixels = CameraPicture::Read(texture.get(), *this);
    // Without pixels there is no picture to show, so nothing is printed.
    if (!pixels) return;
    const host::Vec3 at = CreatePoint::Position(*this);
    CameraPicture::Print(*this, *CreatePoint::RandomId(row), {at.xy(), at + kDropOffset, false, true},
                         std::move(pixels), TEXTURE_W, TEXTURE_H);
}

void CameraCItem::onDestroy() {
    // Released before the base teardown, while the item and its lens can still be handed over.
    CameraPicture::Release(*this, myCamera.get(), texture);
    BaseItem::onDestroy();
}
