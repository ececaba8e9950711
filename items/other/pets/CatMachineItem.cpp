/*
 * Runs the door as a state and a separate slide. A tap flips the state, passes it to the box and
 * starts the slide; the frame step moves the model until a second has passed and then returns to
 * Static, which lets the next tap in.
 */
#include "items/other/pets/CatMachineItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "host/core/world.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/other/pets/CatMachineBoxItem.hpp"

void CatMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // Only a saved Open moves the model; otherwise it stays where it was built. The box is not
    // told here, as it restores its own saved state.
    state = archiveData && archiveData->state == static_cast<int>(State::Open) ? State::Open : State::Close;
    if (host::Transform* modelTrans = model.get(); modelTrans && state == State::Open)
        modelTrans->setLocalX(OPEN_POSITION);
}

void CatMachineItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // A tap during the slide is dropped, so a slide starts from a fully open or fully shut door.
    if (anim != Anim::Static) return;
    if (state == State::Open) {
        state = State::Close;
        anim = Anim::Close;
        AudioManager::Instance().PlaySound(AudioConst::CAT_DOOR_MOVE_CLOSE, 0);
    } else {
        state = State::Open;
        anim = Anim::Open;
        AudioManager::Instance().PlaySound(AudioConst::CAT_DOOR_MOVE_OPEN, 0);
    }
    // The box changes at the start of the slide: its contents can be touched as soon as the door
    // begins to open and no longer once it begins to shut. Without a box the door still slides.
    if (auto* box = dynamic_cast<CatMachineBoxItem*>(
            ItemScene().GetItemByScriptType(ItemScriptTypeConst::CAT_MACHINE_BOX)))
        box->SetState(static_cast<int>(state));
    animTimer = 0.0f;
}

void CatMachineItem::AfterFrameStep() {
    if (anim == Anim::Static) return;
    animTimer += object().world().time().deltaTime;
    const bool opening = anim == Anim::Open;
    // Halfway, at 0.5 s, the model stands at 1.42 * 0.5 = 0.71 in both directions.
    if (host::Transform* modelTrans = model.get())
        modelTrans->setLocalX(opening ? MathUtil::Lerp(0.0f, OPEN_POSITION, animTimer)
                                      : MathUtil::Lerp(OPEN_POSITION, 0.0f, animTimer));
    if (animTimer >= 1.0f) anim = Anim::Static;
}

void CatMachineItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // The state is the one the door is heading for, so a save made midway loads as a finished
    // slide.
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
