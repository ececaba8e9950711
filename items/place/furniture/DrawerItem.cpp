/*
 * Scales a drawer's contents in step with its opening and closing. On a touch the container picks
 * the direction, and if an animation has begun a timer starts here; each frame step turns that
 * timer into a share from 0 to 1 and sizes the children by it. SetState sets the end pose without
 * motion, which Init uses for the restored state.
 */
#include "items/place/furniture/DrawerItem.hpp"

#include <algorithm>
#include <string>

#include "core/base/Trace.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"

void DrawerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    ContainerItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    platform = modelTrans ? modelTrans->findChild("Platform") : nullptr;
    if (const FrameAnimation* frames = frameAnim.get()) {
        // maxFrame is the index of the last frame, hence the plus one: an interval of 0.05 with
        // maxFrame 9 gives 0.5 seconds.
        totalAnimTimer = frames->interval * static_cast<float>(frames->maxFrame + 1);
    }
    // Without a slide to follow, the drawer opens and closes at once and its contents keep their size.
    if (totalAnimTimer <= 0.0f) {
        const ItemData* row = itemData();
        Trace::LogError(std::string("抽屉的前遮罩没有帧动画 ") + (row ? row->id : ""), &object());
    }
    host::Transform* back = backMask.get();
    backFrameAnim = back ? back->getComponent<FrameAnimation>() : nullptr;
    // The contents' sizes and the back mask follow the restored state from the start.
    SetState(static_cast<int>(state));
}

void DrawerItem::SetState(int val) {
    ContainerItem::SetState(val);
    const bool open = state == State::Open;
    SetChildsScale(open ? 1.0f : 0.0f);
    if (FrameAnimation* back = backFrameAnim.get()) {
        if (open) {
            back->GotoLastFrame();
        } else {
            back->GotoFirstFrame();
        }
    }
    VelTransform::SetObjectActive(platform.get(), open);
}

void DrawerItem::SetChildsScale(float val) {
    for (const host::Handle<BaseItem>& handle : childItems) {
        BaseItem* child = handle.get();
        if (!child) continue;
        // The size the item factory gives an item, facing kept.
        const ItemData* row = child->itemData();
        // Worked out from the row's scale and not from the current one, so repeated calls do not
        // add up and a child shrunk to 0 can grow back.
        const float size = (row ? row->scale : 1.0f) * val;
        child->SetLocalScale(host::Vec3{size, size, child->GetLocalScale().z});
    }
}

void DrawerItem::QuicklyTouch(TouchEventData& touchEventData) {
    // A touch during a slide is dropped before the container sees it, so the direction cannot turn
    // midway.
    if (isPlayAnim) return;
    ContainerItem::QuicklyTouch(touchEventData);
    if (anim == Anim::Static || totalAnimTimer <= 0.0f) return;
    animTimer = 0.0f;
    isPlayAnim = true;
    isOpen = anim == Anim::Open;
    SetChildsColliderEnabled(isOpen);
    FrameAnimation* back = backFrameAnim.get();
    // Opening needs the platform at once. Closing leaves it active here; it is SetState that turns
    // it off.
    if (isOpen) {
        SetChildsScale(0.0f);
        VelTransform::SetObjectActive(platform.get(), true);
        if (back) back->Play(false);
    } else if (back) {
        back->PlayReversed();
    }
}

void DrawerItem::AfterFrameStep() {
    ContainerItem::AfterFrameStep();
    if (!isPlayAnim) return;
    // The cap makes the last share exactly 1, so contents end at full size or at 0 even after a
    // long frame. With a total of 0.5 and the timer at 0.2 the share is 0.4: opening gives size
    // 0.4, closing 0.6. The total is above zero here, because QuicklyTouch starts no slide without
    // one.
    animTimer = std::min(animTimer + object().world().time().deltaTime, totalAnimTimer);
    if (animTimer >= totalAnimTimer) isPlayAnim = false;
    const float p = animTimer / totalAnimTimer;
    SetChildsScale(isOpen ? std::min(p, 1.0f) : std::max(1.0f - p, 0.0f));
}
