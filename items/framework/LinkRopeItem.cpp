/*
 * Gives a roped tool its way back: a press sets needBack, and the release either clears it or
 * calls PutBackPlaceItem, while UpdatePutBackAnim runs after the base step.
 */
#include "items/framework/LinkRopeItem.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {

// Characters and the classes built on them (the baby).
bool IsCharacterKind(const BaseItem* item) {
    const int type = item ? item->ScriptType() : -1;
    return type == ItemScriptTypeConst::CHARACTER || type == ItemScriptTypeConst::BABY;
}

}  // namespace

void LinkRopeItem::ResetState() {
    HadRopeItem::ResetState();
    InitPlaceItem();
}

void LinkRopeItem::AfterFrameStep() {
    HadRopeItem::AfterFrameStep();
    UpdatePutBackAnim();
}

void LinkRopeItem::TouchDown(TouchEventData& touchEventData) {
    HadRopeItem::TouchDown(touchEventData);
    needBack = true;
}

void LinkRopeItem::TouchUp(TouchEventData& touchEventData) {
    HadRopeItem::TouchUp(touchEventData);
    // parentItem is read after the base release, so it is the parent that release left. No parent
    // counts as type -1.
    if (IsCharacterKind(parentItem.get())) {
        needBack = false;
    } else {
        PutBackPlaceItem();
    }
}
