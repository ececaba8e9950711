// The baby's rig, its garments drawn from the sheet and dressing it in a new one, its face step and where it
// lands when dropped.
#include "items/other/baby/BabyItem.hpp"

#include <string>

#include "core/assets/AssetBundleManager.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/model/SceneModel.hpp"
#include "host/core/world.hpp"
#include "host/log.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/other/baby/BabyClothingItem.hpp"

namespace {

using Zone = ItemComponentTrigger::Type;

// Body sprite and the garment objects, and the tops in front of them; head (units of 1e-5).
constexpr float BODY_Z = 0.0f;
// A lower value lies nearer the viewer: tops at -1 cover the body at 0, and the head at -2 covers
// both.
constexpr float TOPS_Z = -1.0f;
constexpr float HEAD_Z = -2.0f;

const std::string GARMENT_PATH = "Model/Body/BabyClothing/";

// The old garment falls from the baby to this far below it; the pop of a change shows above the baby.
constexpr float GARMENT_DROP_Y = 0.4f;
constexpr host::Vec3 CHANGE_EFFECT_OFFSET{0.0f, 0.4f, -0.003f};
constexpr float EXPLODE_TIME = 1.0f;
constexpr float BLINK_TIME = 3.0f;

}  // namespace

// Builds the parts first, because the triggers below hang on their transforms, and only then
// dresses them from the saved record.
void BabyItem::InitCharacter() {
    host::Transform* rig = model.get();
    const auto at = [rig](const char* path) { return CharacterComponent::Find(rig, path); };
    body = std::make_unique<Body>(at("Body"), BODY_Z, TOPS_Z, BODY_Z, BODY_Z, BODY_Z, BODY_Z);
    head = std::make_unique<Head>(at("Body/Head"), HEAD_Z);
    face = std::make_unique<Face>(at("Body/Head/Face"));

    CharacterItem* self = this;
    const auto enter = ItemComponentTrigger::Bind(self, &CharacterItem::OnComponentEnterTrigger);
    const auto exit = ItemComponentTrigger::Bind(self, &CharacterItem::OnComponentExitTrigger);
    const auto attach = ItemComponentTrigger::Bind(self, &CharacterItem::OnComponentAttachItemTrigger);
    InitComponentTrigger(head->transform.get(), Zone::Head, {}, {}, attach);
    InitComponentTrigger(face->transform.get(), Zone::Face, {}, {}, attach);
    // The mouth alone reports entering and leaving; head, face and body react only to an item
    // being attached.
    InitComponentTrigger(face->mouth.get(), Zone::Mouth, enter, exit, {});
    InitComponentTrigger(body->transform.get(), Zone::Body, {}, {}, attach);

    const ItemArchiveData* record = archiveData.get();
    // Without a record the rig keeps the look of its model, and no blink time is drawn here.
    if (!record) return;
    InitTops(record->topsId);
    InitBody(record->bodyId, record->bodyColor);
    InitHead(record->headId);
    InitFace(record->browId, record->eyeId, record->noseId, record->mouthId, record->featureId);
    ResetBlinkTime();
}

// Copies the sprite and the x and y of the sheet's garment onto the baby's front tops sprite. Id 0
// undresses the baby; a missing garment returns before topsId changes, so id and picture stay in
// step.
void BabyItem::InitTops(int id) {
    if (!body) return;
    if (id == 0) {
        body->SetTops(0);
        return;
    }
    // A garment the sheet lacks would leave the baby bare: keep what it wears.
    const host::Object* node = GarmentNode(id);
    if (!node) return;
    const host::SpriteRenderer* source = node->getComponent<host::SpriteRenderer>();
    body->topsId = id;
    if (host::SpriteRenderer* front = body->topsSprite.get()) {
        front->setSprite(source->sprite());
        host::Object& target = front->object();
        const host::Vec3 from = node->localPosition();
        // Only x and y come from the sheet. The target keeps its own z, otherwise the garment
        // would lose its layer between body and head.
        target.setLocalPosition({from.x, from.y, target.localPosition().z});
    }
    if (body->topsBackSprite) body->topsBackSprite->setSprite(nullptr);
}

// A node without a sprite renderer counts as missing too, so callers may use the renderer of a
// returned node without a check.
const host::Object* BabyItem::GarmentNode(int id) {
    const host::Object* sheet = AssetBundleManager::Instance().characterResModel.get();
    const host::Object* node = sheet ? sheet->find(GARMENT_PATH + std::to_string(id)) : nullptr;
    if (node && node->getComponent<host::SpriteRenderer>()) return node;
    host::logError("baby garment " + std::to_string(id) + " is missing from the character sheet");
    return nullptr;
}

// Runs every refusal before the first change, then drops the old garment, puts on the new one and
// shows the pop.
bool BabyItem::ChangeTops(BabyClothingItem* tops) {
    if (isLock || !tops) return false;
    const ItemData* row = tops->itemData();
    if (!row) {
        host::logError("a baby garment without a row cannot dress the baby");
        return false;
    }
    // Checked before the old garment drops: a garment the sheet cannot draw leaves the baby as it is.
    if (!GarmentNode(row->topsId)) return false;
    const host::Vec3 at = GetPosition();
    // Must be read before InitTops overwrites topsId, or the new garment would fall instead of the
    // old. When no row matches the old id, nothing falls.
    const ItemData* old = body ? SceneModel::Instance().GetBabyClothingDataByTopsId(body->topsId) : nullptr;
    // The old garment appears at the baby and drops 0.4 below it: with the baby at y 2.0 it goes
    // to y 1.6.
    if (BaseItem* fallen = old ? ItemScene().CreateItem(old->id, {at.x, at.y}, 0) : nullptr)
        fallen->DropDown({at.x, at.y - GARMENT_DROP_Y, at.z}, false);
    InitTops(row->topsId);
    ItemPop{.explodeOffset = CHANGE_EFFECT_OFFSET,
            .explodeTime = EXPLODE_TIME,
            .blinkOffset = CHANGE_EFFECT_OFFSET,
            .blinkTime = BLINK_TIME}
        .Show(at);
    return true;
}

// The body id is ignored: only the colour varies.
void BabyItem::InitBody(int, Color32 color) {
    if (body) body->SetColor(color);
}

void BabyItem::LateUpdateAction() {
    LateUpdateBlink();
    LateUpdateCure();
    if (face) face->LatedUpdate(object().world().time().deltaTime);
}

void BabyItem::ResetBlinkTime() {
    blinkTime = object().world().random().range(MIN_BLINK_TIME, MAX_BLINK_TIME);
}

// Calls BaseItem directly, so the press does not pass through CharacterItem.
void BabyItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    ChangeFaceAnimation(Face::State::Happy);
}

int BabyItem::CalculateAngle() {
    if (attachType == AttachType::LieLeftPlace) return LIE_ANGLE;
    return CharacterItem::CalculateAngle();
}

// A seat is tried before a bed, and the first that takes the baby ends the search; the character's
// own landing runs only when both refuse.
void BabyItem::CheckColls() {
    if (DropOnSeats() || DropInBed()) return;
    CharacterItem::CheckColls();
}

bool BabyItem::DropOnSeats() {
    for (const ColliderData& entry : itemColls) {
        BaseItem* seat = entry.item.get();
        // AttachItem stands last because it is the test that attaches: a seat that fails an
        // earlier test is never asked.
        if (!seat || !seat->CanSit() || !seat->AttachItem(this, DepthType::Front, AttachType::Sit, false))
            continue;
        DropOnSeat(*seat, 0.0f);
        return true;
    }
    return false;
}

// Looks for a baby bed among the touched platforms, attaches the baby to it lying left, then lets
// it fall to a free spot on the bed.
bool BabyItem::DropInBed() {
    const host::Vec3 at = object().position();
    for (const ColliderData& entry : platformColls) {
        BaseItem* bed = entry.item.get();
        const host::BoxCollider* coll = entry.coll.get();
        if (!bed || !coll || bed->ScriptType() != ItemScriptTypeConst::BABY_BED) continue;
        // The bed's collider may not sit higher than the baby: with the baby at y 1.0, a collider
        // at y 1.2 is passed over and one at y 0.8 is accepted.
        if (coll->object().position().y > at.y || !bed->CanLie()) continue;
        if (!bed->AttachItem(this, DepthType::Ahead, AttachType::LieLeftPlace, false)) continue;
        const PlacePointData point =
            CheckPlatform(at, LayerConst::PLATFORM, bed->GetPlatform(), false, true, LIE_ANGLE);
        // By now the baby is attached, so it needs somewhere to land even if CheckPlatform finds
        // no point: the bed model's position, or the bed's own without a model.
        const host::Vec3 fallback = bed->model ? bed->model->position() : bed->object().position();
        FreeFall({at.x, at.y}, point.result ? point.position : host::Vec2{fallback.x, fallback.y}, false);
        return true;
    }
    return false;
}
