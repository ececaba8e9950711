/*
 * Balls stay attached to the hoop on their way down, and each frame lets go of those that have
 * come to the check point or below it. The net's sound and animation start together, and only when
 * the animation is not already running, so balls close behind one another share one sway.
 */
#include "items/other/outdoor/BasketballHoopItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"

void BasketballHoopItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    dropPoint = modelTrans->findChild("DropPoint");
    checkPoint = modelTrans->findChild("CheckPoint");
    if (host::Transform* net = modelTrans->findChild("Animation")) anim = net->getComponent<FrameAnimation>();
}

void BasketballHoopItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    const host::Transform* check = checkPoint.get();
    if (!check || childItems.empty()) return;
    const float bottom = check->position().y;
    // Walking from the back keeps the indexes still to be visited valid when a released ball
    // leaves the list.
    for (std::size_t i = childItems.size(); i-- > 0;) {
        BaseItem* ball = childItems[i].get();
        if (!ball || ball->GetPosition().y > bottom) continue;
        // Read before the release, so the drop starts from where the ball was while attached.
        const host::Vec3 at = ball->GetPosition();
        ReleaseAttachItem(ball);
        ball->DropDown(at, false);
        FrameAnimation* net = anim.get();
        if (net && !net->isPlaying) {
            AudioManager::Instance().PlaySound(AudioConst::BASKETBALL_HOOP, 0);
            net->Play(false);
        }
    }
}

bool BasketballHoopItem::CanPlaceItem(BaseItem* item) {
    const host::Transform* drop = dropPoint.get();
    if (item && drop && item->GetPosition().y < drop->position().y) return false;
    return BaseItem::CanPlaceItem(item);
}
