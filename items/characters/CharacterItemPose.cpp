// The character's poses on seats and beds, the swing of its limbs while carried and where a dropped
// character sits or lies down.
#include <algorithm>

#include "core/config/ItemData.hpp"
#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/ICharacterPoses.hpp"
#include "items/framework/IItemScene.hpp"

namespace {

using AnimName = CharacterAnimator::AnimName;

// A move of up to this much sideways in a frame gives no sideways swing.
constexpr float SWING_DEAD_ZONE = 0.2f;
// In degrees; lying on the right uses the same angle negated, -90.
constexpr int LIE_LEFT_ANGLE = 90;

// For an attach type without a pose it returns false and leaves pose as the caller set it.
bool PoseOf(BaseItem::AttachType type, AnimName& pose) {
    switch (type) {
        case BaseItem::AttachType::Sit:
            pose = AnimName::Sit;
            return true;
        case BaseItem::AttachType::LieLeft:
            pose = AnimName::LieLeft;
            return true;
        case BaseItem::AttachType::LieRight:
            pose = AnimName::LieRight;
            return true;
        case BaseItem::AttachType::LieCenter:
            pose = AnimName::LieCenter;
            return true;
        default:
            return false;
    }
}

// A bed's lieType as the attach type it lies the character down with.
bool LieTypeOf(std::uint8_t lieType, BaseItem::AttachType& type) {
    switch (lieType) {
        case 1:
            type = BaseItem::AttachType::LieLeft;
            return true;
        case 2:
            type = BaseItem::AttachType::LieRight;
            return true;
        case 3:
            type = BaseItem::AttachType::LieCenter;
            return true;
        default:
            return false;
    }
}

host::Vec2 XY(host::Vec3 p) {
    return {p.x, p.y};
}

}  // namespace

namespace {

// Stateless: one serves every world.
class CharacterPoses final : public ICharacterPoses {
  public:
    // Returns whether the character really ended up in the pose. ChangeAnimation reports nothing,
    // so the animator's current animation is compared with the one asked for. A character without
    // an animator accepts any type that has a pose.
    bool TakePose(BaseItem& item, BaseItem::AttachType type) override {
        auto* character = dynamic_cast<CharacterItem*>(&item);
        // An item of the character's script type without the character's parts has no pose to refuse.
        if (!character) return true;
        AnimName pose = AnimName::Idle;
        if (!PoseOf(type, pose)) return false;
        character->ChangeAnimation(pose);
        return !character->animator || character->animator->animName == pose;
    }
    void ShowSleepFace(BaseItem& item) override {
        if (auto* character = dynamic_cast<CharacterItem*>(&item))
            character->ChangeFaceAnimation(Face::State::Sleep);
    }
};

}  // namespace

void CharacterItem::RegisterPoses(host::World& world) {
    // Shared by every world that registers, and static so that the pointer handed over stays valid
    // after this call.
    static CharacterPoses poses;
    ICharacterPoses::Register(world, &poses);
}

void CharacterItem::ChangeAnimation(AnimName animName) {
    if (animator) animator->ChangeAnimation(animName);
}

void CharacterItem::ResetComponentState() {
    ChangeAnimation(AnimName::Idle);
}

// Only the two sideways lying types turn the character; lying in the centre, sitting and the rest
// keep the base item's angle.
int CharacterItem::CalculateAngle() {
    if (attachType == AttachType::LieLeft) return LIE_LEFT_ANGLE;
    if (attachType == AttachType::LieRight) return -LIE_LEFT_ANGLE;
    return BaseItem::CalculateAngle();
}

void CharacterItem::OnReleaseAttachItem(BaseItem* oldParent) {
    BaseItem::OnReleaseAttachItem(oldParent);
    // Clears a face that belonged to the old place, such as the sleep face shown on a bed.
    ChangeFaceAnimation(Face::State::Default);
}

// Turns the distance moved since the last call into limb swing. The differences are old minus new,
// so dx is positive for a move to the left and dy for a move down. Sideways wins over down, and a
// move up adds nothing.
void CharacterItem::OnMove() {
    const host::Vec3 at = object().position();
    // The first move has no earlier position to compare with, so it only records one.
    if (lastMovePos != UNSET_MOVE_POS && animator) {
        const float dx = lastMovePos.x - at.x;
        const float dy = lastMovePos.y - at.y;
        // The dead zone is subtracted so the swing grows from zero: a move from x 1.0 to 0.5 gives
        // dx 0.5 and power 0.3 on channel 1, and the same move to the right gives 0.3 on channel
        // 2.
        if (dx > SWING_DEAD_ZONE)
            animator->AddPower(1, dx - SWING_DEAD_ZONE);
        else if (dx < -SWING_DEAD_ZONE)
            animator->AddPower(2, -dx - SWING_DEAD_ZONE);
        else if (dy > 0.0f)
            animator->AddPower(0, dy);
    }
    // Recorded even without an animator or a swing, so the next difference covers one move only.
    lastMovePos = {at.x, at.y};
}

// Decides where a dropped character goes, and the order is the priority: storage box, seat, bed,
// then the base item's handling. Characters of another script type go straight to the base.
void CharacterItem::CheckColls() {
    if (ScriptType() != ItemScriptTypeConst::CHARACTER) {
        BaseItem::CheckColls();
        return;
    }
    // The entries are handles that may have gone empty, so a list with entries counts only if at
    // least one of them still refers to something.
    if (!storageBoxColls.empty() && std::any_of(storageBoxColls.begin(), storageBoxColls.end(),
                                                [](const auto& coll) { return static_cast<bool>(coll); })) {
        ItemScene().AttachItemToLayer(this, GameConst::LAYER_STORAGE_BOX);
        CheckDontPutOtherSceneItem();
        return;
    }
    // Asking one leg is enough, because OnComponentEnterTrigger adds a seat to both.
    BaseItem* seat = leftLeg ? leftLeg->FirstTarget() : nullptr;
    // AttachItem comes last since it changes state; if the seat refuses, the drop goes on to the
    // beds.
    if (seat && seat->CanSit() && seat->AttachItem(this, DepthType::Front, AttachType::Sit, false)) {
        DropOnSeat(*seat, SIT_OFFSET_Y);
        return;
    }
    if (DropOnBed()) return;
    BaseItem::CheckColls();
}

// Moves a character that is already attached to the seat into its sitting place, by the seat's
// sitType. The offset is downwards in every case: a sitOffsetY of 0.5 puts the character 0.5 below
// the point found. A seat without a row counts as type 0.
void CharacterItem::DropOnSeat(BaseItem& seat, float sitOffsetY) {
    const host::Vec2 from = XY(object().position());
    const host::Vec2 sitOffset{0.0f, -sitOffsetY};
    const ItemData* row = seat.itemData();
    const auto sitType = static_cast<ItemData::SIT_TYPE>(row ? row->sitType : 0);
    if (sitType == ItemData::SIT_TYPE::Point) {
        FreeFall(from, XY(seat.GetSitPoint()->position()) + sitOffset, true);
        return;
    }
    if (sitType == ItemData::SIT_TYPE::PointLocal) {
        const host::Vec2 to = XY(seat.GetSitPoint()->position()) + sitOffset;
        // This type does not fall. The world position goes into the archive data, while the
        // character itself is placed by a local offset.
        SetArchiveDataPosition(to.x, to.y);
        MoveToLocalPosition(sitOffset);
        return;
    }
    // The probe starts sitOffsetY above the character and the result is lowered by the same
    // amount, so the search is made from sitting height and the fall ends at the character's own
    // origin.
    const host::Vec3 probeFrom = object().position() + host::Vec3{0.0f, sitOffsetY, 0.0f};
    const PlacePointData point =
        CheckPlatform(probeFrom, LayerConst::PLATFORM, seat.GetPlatform(), false, true, 0.0f);
    // If no platform of the seat is found, the seat's model position stands in, or the item's own
    // when it has no model.
    const host::Vec2 to =
        point.result ? point.position : XY(seat.model ? seat.model->position() : seat.object().position());
    FreeFall(from, to + sitOffset, true);
}

// Tries the beds in sorted order and takes the first that accepts the character. Returns false
// with nothing attached when none does, so CheckColls can go on.
bool CharacterItem::DropOnBed() {
    // Sorting works on a copy, so platformColls keeps its own order.
    std::vector<ColliderData> beds = platformColls;
    SortCollList(beds);
    const float y = object().position().y;
    for (const ColliderData& entry : beds) {
        BaseItem* bed = entry.item.get();
        const host::BoxCollider* coll = entry.coll.get();
        const ItemData* row = bed ? bed->itemData() : nullptr;
        AttachType lie = AttachType::None;
        if (!row || !coll || !LieTypeOf(row->lieType, lie) || !bed->CanLie()) continue;
        // Only beds at or below the character count: dropped at y 1.2, it passes over a bed
        // collider at 1.5.
        if (coll->object().position().y > y) continue;
        if (!bed->AttachItem(this, DepthType::Ahead, lie, false)) continue;
        // The lie point is used as it is, with no offset like the one for seats.
        FreeFall(XY(object().position()), XY(bed->GetLiePoint()->position()), false);
        return true;
    }
    return false;
}
