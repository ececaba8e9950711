/*
 * Adds the display and its buttons to the hood: the arrows change the previewed hairstyle, and the
 * confirm button starts the run that HairHoodItem carries out. When the hood has rested long
 * enough, ApplyLook gives the hairstyle at hairIndex. The index is the one thing this class adds
 * to the saved data.
 */
#include "items/place/hair/HairMachineItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/place/hair/HairStyle.hpp"

namespace {

// The buttons in the order they are given to the press test.
constexpr int LEFT_BTN = 0;
constexpr int RIGHT_BTN = 1;
constexpr int CONFIRM_BTN = 2;
constexpr float BUTTON_Z = -0.00001f;
constexpr float COLOR_Z = 0.00001f;
constexpr HairStyle::PreviewDepths PREVIEW_DEPTHS{-0.00002f, -0.00001f, -0.00001f, 0.00001f};

host::Transform* Find(host::Transform* parent, const char* path) {
    return parent ? parent->findChild(path) : nullptr;
}

}  // namespace

void HairMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    // Runs first because it finds confirmBtn, which is handed to the press test below.
    HairHoodItem::Init(std::move(data));
    display = Find(model.get(), "Display");
    host::Transform* btnLeft = Find(display.get(), "LeftBtn");
    host::Transform* btnRight = Find(display.get(), "RightBtn");
    VelTransform::SetLocalZ(btnLeft, BUTTON_Z);
    VelTransform::SetLocalZ(btnRight, BUTTON_Z);
    buttons.Init({btnLeft, btnRight, confirmBtn.get()});
    HairStyle::FindPreview(display.get(), PREVIEW_DEPTHS, frontHair, backHair);
    if (host::Transform* color = Find(display.get(), "Color")) {
        VelTransform::SetLocalZ(color, COLOR_Z);
        const ItemData* row = itemData();
        if (host::SpriteRenderer* tint = color->getComponent<host::SpriteRenderer>(); tint && row) {
            tint->setColor32({row->bodyColor.r, row->bodyColor.g, row->bodyColor.b, row->bodyColor.a});
        }
    }
    if (const ItemData* row = itemData()) hairIds = HairStyle::ParseIds(row->scriptParams, *this);
    // hairIds has to be filled by now: against an empty list every saved index would turn into 0.
    // A saved index beyond the end of the list also falls back to 0.
    SetHair(archiveData ? archiveData->state : 0);
}

void HairMachineItem::TouchDown(TouchEventData& touchEventData) {
    // This blocks the arrows during a run as well, so the hairstyle seen at the confirm press is
    // the one given at the end.
    if (state != State::Static) return;
    switch (buttons.Press(object().world(), touchEventData.curPos)) {
        case LEFT_BTN:
            SetHair(hairIndex - 1);
            AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
            return;
        case RIGHT_BTN:
            SetHair(hairIndex + 1);
            AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
            return;
        case CONFIRM_BTN:
            // No click is played here, since StartRun plays the click or the error sound according
            // to whether it finds a character.
            StartRun();
            return;
        default:
            return;
    }
}

void HairMachineItem::PackData(JsonValue& obj) {
    HairHoodItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(hairIndex));
}

// Keeps hairIndex a valid subscript whenever the list has entries, and ApplyLook relies on that.
// With 4 hairstyles, a step left from 0 shows number 3.
void HairMachineItem::SetHair(int index) {
    hairIndex = HairStyle::Wrap(index, static_cast<int>(hairIds.size()));
    if (hairIds.empty()) return;
    HairStyle::DrawPreview(frontHair.get(), backHair.get(), hairIds[static_cast<std::size_t>(hairIndex)]);
}

void HairMachineItem::ApplyLook(CharacterItem& character) {
    // An empty list leaves hairIndex at 0 with nothing behind it, so the subscript below must not
    // be reached.
    if (hairIds.empty()) return;
    HairStyle::Give(character, hairIds[static_cast<std::size_t>(hairIndex)], *this);
}
