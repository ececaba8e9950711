/*
 * Passes a tap on to the elevator and mirrors the door state in its own colliders.
 * TouchUpOnSameItem calls OCDoor, and the elevator answers through SetState, which never calls
 * back, so the two cannot loop.
 */
#include "items/other/vehicles/ElevatorButtonItem.hpp"

#include "core/base/Trace.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/other/vehicles/ElevatorItem.hpp"

void ElevatorButtonItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    std::vector<host::BoxCollider*> colls;
    if (host::Transform* modelTrans = model.get()) modelTrans->getComponents(colls);
    // The component order decides each collider's role. With two, the first serves open doors and
    // the second closed ones; with four, the first is left alone, the next two serve open doors
    // and the last closed ones.
    if (colls.size() == 2) {
        openColls = {colls[0]};
        closeColl = colls[1];
    } else if (colls.size() == 4) {
        openColls = {colls[1], colls[2]};
        closeColl = colls[3];
    } else {
        // The button still opens and closes the doors; its shape just does not follow them.
        Trace::LogWarning("电梯按钮 " + ConfigId() + " 的碰撞体数量不是2或4：" + std::to_string(colls.size()),
                          &object());
    }
}

void ElevatorButtonItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    const ElevatorItem* lift = dynamic_cast<ElevatorItem*>(elevator.get());
    // While the doors move OCDoor ignores the button, so no press is shown. Before the handle is
    // first looked up lift is null and the press does show.
    if (lift && lift->anim != ElevatorItem::Anim::Static) return;
    if (host::Transform* modelTrans = model.get())
        VelTransform::SetObjectActive(modelTrans->findChild("Down"), true);
}

void ElevatorButtonItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    if (host::Transform* modelTrans = model.get())
        VelTransform::SetObjectActive(modelTrans->findChild("Down"), false);
}

void ElevatorButtonItem::TouchUpOnSameItem(TouchEventData& touchEventData) {
    BaseItem::TouchUpOnSameItem(touchEventData);
    if (ElevatorItem* lift = Elevator()) lift->OCDoor(true);
}

void ElevatorButtonItem::SetState(int val) {
    // Any value other than 1 counts as Open.
    const State next = val == static_cast<int>(State::Close) ? State::Close : State::Open;
    if (next == state) return;
    state = next;
    const bool open = state == State::Open;
    for (const host::Handle<host::BoxCollider>& coll : openColls) {
        if (host::BoxCollider* live = coll.get()) live->setEnabled(open);
    }
    if (host::BoxCollider* live = closeColl.get()) live->setEnabled(!open);
}

ElevatorItem* ElevatorButtonItem::Elevator() {
    // Looked up on first need and kept; an unset handle is searched for again on the next call.
    if (!elevator) elevator = ItemScene().GetItemByScriptType(ItemScriptTypeConst::ELEVATOR);
    return dynamic_cast<ElevatorItem*>(elevator.get());
}
