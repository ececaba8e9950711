#include "items/framework/HadRopeItem.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/core/world.hpp"
#include "items/framework/IItemScene.hpp"

namespace {

// Fraction of the remaining way per second of the glide back.
constexpr float PUT_BACK_SPEED = 10.0f;
constexpr float PUT_BACK_EPSILON = 0.01f;
constexpr float MAX_ROPE_LENGTH = 2.0f;
// The tool has always converted with this value; kept so the reach stays where players know it.
constexpr float LIMIT_PI = 3.14f;

}  // namespace

void HadRopeItem::SetOriginalPoint(host::Transform* val) {
    originalPoint = val;
}

void HadRopeItem::InitPlaceItem() {
    const ItemData* row = itemData();
    BaseItem* holder = row ? ItemScene().GetItemById(row->scriptParams) : nullptr;
    placeItem = holder;
    if (holder && !parentItem) holder->AttachItem(this, DepthType::Front, AttachType::PlacePoint, true);
}

void HadRopeItem::OnReleaseAttachItem(BaseItem* oldParent) {
    BaseItem::OnReleaseAttachItem(oldParent);
    if (!isDrag && oldParent && oldParent != placeItem.get()) PutBackPlaceItem();
}

void HadRopeItem::PutBackPlaceItem() {
    moveAnimType = MoveAnimType::Static;
    BaseItem* holder = placeItem.get();
    // An item on its way out (swallowed by a bin, removed from the place) is released from its parent as it
    // goes: hung back on the holder it would stay there as a dead child.
    if (!holder || isDestroy || object().destroying()) return;
    if (BaseItem* parent = parentItem.get()) parent->ReleaseAttachItem(this);
    needBack = true;
    holder->AttachItem(this, DepthType::Front, AttachType::PlacePoint, false);
    if (holder->archiveData) SetArchiveDataPosition(holder->archiveData->x, holder->archiveData->y);
    if (depthSystem) depthSystem->SortBaseNode();
    PlayDragRotateAnim(true);
}

void HadRopeItem::UpdatePutBackAnim() {
    BaseItem* holder = placeItem.get();
    if (isDrag || !needBack || !holder) return;
    const float t = std::min(1.0f, PUT_BACK_SPEED * object().world().time().deltaTime);
    const host::Vec3 local = object().localPosition();
    const float x = std::lerp(local.x, 0.0f, t);
    const float y = std::lerp(local.y, 0.0f, t);
    if (std::fabs(x) > PUT_BACK_EPSILON || std::fabs(y) > PUT_BACK_EPSILON) {
        SetLocalPosition(x, y);
        return;
    }
    SetLocalPosition(0.0f, 0.0f);
    needBack = false;
    if (!parentItem) holder->AttachItem(this, DepthType::Front, AttachType::PlacePoint, false);
}

void HadRopeItem::LimitLength() {
    host::Transform* anchor = originalPoint.get();
    if (!isDrag || !anchor || !isLimitLength) return;
    const host::Vec3 pos = GetPosition();
    const host::Vec3 anchorPos = anchor->position();
    if ((pos - anchorPos).xy().length() <= MAX_ROPE_LENGTH) return;
    const float a = GetAngle(pos, anchorPos) * LIMIT_PI / 180.0f;
    SetPosition(anchorPos.x + MAX_ROPE_LENGTH * std::cos(a), anchorPos.y + MAX_ROPE_LENGTH * std::sin(a));
}

float HadRopeItem::GetAngle(host::Vec3 from, host::Vec3 to) {
    const float dx = from.x - to.x;
    const float dy = from.y - to.y;
    if (dy == 0.0f && dx < 0.0f) return 180.0f;
    const float length = std::sqrt(dx * dx + dy * dy);
    // The same point: no direction, and no NaN either.
    if (length == 0.0f) return 0.0f;
    const float angle = std::acos(std::clamp(dx / length, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
    return dy < 0.0f ? -angle : angle;
}
