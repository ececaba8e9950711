// Dressing the character: drawing its tops, print, trousers and shoes from their ids, and changing them
// for the garment dropped on it, the old one falling down beside it.
#include <algorithm>
#include <string>

#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/model/SceneModel.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/characters/ClothingItem.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemPop.hpp"

namespace {

// Where the old garment appears (above the character's origin) and the ground it falls to (below it).
constexpr float DROP_START_Y = CharacterItem::SIT_OFFSET_Y;
constexpr float TOPS_DROP_Y = -0.48f;
constexpr float PANTS_DROP_Y = -0.4f;
constexpr float SHOES_DROP_Y = -0.5f;
constexpr float EFFECT_Z = -0.003f;
constexpr float EXPLODE_TIME = 1.0f;
constexpr float BLINK_TIME = 3.0f;

template <std::size_t N>
bool Listed(const std::array<int, N>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

host::Vec3 Raised(host::Vec3 at, float dy) {
    return {at.x, at.y + dy, at.z};
}

// A garment of that row made above the character and dropped to the ground below it.
BaseItem* CreateAndDrop(IItemScene& scene, const ItemData* row, host::Vec3 at, float startY, float dropY) {
    if (!row) return nullptr;
    BaseItem* made = scene.CreateItem(row->id, {at.x, at.y + startY}, 0);
    if (made) made->DropDown(Raised(at, dropY), false);
    return made;
}

// The puff of a change: the sound, a burst and a sparkle at those heights above the character.
void ShowChange(host::Vec3 at, float explodeY, float blinkY) {
    ItemPop{.explodeOffset = {0.0f, explodeY, EFFECT_Z},
            .explodeTime = EXPLODE_TIME,
            .blinkOffset = {0.0f, blinkY, EFFECT_Z},
            .blinkTime = BLINK_TIME}
        .Show(at);
}

}  // namespace

void CharacterItem::InitTops(int id) {
    if (body) body->SetTops(id);
    for (Hand* hand : {leftHand.get(), rightHand.get()}) {
        if (hand) hand->SetClothing(id);
    }
}

void CharacterItem::InitTopsIcon(int id) {
    if (body) body->SetTopsIcon(id);
}

int CharacterItem::GetTopsId() const {
    return body ? body->topsId : 0;
}

void CharacterItem::InitPants(int id) {
    if (body) body->SetPants(id);
    Leg* right = rightLeg.get();
    // Trousers that hide the right lower leg hide its skin, what is put on it and its shoe.
    const auto hideRightLeg = [right](bool hidden) {
        if (!right) return;
        host::Transform* skin = right->lowerLegSprite ? &right->lowerLegSprite->object() : nullptr;
        for (host::Transform* part : {skin, right->attachPoint.get(), right->shoes.get()}) {
            if (part) part->setActive(!hidden);
        }
    };
    if (right && Listed(GameConst::HIDE_RIGHT_LEG_PANTS, right->clothingId) &&
        !Listed(GameConst::HIDE_RIGHT_LEG_PANTS, id)) {
        hideRightLeg(false);
    }
    for (Leg* leg : {leftLeg.get(), rightLeg.get()}) {
        if (leg) leg->SetClothing(id);
    }
    if (right && Listed(GameConst::HIDE_RIGHT_LEG_PANTS, right->clothingId)) hideRightLeg(true);
}

void CharacterItem::InitShoes(int id) {
    for (Leg* leg : {leftLeg.get(), rightLeg.get()}) {
        if (leg) leg->SetShoes(id);
    }
}

bool CharacterItem::ChangeTops(ClothingItem* tops) {
    const ItemData* row = tops ? tops->itemData() : nullptr;
    // A top without a row would take the worn one off and draw nothing: refused before anything moves.
    if (!row || !SceneModel::Instance().GetTopsData(row->topsId)) return false;
    const host::Vec3 at = GetPosition();
    BaseItem* worn = nullptr;
    for (const host::Handle<BaseItem>& child : childItems) {
        if (child && child->attachType == AttachType::Wear &&
            child->ScriptType() == ItemScriptTypeConst::CLOTHING) {
            worn = child.get();
            break;
        }
    }
    if (auto* old = dynamic_cast<ClothingItem*>(worn)) {
        old->SetPosition(at.x, at.y + DROP_START_Y);
        ReleaseAttachItem(old);
        old->CheckState();
        old->DropDown(Raised(at, TOPS_DROP_Y), false);
    } else if (body) {
        const ItemData* oldRow = SceneModel::Instance().GetClothingDataByTopsId(body->topsId);
        if (auto* made = dynamic_cast<ClothingItem*>(
                CreateAndDrop(ItemScene(), oldRow, at, DROP_START_Y, TOPS_DROP_Y))) {
            made->SetIcon(body->topsIconId);
        }
    }
    if (Listed(GameConst::NULL_PANTS_SHOES_TOPS, row->topsId)) {
        ChangePants(0);
        ChangeShoes(0);
    } else if (Listed(GameConst::NULL_PANTS_TOPS, row->topsId)) {
        ChangePants(0);
    }
    InitTops(row->topsId);
    InitTopsIcon(tops->topsIconId);
    AttachItem(tops, DepthType::Front, AttachType::Wear, false);
    ShowChange(at, 1.2f, 1.0f);
    return true;
}

bool CharacterItem::ChangePants(int id) {
    // Trousers without a row would take the worn ones off and draw nothing.
    if (id != 0 && !SceneModel::Instance().GetPantsData(id)) return false;
    const host::Vec3 at = GetPosition();
    if (body && body->pantsId != 0) {
        CreateAndDrop(ItemScene(), SceneModel::Instance().GetItemDataByPantsId(body->pantsId), at,
                      DROP_START_Y, PANTS_DROP_Y);
    }
    if (Listed(GameConst::NULL_SHOES_PANTS, id)) ChangeShoes(0);
    InitPants(id);
    ShowChange(at, 0.4f, 0.4f);
    return true;
}

bool CharacterItem::ChangeShoes(int id) {
    if (isLock) return false;
    if (id != 0 && !SceneModel::Instance().GetShoesData(id)) return false;
    const host::Vec3 at = GetPosition();
    // Bare feet leave nothing to drop.
    const int worn = leftLeg ? leftLeg->shoesId : 0;
    if (worn != 0)
        CreateAndDrop(ItemScene(), SceneModel::Instance().GetItemDataByShoesId(worn), at, 0.0f, SHOES_DROP_Y);
    InitShoes(id);
    ShowChange(at, 0.6f, 0.2f);
    return true;
}
