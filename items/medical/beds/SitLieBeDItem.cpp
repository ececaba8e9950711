/*
 * Switches the bed between flat and raised and glides its occupant along. A press on the button
 * flips state, plays both halves and hands the first attached item, if it is a character, to
 * MoveCharacter. AfterFrameStep then moves it for a quarter second, with isChanging blocking
 * further presses and new sitters or liers until the glide ends. Attaching and releasing go
 * through overrides that report to the monitor, so the occupant's own re-attachment reports as
 * well.
 */
#include "items/medical/beds/SitLieBeDItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/medical/beds/BodyDataItem.hpp"

namespace {
// A seated character hangs this far below the sit point, so the sit point stands this far above the lie
// point (plus DIF_Y) and the seated occupant glides down by it.
constexpr float SIT_DROP = 0.852f;
// The occupant's glide takes 0.25 s.
constexpr float GLIDE_SPEED = 4.0f;

// Null when the model, the child or its animation is missing; the users of the halves test for
// that, and the bed then switches without that half.
FrameAnimation* HalfOf(host::Transform* modelTrans, const char* name) {
    host::Transform* half = modelTrans ? modelTrans->findChild(name) : nullptr;
    return half ? half->getComponent<FrameAnimation>() : nullptr;
}
}  // namespace

void SitLieBeDItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    btnConfirm = modelTrans ? modelTrans->findChild("BtnConfirm") : nullptr;
    buttons.Init({btnConfirm.get()});
    frontAnim = HalfOf(modelTrans, "Front");
    backAnim = HalfOf(modelTrans, "Back");
    sitPoint = modelTrans ? modelTrans->findChild("SitPoint") : nullptr;
    liePoint = modelTrans ? modelTrans->findChild("LiePoint") : nullptr;
    if (host::Transform* lie = liePoint.get()) {
        // With both constants the sit point ends up 0.852 + 0.25 = 1.102 above the lie point.
        VelTransform::SetLocalPosition(sitPoint,
                                       lie->localPosition() + host::Vec3{0.0f, SIT_DROP + DIF_Y, 0.0f});
    }
    SetBedState(archiveData && archiveData->state == static_cast<int>(State::Sit) ? State::Sit : State::Lie);
}

void SitLieBeDItem::AfterFrameStep() {
    if (!isChanging) return;
    // timer is a fraction of the glide, not seconds: a 0.05 s frame adds 0.2, so five such frames
    // finish it. It runs without an occupant too, or isChanging would never clear.
    timer += GLIDE_SPEED * object().world().time().deltaTime;
    const float t = std::min(timer, 1.0f);
    BaseItem* occupant = character.get();
    if (occupant) VelTransform::SetLocalY(&occupant->object(), curY + (targetY - curY) * t);
    if (t < 1.0f) return;
    isChanging = false;
    if (occupant) occupant->SetColliderEnabled(true);
    character.reset();
}

bool SitLieBeDItem::CanSit() {
    // state already holds the new pose while the glide runs, hence the separate isChanging test.
    if (state == State::Lie || isChanging) return false;
    return BaseItem::CanSit();
}

bool SitLieBeDItem::CanLie() {
    if (state == State::Sit || isChanging) return false;
    return BaseItem::CanLie();
}

void SitLieBeDItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    if (isChanging) return;
    host::World& world = object().world();
    if (buttons.IndexOf(ItemButtons::HitAt(world, touchEventData.curPos, buttons.Layer())) != 0) return;
    character.reset();
    isChanging = true;
    BaseItem* first = childItems.empty() ? nullptr : childItems.front().get();
    if (first && first->ScriptType() == ItemScriptTypeConst::CHARACTER) {
        character = first;
        // Stays off until AfterFrameStep ends the glide and turns it back on.
        first->SetColliderEnabled(false);
    }
    // Needs the state from before the switch: entry 0 of the sound list is for going flat, entry 1
    // for rising.
    PlayChangeSound();
    FrameAnimation* front = frontAnim.get();
    FrameAnimation* back = backAnim.get();
    if (state == State::Sit) {
        MoveCharacter(character.get(), AttachType::LieCenter, 0.0f);
        state = State::Lie;
        if (front) front->PlayReversed();
        if (back) back->PlayReversed();
    } else {
        MoveCharacter(character.get(), AttachType::Sit, -SIT_DROP);
        state = State::Sit;
        if (front) front->Play(false);
        if (back) back->Play(false);
    }
    timer = 0.0f;
}

void SitLieBeDItem::PlayQuicklyClickSound() {}

bool SitLieBeDItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                               bool updatePosition) {
    const bool attached = BaseItem::AttachItem(item, depthType, attachType, updatePosition);
    CheckDisplayerState();
    return attached;
}

void SitLieBeDItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    CheckDisplayerState();
}

void SitLieBeDItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}

void SitLieBeDItem::SetBedState(State val) {
    // state starts as Lie, so a bed saved flat returns here and keeps the frames it has; a raised
    // one jumps to the last frame without playing.
    if (val == state) return;
    state = val;
    for (FrameAnimation* half : {frontAnim.get(), backAnim.get()}) {
        if (!half) continue;
        if (state == State::Sit) {
            half->GotoLastFrame();
        } else {
            half->GotoFirstFrame();
        }
    }
}

void SitLieBeDItem::CheckDisplayerState() {
    const ItemData* row = itemData();
    // A failed lookup is not remembered, so it is tried again on the next attach or release.
    if (!bodyDataDisplayer && row && !row->scriptParams.empty()) {
        bodyDataDisplayer = dynamic_cast<BodyDataItem*>(ItemScene().GetItemById(row->scriptParams));
    }
    // Anything on the bed counts, not only characters, and the monitor stays on while one is left.
    if (BodyDataItem* monitor = bodyDataDisplayer.get()) monitor->IsShowNum(!childItems.empty());
}

void SitLieBeDItem::PlayChangeSound() {
    const ItemData* row = itemData();
    // Exactly two sounds are expected; any other count means silence.
    if (!row || !row->quicklyClickSound || row->quicklyClickSound->size() != 2) return;
    AudioManager::Instance().PlaySound((*row->quicklyClickSound)[state == State::Sit ? 0 : 1], 0);
}

void SitLieBeDItem::MoveCharacter(BaseItem* occupant, AttachType attachType, float toY) {
    if (!occupant) return;
    ReleaseAttachItem(occupant);
    AttachItem(occupant, DepthType::Front, attachType, false);
    // Read after the re-attachment, so the glide starts from the local height that it left.
    // Sitting ends at -0.852, lying at 0.
    curY = occupant->object().localPosition().y;
    targetY = toY;
}
