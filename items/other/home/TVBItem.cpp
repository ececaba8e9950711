/*
 * Stores running and frozen in one number, so a single saved state restores both. Zero means
 * running and a frozen frame is stored one higher, which keeps frame 0 apart from running: frozen
 * on frame 4 is saved as 5. Loading goes from number to frame in SetState, a tap from frame to
 * number in QuicklyTouch.
 */
#include "items/other/home/TVBItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"

void TVBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    host::Transform* light = modelTrans ? modelTrans->find("Light") : nullptr;
    frameAnim = light ? light->getComponent<FrameAnimation>() : nullptr;
    SetState(archiveData ? archiveData->state : 0);
}

bool TVBItem::HasAnimation() const {
    return frameAnim && frameAnim->maxFrame >= 0;
}

void TVBItem::SetState(int val) {
    // A negative state names no frame: the screen runs.
    if (val < 0) val = 0;
    if (val == state) return;
    state = val;
    FrameAnimation* anim = frameAnim.get();
    // The state is already stored, so a set without an animation still saves the value it loaded.
    if (!anim) return;
    if (state == 0) {
        anim->Continue();
        return;
    }
    anim->Stop();
    anim->JumpToFrame(state - 1);
    // A saved frame past the last one freezes on the last.
    if (HasAnimation()) state = anim->curFrame + 1;
}

void TVBItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // Also guards the dereference below, since a missing animation ends the tap here.
    if (!HasAnimation()) return;
    FrameAnimation& anim = *frameAnim;
    if (state != 0) {
        anim.Continue();
        state = 0;
    } else {
        anim.Stop();
        // Read after the stop, so the number names the frame that stays on screen.
        state = anim.curFrame + 1;
    }
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
}

void TVBItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(state));
}
