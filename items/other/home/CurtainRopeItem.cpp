/*
 * Animates a rope pull that sets off the pattern change of the scene's curtain at its lowest
 * point. QuicklyTouch starts the pull only when a curtain exists and is free; AfterFrameStep takes
 * the rope down, calls ChangeNextCurtain once and brings the rope up again.
 */
#include "items/other/home/CurtainRopeItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/other/home/CurtainItem.hpp"

namespace {
// The pull lasts 0.2 s, the way back 0.5 s.
constexpr float kPullTime = 0.2f;
constexpr float kReturnTime = 0.5f;
// Just behind the rope.
constexpr float kCurtainZ = 0.00001f;

// Gives null when the scene returns no item for this type or one of another class.
CurtainItem* PlaceCurtain(const IItemScene& scene) {
    return dynamic_cast<CurtainItem*>(scene.GetItemByScriptType(ItemScriptTypeConst::CURTAIN));
}
}  // namespace

void CurtainRopeItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    rope = modelTrans ? modelTrans->find("Rope") : nullptr;
    curtain = modelTrans ? modelTrans->find("Curtain") : nullptr;
    VelTransform::SetLocalZ(curtain, kCurtainZ);
}

void CurtainRopeItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (anim != Anim::Static) return;
    const CurtainItem* target = PlaceCurtain(ItemScene());
    // Refusing a curtain that is still falling keeps the rope from moving and sounding without a
    // change.
    if (!target || !target->CanChangeCurtain()) return;
    anim = Anim::Down;
    animTimer = 0.0f;
    AudioManager::Instance().PlaySound("sound_curtain", 0);
}

void CurtainRopeItem::AfterFrameStep() {
    if (anim == Anim::Static) return;
    animTimer += object().world().time().deltaTime;
    if (anim == Anim::Down) {
        if (animTimer >= kPullTime) {
            VelTransform::SetLocalY(rope, DOWN_POSITION);
            anim = Anim::Up;
            animTimer = 0.0f;
            // The curtain is looked up anew, as the one found at the tap may be gone by the end of
            // the pull.
            if (CurtainItem* target = PlaceCurtain(ItemScene())) target->ChangeNextCurtain();
            return;
        }
        VelTransform::SetLocalY(rope, UP_POSITION + (DOWN_POSITION - UP_POSITION) * animTimer / kPullTime);
        return;
    }
    if (animTimer >= kReturnTime) {
        VelTransform::SetLocalY(rope, UP_POSITION);
        anim = Anim::Static;
        return;
    }
    // The timer restarted at the turn, so 0.25 s later the rope is halfway up.
    VelTransform::SetLocalY(rope, DOWN_POSITION + (UP_POSITION - DOWN_POSITION) * animTimer / kReturnTime);
}
