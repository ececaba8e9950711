// The base item's drop resolution: the steps tried, in a fixed order, when a dragged item is let go. The
// first step that takes the item ends the drop; the last one (the ground) always does.
#include <array>
#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/events/BaseEvent.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/util/NumberFormat.hpp"
#include "host/log.hpp"
#include "host/tween/tweens.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/ItemPop.hpp"

namespace {

using Zone = ItemComponentTrigger::Type;

// The swallow into a bin.
constexpr float SWALLOW_TIME = 0.35f;
constexpr float SWALLOW_SCALE = 0.2f;
constexpr float SWALLOW_JUMP_POWER = 0.6f;
constexpr float SWALLOW_Z = -0.001f;
// The combination's effects, above the new item and in front of it.
constexpr host::Vec3 COMPOSE_EFFECT_OFFSET{0.0f, 0.4f, -0.0004f};
constexpr float EXPLODE_LIFE_TIME = 1.0f;
constexpr float BLINK_LIFE_TIME = 3.0f;

bool HasLiveChild(const BaseItem& item) {
    for (const host::Handle<BaseItem>& child : item.childItems) {
        if (child) return true;
    }
    return false;
}

void FireRemoveItem(std::uint32_t index) {
    GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, index));
}

// A receiving zone: which dropped items it is for, which zones, whether their owner takes the item, and
// the point (local to what the zone returns) the item glides to.
struct ZoneRule {
    bool (*wanted)(BaseItem& item);
    Zone first;
    Zone second;
    bool (*ownerTakes)(BaseItem& owner, BaseItem& item);
    host::Vec2 (*point)(const ItemData& row, const BaseItem& owner);
};

constexpr ZoneRule FACE{[](BaseItem& item) { return item.CanPlaceInFace(); }, Zone::Face, Zone::Face,
                        [](BaseItem& owner, BaseItem&) { return owner.CanPutFace(); },
                        [](const ItemData& row, const BaseItem&) {
                            return host::Vec2{row.putFaceX, row.putFaceY};
                        }};
constexpr ZoneRule HEAD{[](BaseItem& item) { return item.CanPlaceInHead(); }, Zone::Head, Zone::Head,
                        [](BaseItem& owner, BaseItem& item) { return owner.CanPutHead(&item); },
                        [](const ItemData& row, const BaseItem& owner) {
                            // A pet wears things on its head without the lift a character's head needs.
                            const bool pet = owner.ScriptType() == ItemScriptTypeConst::ANIMAL_B;
                            return host::Vec2{row.putHeadX, pet ? 0.0f : row.putHeadY};
                        }};
constexpr ZoneRule BODY{[](BaseItem& item) { return item.CanPlaceInBody(); }, Zone::Body, Zone::Body,
                        [](BaseItem& owner, BaseItem&) { return owner.CanPutBody(); },
                        [](const ItemData& row, const BaseItem&) {
                            return host::Vec2{row.putBodyX, row.putBodyY};
                        }};
constexpr ZoneRule HAND_PUT{[](BaseItem& item) { return item.CanPlaceInHand(); }, Zone::LeftHand,
                            Zone::RightHand, [](BaseItem& owner, BaseItem&) { return owner.CanPutHand(); },
                            [](const ItemData& row, const BaseItem&) {
                                return host::Vec2{row.putHandX, row.putHandY};
                            }};
constexpr ZoneRule HOLD{[](BaseItem& item) { return item.CanHoldInHand(); }, Zone::LeftHand, Zone::RightHand,
                        // A hand never holds the item that carries its own character.
                        [](BaseItem& owner, BaseItem& item) { return !item.ContainsChild(&owner); },
                        [](const ItemData& row, const BaseItem&) {
                            return host::Vec2{row.holdX, row.holdY};
                        }};

// The first zone of the rule whose owner takes the item and whose handler attaches it; the item then
// glides to the rule's point on what the handler returned. A refusing zone leaves the scan going on.
bool PutInZone(BaseItem& item, const ZoneRule& rule) {
    const ItemData* row = item.itemData();
    if (!row || !rule.wanted(item)) return false;
    // The handlers re-parent the item and may touch its contacts: entries are read by index, afresh.
    for (std::size_t i = 0; i < item.itemCompColls.size(); ++i) {
        const ColliderData entry = item.itemCompColls[i];
        ItemComponentTrigger* trigger = entry.trigger.get();
        BaseItem* owner = entry.item.get();
        if (!trigger || !owner || (trigger->type != rule.first && trigger->type != rule.second)) continue;
        if (!trigger->OnAttachItem || !rule.ownerTakes(*owner, item)) continue;
        host::Transform* holder = trigger->OnAttachItem(&item, trigger);
        if (!holder) continue;
        item.moveToTrans = holder;
        item.MoveToLocalPosition(rule.point(*row, *owner));
        return true;
    }
    return false;
}

bool ScriptStart(BaseItem& item) {
    return item.ScriptCheckCollsStart();
}

bool Eat(BaseItem& item) {
    if (!item.CanEat()) return false;
    for (const ColliderData& entry : item.itemCompColls) {
        const ItemComponentTrigger* trigger = entry.trigger.get();
        BaseItem* owner = entry.item.get();
        if (!trigger || trigger->type != Zone::Mouth || !owner || !owner->CanEatThings()) continue;
        owner->EatThings(&item);
        item.BeEaten(owner);
        return true;
    }
    return false;
}

bool Face(BaseItem& item) {
    return PutInZone(item, FACE);
}
bool Head(BaseItem& item) {
    return PutInZone(item, HEAD);
}
bool Body(BaseItem& item) {
    return PutInZone(item, BODY);
}
bool HandPut(BaseItem& item) {
    return PutInZone(item, HAND_PUT);
}
bool Hold(BaseItem& item) {
    return PutInZone(item, HOLD);
}

const ComposeData* RuleFor(const ItemData& row, const std::string& otherId) {
    for (const ComposeData& rule : *row.composeData) {
        if ((rule.id1 == row.id && rule.id2 == otherId) || (rule.id2 == row.id && rule.id1 == otherId))
            return &rule;
    }
    return nullptr;
}

// Two items of a combination rule become a third at the other item's place; this item goes. A result that
// cannot be made leaves the drop to the steps after this one.
bool Compose(BaseItem& item) {
    const ItemData* row = item.itemData();
    if (!row || !row->composeData || HasLiveChild(item)) return false;
    for (const ColliderData& entry : item.itemColls) {
        BaseItem* other = entry.item.get();
        if (!other || other->parentItem || HasLiveChild(*other)) continue;
        const ComposeData* rule = RuleFor(*row, other->ConfigId());
        if (!rule) continue;
        const host::Vec3 at = other->GetPosition();
        BaseItem* made = item.ItemScene().ChangeItem(other, rule->id3);
        if (!made) return false;
        made->DropDown(at, true);
        FireRemoveItem(item.Index());
        ItemPop{.explodeOffset = COMPOSE_EFFECT_OFFSET,
                .explodeTime = EXPLODE_LIFE_TIME,
                .blinkOffset = COMPOSE_EFFECT_OFFSET,
                .blinkTime = BLINK_LIFE_TIME}
            .Show(made->GetPosition());
        return true;
    }
    return false;
}

bool ScriptEnd(BaseItem& item) {
    return item.ScriptCheckCollsEnd();
}

// The end of the swallow: the bin shakes, and the scene removes the item.
void Swallowed(const host::Handle<BaseItem>& bin, std::uint32_t index) {
    if (BaseItem* live = bin.get()) live->PlayDestroyShakeAnim();
    AudioManager::Instance().PlaySound(AudioConst::DESTROY_1, 0);
    FireRemoveItem(index);
}

void Swallow(BaseItem& item, BaseItem& bin) {
    item.isDestroy = true;
    // The swallow owns the scale from here: a pick-up zoom still running would fight it.
    item.zoomAnimType = BaseItem::ZoomAnimType::Static;
    item.SetColliderEnabled(true);
    bin.AttachItem(&item, DepthType::Front, BaseItem::AttachType::Place, false);
    const host::Vec3 mouth = bin.GetDestroyPoint()->position() + host::Vec3{0.0f, 0.0f, SWALLOW_Z};
    const host::Handle<BaseItem> binHandle(&bin);
    const std::uint32_t index = item.Index();
    host::Tweens* tweens = host::Tweens::of(item.object().world());
    // Without the tweening facility the item is gone at once rather than never.
    if (!tweens) {
        Swallowed(binHandle, index);
        return;
    }
    host::TweenOptions scale;
    scale.duration = SWALLOW_TIME;
    tweens->scaleTo(item.object(), {SWALLOW_SCALE, SWALLOW_SCALE, 1.0f}, scale);
    host::TweenOptions jump;
    jump.duration = SWALLOW_TIME;
    jump.onComplete = [binHandle, index] { Swallowed(binHandle, index); };
    tweens->jumpTo(item.object(), mouth, SWALLOW_JUMP_POWER, 1, jump);
}

bool Bin(BaseItem& item) {
    if (!item.CanDestory()) return false;
    for (const ColliderData& entry : item.itemColls) {
        BaseItem* bin = entry.item.get();
        if (!bin || !bin->CanDestroyItem(&item)) continue;
        Swallow(item, *bin);
        return true;
    }
    return false;
}

bool PlatformOrWater(BaseItem& item) {
    return item.CheckPlatforms(item.platformColls) || item.CheckWater(item.platformColls);
}

std::string PositionText(host::Vec3 p) {
    return "(" + NumberFormat::FormatFixed(p.x, 2) + ", " + NumberFormat::FormatFixed(p.y, 2) + ", " +
           NumberFormat::FormatFixed(p.z, 2) + ")";
}

bool Ground(BaseItem& item) {
    const ItemData* row = item.itemData();
    const host::Vec3 pos = item.GetPosition();
    const PlacePointData ground = item.CheckPlatform(pos, LayerConst::GROUND, nullptr, false, true,
                                                     row ? static_cast<float>(row->normalAngle) : 0.0f);
    if (ground.result) {
        item.FreeFall(pos.xy(), ground.position, true);
    } else {
        const int mapId = item.ItemScene().GetMapId();
        host::logError("物品未找到可以放置的地表" + item.ConfigId() + " 地图ID：" + std::to_string(mapId) +
                       " 位置：" + PositionText(pos));
        // It stays where it was let go.
        item.SetArchiveDataPosition(pos.x, pos.y);
    }
    item.ItemScene().AttachItemToLayer(&item, 0);
    return true;
}

using DropStep = bool (*)(BaseItem& item);

// The order of the drop: the item's own hook, the receivers on characters and pets, the combination, the
// item's late hook, then the places an item can simply land.
constexpr std::array<DropStep, 12> DROP_STEPS{
    ScriptStart, Eat, Face, Head, Body, HandPut, Hold, Compose, ScriptEnd, Bin, PlatformOrWater, Ground};

}  // namespace

void BaseItem::CheckColls() {
    for (DropStep step : DROP_STEPS) {
        if (step(*this)) return;
    }
}
