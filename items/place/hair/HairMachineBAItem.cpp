/*
 * The panel holds a hairstyle index and a colour, changes them on button presses and shows both on
 * its preview. Init reads the hairstyles and the hood's id from the row and restores the saved
 * choice; ResetState then finds the hood and hands it a link back to this panel. Nothing is pushed
 * to the hood afterwards: it reads the current hairstyle and colour from here when it gives the
 * look.
 */
#include "items/place/hair/HairMachineBAItem.hpp"

#include <string_view>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/place/hair/HairMachineBBItem.hpp"
#include "items/place/hair/HairStyle.hpp"

namespace {

// The buttons in the order they are given to the press test: the arrows, then the three colours.
constexpr int LEFT_BTN = 0;
constexpr int RIGHT_BTN = 1;
constexpr int FIRST_COLOR_BTN = 2;
constexpr float BUTTON_Z = -0.00001f;
constexpr HairStyle::PreviewDepths PREVIEW_DEPTHS{-0.00001f, -0.00001f, -0.00002f, 0.00001f};

host::Transform* Find(host::Transform* parent, const char* path) {
    return parent ? parent->findChild(path) : nullptr;
}

}  // namespace

void HairMachineBAItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    display = Find(model.get(), "Display");
    host::Transform* panel = display.get();
    btnLeft = Find(panel, "LeftBtn");
    btnRight = Find(panel, "RightBtn");
    VelTransform::SetLocalZ(btnLeft, BUTTON_Z);
    VelTransform::SetLocalZ(btnRight, BUTTON_Z);
    btnColor1 = Find(panel, "Color1Btn");
    btnColor2 = Find(panel, "Color2Btn");
    btnColor3 = Find(panel, "Color3Btn");
    buttons_.Init({btnLeft.get(), btnRight.get(), btnColor1.get(), btnColor2.get(), btnColor3.get()});
    HairStyle::FindPreview(panel, PREVIEW_DEPTHS, frontHair, backHair);

    if (const ItemData* row = itemData()) {
        const std::string_view params = row->scriptParams;
        // The text splits at the first bar: "A|B" gives "A" as the hairstyle list and "B" as the
        // hood's id. Without a bar, substr takes the whole text as the list and compBId stays
        // empty.
        const std::size_t bar = params.find('|');
        hairIds = HairStyle::ParseIds(params.substr(0, bar), *this);
        if (bar != std::string_view::npos) compBId = std::string(params.substr(bar + 1));
    }
    // Has to follow the parsing, because the index is wrapped against the size of hairIds. A saved
    // index of 7 in a list that now has 5 entries becomes 0.
    SetHair(archiveData ? archiveData->state : 0);
    // With no saved data the default colour is passed to its own setter, so that the preview is
    // tinted too.
    SetHairColor(archiveData ? archiveData->hairColor : hairColor);
}

void HairMachineBAItem::ResetState() {
    BaseItem::ResetState();
    compB = dynamic_cast<HairMachineBBItem*>(ItemScene().GetItemById(compBId));
    // The link goes both ways, and the hood refuses to run until it has its side. An id that leads
    // to no such hood leaves compB empty.
    if (HairMachineBBItem* hood = compB.get()) hood->SetCompA(this);
}

void HairMachineBAItem::TouchDown(TouchEventData& touchEventData) {
    const int pressed = buttons_.Press(object().world(), touchEventData.curPos);
    if (pressed < 0) return;
    if (pressed == LEFT_BTN) {
        SetHair(hairIndex - 1);
    } else if (pressed == RIGHT_BTN) {
        SetHair(hairIndex + 1);
    } else {
        // The colour buttons follow the two arrows, so a press result of 3 picks colors[1]. A
        // change to the order in Init has to be matched in the constants.
        SetHairColor(colors[static_cast<std::size_t>(pressed - FIRST_COLOR_BTN)]);
    }
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
}

void HairMachineBAItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    buttons_.Release();
}

void HairMachineBAItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // The position in the list is saved, not the hairstyle id, so reordering the row's ids changes
    // what a saved panel shows.
    obj.Set(AttributeName::STATE, JsonValue(hairIndex));
    obj.Set(AttributeName::HAIR_COLOR_R, JsonValue(static_cast<int>(hairColor.r)));
    obj.Set(AttributeName::HAIR_COLOR_G, JsonValue(static_cast<int>(hairColor.g)));
    obj.Set(AttributeName::HAIR_COLOR_B, JsonValue(static_cast<int>(hairColor.b)));
}

// Stepping goes round: with 5 hairstyles, -1 becomes 4 and 5 becomes 0. An empty list gives index
// 0 and leaves the preview as it is.
void HairMachineBAItem::SetHair(int index) {
    hairIndex = HairStyle::Wrap(index, static_cast<int>(hairIds.size()));
    if (hairIds.empty()) return;
    HairStyle::DrawPreview(frontHair.get(), backHair.get(), GetHairId());
}

void HairMachineBAItem::SetHairColor(Color32 color) {
    hairColor = color;
    HairStyle::Tint(frontHair.get(), backHair.get(), color);
}

// hairIndex is public, so it is wrapped again before it is used as a subscript.
int HairMachineBAItem::GetHairId() const {
    if (hairIds.empty()) return 0;
    return hairIds[static_cast<std::size_t>(HairStyle::Wrap(hairIndex, static_cast<int>(hairIds.size())))];
}
