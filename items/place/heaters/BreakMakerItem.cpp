/*
 * Toasts what is put in and then raises it, driven by two separate states: anim moves the bread,
 * while breakState remembers that the toast is done. AttachItem starts the smoke and the timer,
 * AfterFrameStep runs first the toasting and then the pop-up on the same animTimer, and
 * ReleaseAttachItem clears both states for the next item. breakState is also what gets saved.
 */
#include "items/place/heaters/BreakMakerItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/core/world.hpp"
#include "items/place/food/Burnable.hpp"
#include "items/place/heaters/HeaterSmoke.hpp"

namespace {
// The pop-up takes a fifth of a second.
constexpr float POP_UP_SPEED = 5.0f;
}  // namespace

void BreakMakerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // Only the finished state is restored, and anim stays Static, so a loaded toast does not pop
    // up a second time.
    if (archiveData && archiveData->state == static_cast<int>(BreakState::Completed))
        breakState = BreakState::Completed;
}

void BreakMakerItem::IsBurn(bool val) {
    if (val == isBurn) return;
    isBurn = val;
    if (isBurn) {
        host::Transform* modelTrans = model.get();
        HeaterSmoke::Show(smokeEfc, modelTrans ? modelTrans->findChild("Efc") : nullptr, itemData());
    } else {
        HeaterSmoke::Stop(smokeEfc);
    }
}

bool BreakMakerItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                bool updatePosition) {
    // What the base refuses must not start the toasting.
    if (!item || item->parentItem) return false;
    if (Burnable::CanBurn(item)) {
        IsBurn(true);
        item->StartBurn();
        AudioManager::Instance().PlaySound(AudioConst::BREAK_MAKER_1, 0);
    }
    anim = Anim::Static;
    animTimer = 0.0f;
    const bool attached = BaseItem::AttachItem(item, depthType, attachType, updatePosition);
    // A finished toast is put straight at the raised height, since no pop-up will run to lift it.
    if (attached && updatePosition && breakState == BreakState::Completed)
        item->SetLocalPosition(0.0f, UP_POSITION);
    return attached;
}

void BreakMakerItem::ReleaseAttachItem(BaseItem* item) {
    if (isBurn && Burnable::CanBurn(item)) IsBurn(false);
    // With Completed left standing, the next item would be placed raised and never heated.
    breakState = BreakState::Static;
    anim = Anim::Static;
    BaseItem::ReleaseAttachItem(item);
}

void BreakMakerItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    const float dt = object().world().time().deltaTime;
    if (anim == Anim::Up) {
        // With frames of 0.02 s the timer grows by 0.1, so the rise takes ten frames and passes
        // height 0.15 halfway.
        animTimer += POP_UP_SPEED * dt;
        const float height = UP_POSITION * std::clamp(animTimer, 0.0f, 1.0f);
        Burnable::ForEachChild(*this, [height](BaseItem& child) { child.SetLocalPosition(0.0f, height); });
        if (animTimer >= 1.0f) anim = Anim::Static;
    }
    // isBurn stays true after the pop-up, so it is breakState that ends the heating.
    if (isBurn && breakState != BreakState::Completed) {
        animTimer += dt;
        if (animTimer >= TOAST_TIME) {
            anim = Anim::Up;
            breakState = BreakState::Completed;
            // The pop-up counts from 0 to 1 on this timer; left at 3 it would put the bread at
            // full height at once.
            animTimer = 0.0f;
            AudioManager::Instance().PlaySound(AudioConst::BREAK_MAKER_2, 0);
        }
        // Three seconds at 2.5 add up to about 7.5 of heat for each child.
        Burnable::ForEachChild(*this, [dt](BaseItem& child) { child.Burn(TOAST_HEAT * dt); });
    }
}

void BreakMakerItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(breakState)));
}
