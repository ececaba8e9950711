/*
 * Slides the bed's model between two x positions and switches the console to match. ClickButton
 * picks the direction and starts the slide, AfterFrameStep moves the model and updates the console
 * on arrival, and attaching or releasing items updates it too. The state names the end the bed is
 * heading for, so it changes at the press.
 */
#include "items/medical/scanners/CTBedItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/medical/scanners/CTItem.hpp"

namespace {
constexpr float SLIDE_TIME = 1.0f;
}  // namespace

void CTBedItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isPlayAnim) return;
    timer += object().world().time().deltaTime;
    const float t = std::min(timer / SLIDE_TIME, 1.0f);
    // Half a second into the slide inward, t is 0.5 and x is 0 + (-1.8 - 0) * 0.5 = -0.9.
    VelTransform::SetLocalX(model, curVal + (targetVal - curVal) * t);
    if (t < 1.0f) return;
    isPlayAnim = false;
    if (state == State::Static) {
        IsCTRunning(false);
    } else if (!childItems.empty()) {
        IsCTRunning(true);
    }
}

bool CTBedItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    // Also while the bed still slides in.
    if (state == State::Running) IsCTRunning(true);
    return true;
}

void CTBedItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    // While something else still lies on the bed, the console is left as it is.
    if (childItems.empty()) IsCTRunning(false);
}

void CTBedItem::ClickButton() {
    if (isPlayAnim) {
        AudioManager::Instance().PlaySound(AudioConst::ERROR, 0);
        return;
    }
    if (state == State::Running) {
        curVal = LEFT_X;
        targetVal = RIGHT_X;
        IsCTRunning(false);
        state = State::Static;
    } else {
        curVal = RIGHT_X;
        targetVal = LEFT_X;
        state = State::Running;
    }
    AudioManager::Instance().PlaySound(AudioConst::CT_BED_1, 0);
    timer = 0.0f;
    isPlayAnim = true;
}

void CTBedItem::IsCTRunning(bool val) {
    if (!ct) ct = dynamic_cast<CTItem*>(ItemScene().GetItemByScriptType(ItemScriptTypeConst::CT));
    if (CTItem* console = ct.get()) console->IsRunning(val);
}
