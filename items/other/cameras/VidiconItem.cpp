/*
 * Films into a texture that a separate display item shows, found by the id in scriptParams. Init
 * prepares lens, texture, saved state and slide range; ResetState then hands the texture to the
 * display and switches both on or off together. A quick tap toggles that state, and PackData saves
 * it with the x position.
 */
#include "items/other/cameras/VidiconItem.hpp"

#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ScriptParams.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/other/cameras/VidiconDisplayerItem.hpp"
#include "items/place/camera/CameraPicture.hpp"

namespace {
// Depth sorting moves the item; the lens stays here.
constexpr float kCameraZ = -0.8f;
}  // namespace

void VidiconItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    host::Transform* lensTrans = modelTrans ? modelTrans->findChild("Camera") : nullptr;
    myCamera = lensTrans ? lensTrans->getComponent<host::Camera>() : nullptr;
    UpdateCameraZ();
    plane = modelTrans ? modelTrans->findChild("Plane") : nullptr;
    texture = CameraPicture::MakeTarget(*this, myCamera.get(), TEXTURE_W, TEXTURE_H);
    // Only a saved 1 means closed; any other value opens the camera.
    if (archiveData) state = archiveData->state == 1 ? State::Close : State::Open;
    const ItemData* row = itemData();
    if (!row || row->scriptParams.empty()) return;
    std::vector<std::string_view> parts;
    ScriptParams::ForEachPart(std::string_view(row->scriptParams),
                              [&](std::string_view part) { parts.push_back(part); });
    // "tv,-2,3" names the display "tv" and lets the camera slide from -2 to 3. With fewer than
    // three parts the camera stays still.
    displayerId = std::string(ScriptParams::Trim(parts[0]));
    if (parts.size() >= 3) slide.Init(parts[1], parts[2]);
}

void VidiconItem::ResetState() {
    BaseItem::ResetState();
    // Brings a position outside the range back to its nearest end: with -2 to 3, an x of 4 becomes
    // 3.
    if (slide.canMove) SetPositionX(slide.Clamp(GetPosition().x));
    if (VidiconDisplayerItem* screen = GetDisplayer()) {
        // The texture goes first, so the display already has its picture when SetState turns it
        // on.
        screen->SetTexture(texture);
        SetState(state);
    }
}

// Looks the display up on first use and keeps the handle; while it is empty, each call searches
// again. An item of another type under that id gives null, which callers must check.
VidiconDisplayerItem* VidiconItem::GetDisplayer() {
    if (!displayer) displayer = dynamic_cast<VidiconDisplayerItem*>(ItemScene().GetItemById(displayerId));
    return displayer.get();
}

// The camera's own plane and the display change together; without a display the state is still
// kept.
void VidiconItem::SetState(State val) {
    state = val;
    VelTransform::SetObjectActive(plane.get(), val == State::Open);
    if (VidiconDisplayerItem* screen = GetDisplayer()) screen->SetState(val == State::Open);
}

void VidiconItem::UpdateCameraZ() {
    host::Camera* lens = myCamera.get();
    VelTransform::SetZ(lens ? &lens->object() : nullptr, kCameraZ);
}

void VidiconItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    slide.Press(touchEventData.curPos.x);
}

void VidiconItem::TouchMove(TouchEventData& touchEventData) {
    BaseItem::TouchMove(touchEventData);
    slide.Move(*this, touchEventData.curPos.x);
}

void VidiconItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    SetState(state == State::Open ? State::Close : State::Open);
}

void VidiconItem::UpdateFrontDepth() {
    BaseItem::UpdateFrontDepth();
    // The base step may have changed the item's depth and carried the lens along, so the lens is
    // put back at its fixed z.
    UpdateCameraZ();
}

void VidiconItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
    obj.Set(AttributeName::FLOAT_PARAM_1, JsonValue(GetPosition().x));
}

void VidiconItem::onDestroy() {
    // Lens and texture are released while the item is still whole, before the base teardown.
    CameraPicture::Release(*this, myCamera.get(), texture);
    BaseItem::onDestroy();
}
