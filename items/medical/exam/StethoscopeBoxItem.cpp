/*
 * Keeps the case's look, touch area and contents in step with one state. A touch unfolds it; a
 * release or a reset lets CheckState decide from the parent, after the base call has run. SetState
 * swaps the two looks and shows or hides the children, and AttachItem applies the folded state to
 * whatever is put in later.
 */
#include "items/medical/exam/StethoscopeBoxItem.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/physics/box_collider.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/RopeItem.hpp"
#include "items/medical/exam/StethoscopeItem.hpp"

void StethoscopeBoxItem::ResetState() {
    BaseItem::ResetState();
    CheckState();
}

void StethoscopeBoxItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    SetState(State::Unfold);
}

void StethoscopeBoxItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    // It stays open only on a character.
    CheckState();
}

void StethoscopeBoxItem::CheckState() {
    SetState(dynamic_cast<CharacterItem*>(parentItem.get()) ? State::Unfold : State::Fold);
}

void StethoscopeBoxItem::SetState(State val) {
    // The state starts as None, so the first call gets through whichever look it asks for.
    if (val == state) return;
    state = val;
    host::Transform* fold = model ? model->findChild("Fold") : nullptr;
    host::Transform* unfold = model ? model->findChild("Unfold") : nullptr;
    if (!fold || !unfold) return;
    fold->setActive(val == State::Fold);
    unfold->setActive(val == State::Unfold);
    if (val == State::Unfold) {
        SetChildsVisible(true);
        TakeArea(unfold);
        for (const host::Handle<BaseItem>& child : childItems) {
            if (child && child->ScriptType() == ItemScriptTypeConst::ROPE) {
                if (auto* rope = dynamic_cast<RopeItem*>(child.get())) rope->ResetJoint();
                // Only the first rope found has its joint reset.
                break;
            }
        }
        return;
    }
    SetChildsVisible(false);
    // Hiding the children does not cover a stethoscope that is outside the case, so it is sent
    // back and hidden separately. The state is already Fold here, so AttachItem hides it too if it
    // returns to this case.
    if (StethoscopeItem* worn = stethoscope.get(); worn && !ContainsChild(worn)) {
        worn->PutBackPlaceItemImmediately();
        worn->SetVisible(false);
    }
    TakeArea(fold);
}

void StethoscopeBoxItem::TakeArea(host::Transform* look) {
    const auto* area = look->getComponent<host::BoxCollider>();
    host::BoxCollider* own = coll.get();
    // Without a collider on both the look and the case, the touch area stays as it was.
    if (!area || !own) return;
    const host::Vec3 at = look->localPosition();
    own->setOffset({at.x, at.y});
    own->setSize(area->size());
}

bool StethoscopeBoxItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                    bool updatePosition) {
    // A refused item is neither hidden nor remembered.
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    if (state == State::Fold) item->SetVisible(false);
    if (item->ScriptType() == ItemScriptTypeConst::STETHOSCOPE)
        stethoscope = dynamic_cast<StethoscopeItem*>(item);
    return true;
}
