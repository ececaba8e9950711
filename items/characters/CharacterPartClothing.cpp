// The garments as the character's parts draw them: tops and trousers on the body, sleeves on the arms,
// trouser legs and shoes on the legs, and the parts that items put on a limb hide.
#include <string>

#include "core/assets/AssetBundleManager.hpp"
#include "core/model/SceneModel.hpp"
#include "host/log.hpp"
#include "items/characters/Body.hpp"
#include "items/characters/Hand.hpp"
#include "items/characters/Leg.hpp"

namespace {

// Takes the picture away but leaves the object active and in place, ready for the next Draw.
void Clear(const host::Handle<host::SpriteRenderer>& target) {
    if (target) target->setSprite(nullptr);
}

// The clothing sprite of that name at local (x, y); an empty name clears the sprite and leaves the
// renderer where it is.
void Draw(const host::Handle<host::SpriteRenderer>& target, const std::string& name, float x, float y) {
    host::SpriteRenderer* renderer = target.get();
    if (!renderer) return;
    if (name.empty()) {
        renderer->setSprite(nullptr);
        return;
    }
    renderer->setSprite(AssetBundleManager::Instance().GetClothingSprite(name));
    host::Object& object = renderer->object();
    object.setLocalPosition({x, y, object.localPosition().z});
}

void SetActive(const host::Handle<host::Transform>& trans, bool val) {
    if (trans) trans->setActive(val);
}

// One side of a garment row: the upper and lower segment of the left or the right limb.
struct Segments {
    // The names are references into the config row, not copies, so a Segments must not outlive the
    // row it was made from.
    const std::string& upper;
    float upperX, upperY;
    const std::string& lower;
    float lowerX, lowerY;
};

// Works for tops and trousers alike, because both rows name their left and right segments the same
// way.
template <class Row>
Segments SideOf(const Row& row, bool left) {
    if (left) {
        return {row.leftUpperSprite, row.leftUpperX, row.leftUpperY,
                row.leftLowerSprite, row.leftLowerX, row.leftLowerY};
    }
    return {row.rightUpperSprite, row.rightUpperX, row.rightUpperY,
            row.rightLowerSprite, row.rightLowerX, row.rightLowerY};
}

}  // namespace

// An id of 0 takes the top off. An unknown id is logged and the top worn before stays, with topsId
// unchanged, so the id and the sprites keep matching.
void Body::SetTops(int id) {
    if (id == 0) {
        topsId = 0;
        Clear(topsSprite);
        Clear(topsBackSprite);
        return;
    }
    const TopsData* row = SceneModel::Instance().GetTopsData(id);
    if (!row) {
        host::logError("衣服 " + std::to_string(id) + " 不存在");
        return;
    }
    // Wearing the same top again needs no new sprites.
    if (row->id == topsId) return;
    topsId = row->id;
    Draw(topsSprite, row->topsSprite, row->topsX, row->topsY);
    Draw(topsBackSprite, row->topsBackSprite, row->topsBackX, row->topsBackY);
}

// Follows the same rules as SetTops: 0 clears, an unknown id is logged and changes nothing, and
// the current id is not drawn again.
void Body::SetPants(int id) {
    if (id == 0) {
        pantsId = 0;
        Clear(pantsSprite);
        Clear(pantsBackSprite);
        return;
    }
    const PantsData* row = SceneModel::Instance().GetPantsData(id);
    if (!row) {
        host::logError("裤子" + std::to_string(id) + "不存在");
        return;
    }
    if (row->id == pantsId) return;
    pantsId = row->id;
    Draw(pantsSprite, row->pantsSprite, row->pantsX, row->pantsY);
    Draw(pantsBackSprite, row->pantsBackSprite, row->pantsBackX, row->pantsBackY);
}

// Any id below 1 means no print and clears the icon. The id is stored even if there is no renderer
// to show it.
void Body::SetTopsIcon(int id) {
    if (id == topsIconId) return;
    topsIconId = id;
    host::SpriteRenderer* icon = SpriteOf(topsIcon.get());
    if (icon) icon->setSprite(id < 1 ? nullptr : AssetBundleManager::Instance().GetTopsIcon(id));
}

// The sleeves come from the same row as the top, and dir picks which half of it this arm draws. An
// unknown id keeps the current sleeves and, unlike in Body::SetTops, is not logged.
void Hand::SetClothing(int id) {
    if (id == 0) {
        clothingId = 0;
        Clear(upperArmClothingSprite);
        Clear(lowerArmClothingSprite);
        return;
    }
    const TopsData* row = SceneModel::Instance().GetTopsData(id);
    if (!row || id == clothingId) return;
    clothingId = id;
    const Segments side = SideOf(*row, dir == Dir::Left);
    Draw(upperArmClothingSprite, side.upper, side.upperX, side.upperY);
    Draw(lowerArmClothingSprite, side.lower, side.lowerX, side.lowerY);
}

// Switches the object on or off and leaves clothingId and the sprite alone, so showing the sleeve
// again needs no redraw.
void Hand::SetLowerArmClothingVisible(bool val) {
    SetActive(lowerArmClothing, val);
}

// Takes the trousers row and draws this leg's half. As with the sleeves, 0 clears both segments
// and an unknown id is passed over without a log.
void Leg::SetClothing(int id) {
    if (id == 0) {
        clothingId = 0;
        Clear(upperLegClothingSprite);
        Clear(lowerLegClothingSprite);
        return;
    }
    const PantsData* row = SceneModel::Instance().GetPantsData(id);
    if (!row || id == clothingId) return;
    clothingId = id;
    const Segments side = SideOf(*row, dir == Dir::Left);
    Draw(upperLegClothingSprite, side.upper, side.upperX, side.upperY);
    Draw(lowerLegClothingSprite, side.lower, side.lowerX, side.lowerY);
}

void Leg::SetShoes(int id) {
    if (id == 0) {
        shoesId = 0;
        Clear(shoesSprite);
        return;
    }
    const ShoesData* row = SceneModel::Instance().GetShoesData(id);
    if (!row) {
        host::logError("鞋子" + std::to_string(id) + "不存在");
        return;
    }
    if (row->id == shoesId) return;
    // Stored before the sprite name is looked at, so the id counts as worn on this leg even when
    // the row has no sprite for its side.
    shoesId = row->id;
    const bool left = dir == Dir::Left;
    const std::string& name = left ? row->leftSprite : row->rightSprite;
    // A row without this side's sprite leaves the shoe worn before on that foot.
    if (name.empty()) return;
    // Both coordinates must come from the same side as the name, as the row holds a separate
    // position for each foot.
    Draw(shoesSprite, name, left ? row->leftX : row->rightX, left ? row->leftY : row->rightY);
}

void Leg::SetLowerLegClothingVisible(bool val) {
    SetActive(lowerLegClothing, val);
}

// Acts on the shoes transform, while IsHideShoes acts on the object of the shoe's sprite renderer.
void Leg::SetShoesVisible(bool val) {
    SetActive(shoes, val);
}

// The sense is reversed: true switches the sprite's object off. The flag is kept so that a
// repeated call does nothing.
void Leg::IsHideShoes(bool val) {
    if (val == isHideShoes) return;
    isHideShoes = val;
    if (shoesSprite) shoesSprite->object().setActive(!val);
}
