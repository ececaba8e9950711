/*
 * Ties the heating to the container's state: SetState works out whether the oven is closed with
 * something inside, and IsBurn turns smoke and sound on or off when that answer changes. While
 * isBurn holds, AfterFrameStep passes the frame time to the children as heat.
 */
#include "items/place/heaters/OvenItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"
#include "items/place/food/Burnable.hpp"
#include "items/place/heaters/HeaterSmoke.hpp"

void OvenItem::SetState(int val) {
    ContainerItem::SetState(val);
    // The list holds handles that may have gone empty, so its size alone does not show that
    // something is inside.
    const bool holdsSomething = std::any_of(childItems.begin(), childItems.end(),
                                            [](const host::Handle<BaseItem>& child) { return child.get(); });
    // Read after the base has run, so state is the one now in force and not the requested val.
    IsBurn(state == State::Close && holdsSomething);
}

void OvenItem::IsBurn(bool val) {
    if (val == isBurn) return;
    isBurn = val;
    if (isBurn) {
        ShowSmokeEffect();
        AudioManager::Instance().PlayAudio(AudioConst::GRILLING, true, GetAudioPlayer(true));
    } else {
        HeaterSmoke::Stop(smokeEfc);
        RemoveAudioPlayer();
    }
}

void OvenItem::ShowSmokeEffect() {
    host::Transform* modelTrans = model.get();
    HeaterSmoke::Show(smokeEfc, modelTrans ? modelTrans->findChild("Efc") : nullptr, itemData());
}

bool OvenItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) {
    if (!ContainerItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    // An item that joins while the oven is already heating gets its start here, since IsBurn does
    // nothing for an unchanged value.
    if (isBurn) item->StartBurn();
    return true;
}

void OvenItem::AfterFrameStep() {
    ContainerItem::AfterFrameStep();
    if (!isBurn) return;
    const float dt = object().world().time().deltaTime;
    Burnable::ForEachChild(*this, [dt](BaseItem& child) { child.Burn(dt); });
}
