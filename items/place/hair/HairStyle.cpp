/*
 * Helpers shared by the styling machines and the hand tools, with no state of their own. A
 * hairstyle id leads to up to two body data rows, one for the front hair and one for the back, and
 * the preview is drawn from them. Give checks an id against those rows before the character gets
 * it, and GiveWithPop goes through it; Shave sets style 0 directly.
 */
#include "items/place/hair/HairStyle.hpp"

#include <string>

#include "core/assets/AssetBundleManager.hpp"
#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/config/BodyData.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/EffectConst.hpp"
#include "core/model/SceneModel.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/ScriptParams.hpp"

namespace {

host::Transform* Child(host::Transform* parent, const char* name) {
    return parent ? parent->findChild(name) : nullptr;
}

// The key is the part's name followed by the id, so part "X" with id 12 is looked up as "X12". A
// null result means that the hairstyle lacks this part.
const BodyData* Row(const char* part, int id) {
    return SceneModel::Instance().GetBodyData(std::string(part) + std::to_string(id));
}

void DrawPart(host::SpriteRenderer* sprite, const char* part, int id) {
    if (!sprite) return;
    const BodyData* row = Row(part, id);
    if (!row) {
        // A hairstyle may have just one of the two parts, so the sprite is cleared; otherwise the
        // previous style's part would stay in the preview.
        sprite->setSprite(nullptr);
        return;
    }
    sprite->setSprite(AssetBundleManager::Instance().GetHairSprite(row->sprite));
    host::Transform& trans = sprite->object();
    const host::Vec3 local = trans.localPosition();
    // The row places the sprite in x and y only. Its own z is kept, so the layering that
    // FindPreview sets on the parent objects is not shifted.
    trans.setLocalPosition({row->spriteX, row->spriteY, local.z});
}

// The tools' effects show this far above the character's origin, just in front of it.
constexpr host::Vec3 TOOL_EFFECT_OFFSET{0.0f, 2.8f, -0.0004f};
constexpr float BLINK_TIME = 3.0f;
constexpr ItemPop TOOL_POP{TOOL_EFFECT_OFFSET, 1.0f, TOOL_EFFECT_OFFSET, BLINK_TIME};

}  // namespace

void HairStyle::FindPreview(host::Transform* display, PreviewDepths depths,
                            host::Handle<host::SpriteRenderer>& frontHair,
                            host::Handle<host::SpriteRenderer>& backHair) {
    host::Transform* head = Child(display, "Head");
    VelTransform::SetLocalZ(head, depths.head);
    VelTransform::SetLocalZ(Child(head, "Face"), depths.face);
    host::Transform* front = Child(head, "FrontHair");
    host::Transform* back = Child(head, "BackHair");
    VelTransform::SetLocalZ(front, depths.frontHair);
    VelTransform::SetLocalZ(back, depths.backHair);
    host::Transform* frontSprite = Child(front, "Sprite");
    host::Transform* backSprite = Child(back, "Sprite");
    // A missing child leaves the handle empty, which DrawPart and Tint accept by skipping that
    // part.
    frontHair = frontSprite ? frontSprite->getComponent<host::SpriteRenderer>() : nullptr;
    backHair = backSprite ? backSprite->getComponent<host::SpriteRenderer>() : nullptr;
}

std::vector<int> HairStyle::ParseIds(std::string_view text, const BaseItem& owner) {
    return ScriptParams::IntList(text, ScriptParams::RefusedPrefix(owner.ConfigId()));
}

// Meant for single steps, not a modulo: with a count of 5, both 5 and 7 give 0, and both -1 and -3
// give 4.
int HairStyle::Wrap(int index, int count) {
    if (count <= 0) return 0;
    if (index < 0) return count - 1;
    if (index >= count) return 0;
    return index;
}

// Style 0 counts as existing without any row; for other ids one of the two parts is enough.
bool HairStyle::Exists(int id) {
    return id == 0 || Row(BodyData::PARM_FRONT_HAIR, id) || Row(BodyData::PARM_BACK_HAIR, id);
}

void HairStyle::DrawPreview(host::SpriteRenderer* frontHair, host::SpriteRenderer* backHair, int id) {
    DrawPart(frontHair, BodyData::PARM_FRONT_HAIR, id);
    DrawPart(backHair, BodyData::PARM_BACK_HAIR, id);
}

void HairStyle::Tint(host::SpriteRenderer* frontHair, host::SpriteRenderer* backHair, Color32 color) {
    const host::Color32 tint{color.r, color.g, color.b, color.a};
    if (frontHair) frontHair->setColor32(tint);
    if (backHair) backHair->setColor32(tint);
}

// The result tells the caller whether to go on with what belongs to the new style, such as its
// colour or the effects.
bool HairStyle::Give(CharacterItem& character, int id, const BaseItem& giver) {
    if (!Exists(id)) {
        Trace::LogWarning("物件" + giver.ConfigId() + " 的发型不存在：" + std::to_string(id),
                          &giver.object());
        return false;
    }
    character.SetHair(id);
    return true;
}

int HairStyle::RandomOther(const std::vector<int>& ids, int current, const BaseItem& giver) {
    if (ids.empty()) {
        Trace::LogWarning("剪刀未配置可剪发型：" + giver.ConfigId(), &giver.object());
        return 0;
    }
    const int n = static_cast<int>(ids.size());
    const int i = giver.object().world().random().range(0, n);
    const std::size_t at = static_cast<std::size_t>(i);
    // When the draw hits the current style, a neighbour is taken instead of drawing again. With
    // ids 4, 7, 9 and current 7, drawing 7 gives 9; with current 9, drawing 9 gives 7 from the
    // other side. The result differs from current only if equal ids never stand next to each
    // other.
    if (ids[at] != current) return ids[at];
    if (n < 2) return current;
    return i < n - 1 ? ids[at + 1] : ids[at - 1];
}

void HairStyle::GiveWithPop(CharacterItem& character, int id, const BaseItem& giver) {
    if (!Give(character, id, giver)) return;
    TOOL_POP.Show(character.GetPosition());
}

void HairStyle::Shave(CharacterItem& character) {
    // No check through Give is needed, because Exists accepts 0 in any case.
    character.SetHair(0);
    AudioManager::Instance().PlaySound(AudioConst::BLINK, 0);
    ItemPop::ShowEffect(EffectConst::BLINK_1, character.GetPosition() + TOOL_EFFECT_OFFSET, BLINK_TIME);
}
