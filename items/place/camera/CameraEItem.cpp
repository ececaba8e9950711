/*
 * Works a camera item that films into a texture and prints photos of it. TouchDown handles the
 * view and filter buttons at once, but the shutter only looks pressed there; QuicklyTouch starts
 * the flash. AfterFrameStep drives the flash through animStage and calls CreatePhoto at full
 * white, which reads the pixels, filters them and prints. Until the flash is back to Static, all
 * four buttons are ignored. Filter and view are saved and restored by Init.
 */
#include "items/place/camera/CameraEItem.hpp"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "host/device.hpp"
#include "items/framework/CreatePoint.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/place/camera/CameraPicture.hpp"

namespace {
// The lens stays in front of the items it films.
constexpr float kCameraZ = -0.7f;
// The flash whitens in 0.1 s and fades in 1/3 s.
constexpr float kFlashAppearSpeed = 10.0f;
constexpr float kFlashDisappearSpeed = 3.0f;

// The lens settings of one view type, which is the index into kViews; the larger size takes in
// more of the scene.
struct View {
    float size;
    host::Vec2 position;
};
constexpr View kViews[] = {{1.0f, {0.03f, 2.2f}}, {1.8f, {0.03f, 1.6f}}};

float Channel(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// The clamp must come before the cast, since filters can push a channel above 1 and an
// out-of-range float has no defined byte value. The fraction is cut off: 0.5 gives 127.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(Channel(v) * 255.0f);
}
}  // namespace

void CameraEItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    auto child = [modelTrans](const char* name) {
        return modelTrans ? modelTrans->findChild(name) : nullptr;
    };
    myCameraTrans = child("Camera");
    myCamera = myCameraTrans ? myCameraTrans->getComponent<host::Camera>() : nullptr;
    texture = CameraPicture::MakeTarget(*this, myCamera.get(), textureW, textureH);

    btnTakePhoto = child("BtnTakePhoto");
    btnView1 = child("BtnView1");
    btnView2 = child("BtnView2");
    btnChangeFilter = child("BtnChangeFilter");
    // TouchDown and QuicklyTouch compare the index in this list with TakePhoto, View1, View2 and
    // ChangeFilter, so the order matters.
    buttons_.Init({btnTakePhoto.get(), btnView1.get(), btnView2.get(), btnChangeFilter.get()});
    host::Transform* mask = child("FlashMask");
    if (mask) mask->setLayer(LayerConst::CAMERA_CULL);
    flashMask = mask ? mask->getComponent<host::SpriteRenderer>() : nullptr;

    SetFilter(archiveData ? archiveData->state : 0);
    SetViewType(archiveData ? archiveData->intParam1 : 0);
    // These sizes set the slope of the Colorful filter and follow the screen, not the texture: a
    // screen 1000 high gives fliterH 200 and fliterW 220.
    const float ramp = static_cast<float>(host::device::screenHeight()) * 0.2f;
    fliterH = static_cast<int>(std::floor(ramp));
    fliterW = static_cast<int>(std::floor(ramp * 150.0f / 136.0f));
}

void CameraEItem::SetFilter(int index) {
    if (index == static_cast<int>(filter)) return;
    const host::Transform* filters = btnChangeFilter.get();
    const int count = filters ? static_cast<int>(filters->childCount()) : 0;
    // The button has one child per filter, and stepping past the last wraps round: with four
    // children, 3 + 1 = 4 becomes 0. A saved index outside the range also falls back to 0.
    if (index < 0 || index >= count) index = 0;
    filter = static_cast<Filter>(index);
    for (int k = 0; k < count; ++k) VelTransform::SetObjectActive(filters->child(k), k == index);
}

void CameraEItem::SetViewType(int index) {
    if (index == static_cast<int>(viewType)) return;
    viewType = static_cast<ViewType>(index);
    // An index without an entry in kViews leaves the lens as it is, and both "Selected" marks go
    // off.
    if (index == 0 || index == 1) {
        const View& view = kViews[index];
        if (host::Camera* lens = myCamera.get()) lens->setOrthographicSize(view.size);
        VelTransform::SetLocalXY(myCameraTrans.get(), view.position);
    }
    host::Transform* one = btnView1.get();
    host::Transform* two = btnView2.get();
    VelTransform::SetObjectActive(one ? one->findChild("Selected") : nullptr, index == 0);
    VelTransform::SetObjectActive(two ? two->findChild("Selected") : nullptr, index == 1);
}

void CameraEItem::SetBtnState(host::Transform* button, bool isDown) {
    if (button) VelTransform::SetObjectActive(button->findChild("Down"), isDown);
}

void CameraEItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    if (animStage != AnimStage::Static) return;
    const int pressed = buttons_.IndexOf(
        ItemButtons::HitAt(object().world(), touchEventData.curPos, LayerConst::ITEM_CHECK_AREA));
    switch (pressed) {
        case TakePhoto:
            SetBtnState(btnTakePhoto.get(), true);
            break;
        case View1:
            SetViewType(0);
            break;
        case View2:
            SetViewType(1);
            break;
        case ChangeFilter:
            SetFilter(static_cast<int>(filter) + 1);
            break;
        default:
            // A touch beside the buttons leaves before the click sound.
            return;
    }
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
}

void CameraEItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    // Done on every release, whether or not the shutter was pressed, so the button can't stay
    // down.
    SetBtnState(btnTakePhoto.get(), false);
}

void CameraEItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (animStage != AnimStage::Static) return;
    host::Object* hit =
        ItemButtons::HitAt(object().world(), touchEventData.curPos, LayerConst::ITEM_CHECK_AREA);
    if (buttons_.IndexOf(hit) != TakePhoto) return;
    const ItemData* row = itemData();
    if (!row || !archiveData) return;
    // createIndexs is measured against the row's limit: with createAmount 3 and three entries, the
    // tap gives the error sound and no flash.
    if (static_cast<int>(archiveData->createIndexs.size()) >= row->createAmount) {
        AudioManager::Instance().PlaySound(AudioConst::ERROR, 0);
    } else if (row->createIds && !row->createIds->empty()) {
        animStage = AnimStage::FlashAppear;
        animTimer = 0.0f;
        if (host::SpriteRenderer* mask = flashMask.get()) {
            // The mask is made transparent before it is shown, otherwise its last colour could
            // appear for a frame.
            mask->setColor({1.0f, 1.0f, 1.0f, 0.0f});
            mask->object().setActive(true);
        }
    }
}

void CameraEItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    // Set again each frame after the base step, and ahead of the early return, so the lens keeps
    // its world depth while the item moves, flash or not.
    VelTransform::SetZ(myCameraTrans.get(), kCameraZ);
    if (animStage == AnimStage::Static) return;
    const float dt = object().world().time().deltaTime;
    if (animStage == AnimStage::FlashAppear) {
        // The timer counts progress from 0 to 1, not seconds: frames of 0.05 s add 0.5 each, so
        // white is reached on the second.
        animTimer += kFlashAppearSpeed * dt;
        VelTransform::SetSpriteAlpha(flashMask.get(), std::min(animTimer, 1.0f));
        if (animTimer >= 1.0f) {
            // The stage moves on even if no photo comes out, so a failed print can't leave the
            // flash stuck.
            CreatePhoto();
            animStage = AnimStage::FlashDisappear;
            animTimer = 0.0f;
        }
        return;
    }
    animTimer += kFlashDisappearSpeed * dt;
    VelTransform::SetSpriteAlpha(flashMask.get(), std::max(1.0f - animTimer, 0.0f));
    if (animTimer >= 1.0f) {
        animStage = AnimStage::Static;
        animTimer = 0.0f;
    }
}

void CameraEItem::CreatePhoto() {
    const std::string* id = CreatePoint::RandomId(itemData());
    if (!id) return;
    // Without a drawn frame there is nothing to print.
    std::optional<Bytes> raw = CameraPicture::Read(texture.get(), *this);
    if (!raw) return;
    // Without a filter the pixels are moved on untouched, which saves a pass over the whole
    // picture.
    Bytes bytes = filter == Filter::Null ? std::move(*raw) : GetFilterData(*raw, textureW, textureH);
    const host::Vec3 at = CreatePoint::Position(*this);
    CameraPicture::Print(*this, *id, {at.xy(), at, true, true}, std::move(bytes), textureW, textureH);
}

CameraEItem::Bytes CameraEItem::GetFilterData(const Bytes& pixels, int width, int height) const {
    const std::size_t count = static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0);
    Bytes out(count * 3u);
    // Too few pixels for the given size yield a black picture of full length instead of a read
    // past the end; a zero size yields an empty one.
    if (width <= 0 || pixels.size() < out.size()) return out;
    for (std::size_t j = 0; j < count; ++j) {
        // Pixels lie row by row, three bytes each: with width 5, pixel 7 is x 2, y 1 and starts at
        // byte 21.
        const int x = static_cast<int>(j % width);
        const int y = static_cast<int>(j / width);
        const Color32 c =
            ApplyFilter(pixels[3 * j] / 255.0f, pixels[3 * j + 1] / 255.0f, pixels[3 * j + 2] / 255.0f, x, y);
        out[3 * j] = c.r;
        out[3 * j + 1] = c.g;
        out[3 * j + 2] = c.b;
    }
    return out;
}

Color32 CameraEItem::ApplyFilter(float r, float g, float b, int x, int y) const {
    const float avg = (r + g + b) / 3.0f;
    switch (filter) {
        case Filter::Sun: {
            // A brown tint of the brightness: an average of 0.5 gives 0.62, 0.459 and 0.31. Green
            // and blue derive from red before it is clamped, so bright areas keep gaining in them
            // after red is full.
            const float red = 1.24f * avg;
            r = red;
            g = 0.74f * red;
            b = 0.5f * red;
            break;
        }
        case Filter::Colorful: {
            // A diagonal blend that adds red as x grows and green and blue as y grows. With
            // fliterH 200 and fliterW 220, pixel 0, 0 has t = 200 / 440 = 0.45, so red gains about
            // 0.34 and the others 0.40.
            const float t =
                Channel(static_cast<float>(x + fliterH - y) / (2.0f * static_cast<float>(fliterW)));
            r += 0.74f * t;
            g += 0.74f * (1.0f - t);
            b += 0.74f * (1.0f - t);
            break;
        }
        case Filter::Inverse:
            r = 1.0f - r;
            g = 1.0f - g;
            b = 1.0f - b;
            break;
        case Filter::BlackEdge: {
            // Three flat tones by average brightness: 0.05 turns black, 0.2 becomes 0.3 and 0.3 or
            // more turns white.
            const float edge = avg < 0.1f ? 0.0f : avg < 0.3f ? 0.3f : 1.0f;
            r = g = b = edge;
            break;
        }
        case Filter::Grey:
            r = g = b = avg;
            break;
        case Filter::Null:
            break;
    }
    return {Byte(r), Byte(g), Byte(b), 255};
}

void CameraEItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // Stored as plain numbers, so reordering either enum would change what existing saves mean.
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(filter)));
    obj.Set(AttributeName::INT_PARAM_1, JsonValue(static_cast<int>(viewType)));
}

void CameraEItem::onDestroy() {
    // The texture made in Init is given back here, before the base tears the item down, because
    // Release still needs the item and its lens.
    CameraPicture::Release(*this, myCamera.get(), texture);
    BaseItem::onDestroy();
}
