/*
 * Keeps a set of part ids and a colour index, draws them on a preview head, and copies them to the
 * character on the bed. A button press goes from TouchDown to a Next method, which steps one value
 * and redraws just that part through the subclass's DrawPart. BtnConfirm goes to Confirm instead,
 * which picks the character and hands over to StartRun; from then on AfterFrameStep drives RunStep
 * until IsRunning turns false. GiveFace is left for the subclass to call at the right moment of
 * its run.
 */
#include "items/place/face/FaceDesignMachineItem.hpp"

#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {

constexpr float BTNS_Z = -0.00001f;
// The first three buttons keep their z; the later ones come forward.
constexpr std::size_t FIRST_FORWARD_BUTTON = 3;
constexpr float HEAD_Z = -0.00002f;
constexpr float FACE_Z = -0.00003f;
constexpr float FEATURE_Z = 0.00001f;
constexpr float BODY_Z = -0.00001f;
constexpr float TOP_Z = -0.00005f;

host::Transform* Find(host::Transform* parent, const char* path) {
    return parent ? parent->findChild(path) : nullptr;
}

// One step up, back to first after last.
int Next(int id, int first, int last) {
    // With a range of 1 to 15, 14 gives 15 and 15 gives 1. A saved id above the range also comes
    // back to first on the next press.
    return id + 1 > last ? first : id + 1;
}

}  // namespace

void FaceDesignMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    btns = Find(modelTrans, "Btns");
    VelTransform::SetLocalZ(btns, BTNS_Z);
    buttons_.InitChildren(btns.get());
    for (std::size_t i = FIRST_FORWARD_BUTTON; i < buttons_.Count(); ++i) {
        VelTransform::SetLocalZ(buttons_.Button(i), BTNS_Z);
    }
    head = Find(modelTrans, "Head");
    VelTransform::SetLocalZ(head, HEAD_Z);
    face = Find(head.get(), "Face");
    VelTransform::SetLocalZ(face, FACE_Z);
    VelTransform::SetLocalZ(Find(face.get(), "Feature"), FEATURE_Z);
    VelTransform::SetLocalZ(Find(modelTrans, "Body"), BODY_Z);
    VelTransform::SetLocalZ(Find(modelTrans, "Hair"), TOP_Z);
    VelTransform::SetLocalZ(Find(modelTrans, "Displayer"), TOP_Z);
    // Comes after the lookups because drawing a part needs the face handle. Without a record the
    // default ids stay and no part is drawn here, while the skin colour is applied either way.
    if (const ItemArchiveData* record = archiveData.get()) {
        InitFace(record->eyeId, record->noseId, record->browId, record->mouthId, record->featureId);
        colorIndex = record->state;
    }
    ResetColor();
}

void FaceDesignMachineItem::AfterFrameStep() {
    if (IsRunning()) RunStep(object().world().time().deltaTime);
}

void FaceDesignMachineItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    // Presses are ignored during a run, so the face to be given cannot change halfway and a second
    // Confirm cannot restart the mask.
    if (IsRunning()) return;
    const int pressed = buttons_.Press(object().world(), touchEventData.curPos);
    host::Transform* btn = pressed >= 0 ? buttons_.Button(static_cast<std::size_t>(pressed)) : nullptr;
    if (!btn) return;
    const std::string& name = btn->name();
    // Leaves before the shared click sound below: Confirm plays the error sound itself or lets
    // StartRun choose one.
    if (name == "BtnConfirm") {
        Confirm();
        return;
    }
    if (name == "Btn1") {
        NextEye();
    } else if (name == "Btn2") {
        NextNose();
    } else if (name == "Btn3") {
        NextBrow();
    } else if (name == "Btn4") {
        NextMouth();
    } else if (name == "Btn5") {
        NextFeature();
    } else if (name == "Btn6") {
        NextColor();
    } else {
        // Not a button of the machine: shown up again.
        ItemButtons::ShowDown(btn, false);
        return;
    }
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
}

void FaceDesignMachineItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    buttons_.Release();
}

void FaceDesignMachineItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::EYE_ID, JsonValue(eyeId));
    obj.Set(AttributeName::BROW_ID, JsonValue(browId));
    obj.Set(AttributeName::MOUTH_ID, JsonValue(mouthId));
    obj.Set(AttributeName::NOSE_ID, JsonValue(noseId));
    obj.Set(AttributeName::FEATURE_ID, JsonValue(featureId));
    obj.Set(AttributeName::STATE, JsonValue(colorIndex));
}

// Used both for the saved preview and for a character just laid on the bed. The ids are stored
// unchecked, and DrawPart has to cope with one that has no picture.
void FaceDesignMachineItem::InitFace(int eye, int nose, int brow, int mouth, int feature) {
    eyeId = eye;
    noseId = nose;
    browId = brow;
    mouthId = mouth;
    featureId = feature;
    ResetEye();
    ResetNose();
    ResetBrow();
    ResetMouth();
    ResetFeature();
}

void FaceDesignMachineItem::InitColor(Color32 color) {
    // Index 0 is the answer when nothing matches. The search stops at the first match, so for a
    // colour listed at both 2 and 5 the index is 2.
    colorIndex = 0;
    for (std::size_t i = 0; i < colors_.size(); ++i) {
        if (colors_[i] == color) {
            colorIndex = static_cast<int>(i);
            break;
        }
    }
    ResetColor();
}

void FaceDesignMachineItem::GiveFace(CharacterItem& character) {
    // The character takes the brow first, while InitFace of this class starts with eye, nose,
    // brow. All are plain ints, so a mix-up would still compile.
    character.InitFace(browId, eyeId, noseId, mouthId, featureId);
    // An index outside the list leaves the character's own skin as it is; the face is given all
    // the same.
    if (colorIndex >= 0 && static_cast<std::size_t>(colorIndex) < colors_.size())
        character.SetBodyColor(colors_[static_cast<std::size_t>(colorIndex)]);
}

void FaceDesignMachineItem::ResetEye() {
    DrawPart(Part::Eye, PartSprite("Eye"), eyeId);
}

void FaceDesignMachineItem::ResetNose() {
    DrawPart(Part::Nose, PartSprite("Nose"), noseId);
}

void FaceDesignMachineItem::ResetBrow() {
    DrawPart(Part::Brow, PartSprite("Brow"), browId);
}

void FaceDesignMachineItem::ResetMouth() {
    DrawPart(Part::Mouth, PartSprite("Mouth"), mouthId);
}

void FaceDesignMachineItem::ResetFeature() {
    DrawPart(Part::Feature, PartSprite("Feature"), featureId);
}

void FaceDesignMachineItem::ResetColor() {
    // The index may come straight from the save, so it is checked before use. The negative test
    // must come first, because the cast would turn -1 into a huge number.
    if (colorIndex < 0 || static_cast<std::size_t>(colorIndex) >= colors_.size()) return;
    host::Transform* skin = Find(head.get(), "Sprite");
    host::SpriteRenderer* sprite = skin ? skin->getComponent<host::SpriteRenderer>() : nullptr;
    const Color32 c = colors_[static_cast<std::size_t>(colorIndex)];
    if (sprite) sprite->setColor32({c.r, c.g, c.b, c.a});
}

void FaceDesignMachineItem::NextEye() {
    eyeId = Next(eyeId, 1, ranges_.maxEye);
    ResetEye();
}

void FaceDesignMachineItem::NextNose() {
    noseId = Next(noseId, 1, ranges_.maxNose);
    ResetNose();
}

void FaceDesignMachineItem::NextBrow() {
    browId = Next(browId, 1, ranges_.maxBrow);
    ResetBrow();
}

void FaceDesignMachineItem::NextMouth() {
    mouthId = Next(mouthId, 1, ranges_.maxMouth);
    ResetMouth();
}

void FaceDesignMachineItem::NextFeature() {
    featureId = Next(featureId, ranges_.minFeature, ranges_.maxFeature);
    ResetFeature();
}

void FaceDesignMachineItem::NextColor() {
    // The last valid index is the size less one: with 13 colours, 12 goes back to 0.
    colorIndex = Next(colorIndex, 0, static_cast<int>(colors_.size()) - 1);
    ResetColor();
}

void FaceDesignMachineItem::Confirm() {
    CharacterItem* character = FindLyingCharacter();
    if (!character) {
        AudioManager::Instance().PlaySound(AudioConst::ERROR, 0);
        return;
    }
    // Kept for the whole run, since the subclass needs the character again later. This class does
    // not switch the colliders back on; the run has to do that.
    selectCharacter = character;
    // Not to be picked up from under the mask.
    character->SetColliderEnabled(false);
    // Reset before StartRun so that the first phase counts from zero.
    animTimer = 0.0f;
    StartRun();
}

CharacterItem* FaceDesignMachineItem::FindLyingCharacter() const {
    // The bed is recognised by position alone, so it must stay the first child item of the
    // machine.
    BaseItem* bed = childItems.empty() ? nullptr : childItems.front().get();
    if (!bed) return nullptr;
    for (const host::Handle<BaseItem>& child : bed->childItems) {
        BaseItem* item = child.get();
        // The first child with the character script type decides the result; later ones are not
        // looked at.
        if (item && item->ScriptType() == ItemScriptTypeConst::CHARACTER)
            return dynamic_cast<CharacterItem*>(item);
    }
    return nullptr;
}

host::SpriteRenderer* FaceDesignMachineItem::PartSprite(const char* name) const {
    // Looks for the part's "Sprite" child under Face on each call. A missing step anywhere gives
    // null, which is passed on to DrawPart.
    host::Transform* part = Find(face.get(), name);
    host::Transform* sprite = Find(part, "Sprite");
    return sprite ? sprite->getComponent<host::SpriteRenderer>() : nullptr;
}
