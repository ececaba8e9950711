/*
 * Builds a car from the children of its front mask, manages its two tyres and up to two colour
 * parts, and saves them. Init finds the parts, fills the sprite lists and puts a trigger on each
 * zone before it applies the saved values to that part. CarSprayItem finds the colour zones by
 * their triggers and works through GetColor and ChangeColor, while ChangeTyre swaps the tyre of
 * one side. Tyre ids are held in fields, whereas colours live only in the renderers: Tint writes
 * them, and FirstColor reads them back for GetColor and PackData.
 */
#include "items/other/carwash/CarItem.hpp"

#include <string>

#include "core/anim/SpriteAssets.hpp"
#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/model/SceneModel.hpp"
#include "core/save/JsonValue.hpp"
#include "host/core/world.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemPop.hpp"

namespace {

// Authored z of the car's parts, squeezed so that they keep their order inside the item.
constexpr float Z_SCALE = 0.00001f;
constexpr float COLOR2_Z = -0.00001f;
constexpr Color32 WHITE{255, 255, 255, 255};
constexpr ItemPop TYRE_POP{.explodeOffset = {0.0f, 0.5f, -0.0004f}, .blinkOffset = {0.0f, 0.5f, -0.0004f}};

// Scales the value already there, so it must run once per child: an authored z of 3 becomes
// 0.00003, and a second pass would all but flatten the order.
void ScaleChildZ(host::Transform* trans) {
    trans->setLocalZ(trans->localPosition().z * Z_SCALE);
}

void Tint(const std::vector<host::Handle<host::SpriteRenderer>>& sprites, Color32 color) {
    for (const auto& sprite : sprites) {
        if (host::SpriteRenderer* renderer = sprite.get()) {
            renderer->setColor32(host::Color32{color.r, color.g, color.b, color.a});
        }
    }
}

// One sprite can speak for the part because Tint gives all of them the same colour. An empty list
// or an empty first entry reads as white.
Color32 FirstColor(const std::vector<host::Handle<host::SpriteRenderer>>& sprites) {
    const host::SpriteRenderer* renderer = sprites.empty() ? nullptr : sprites.front().get();
    if (!renderer) return WHITE;
    const host::Color32 c = renderer->color32();
    return {c.r, c.g, c.b, c.a};
}

// Channels are stored as whole numbers from 0 to 255 under separate keys; alpha is not written.
void PackColor(JsonValue& obj, const char* r, const char* g, const char* b, Color32 color) {
    obj.Set(r, JsonValue(static_cast<int>(color.r)));
    obj.Set(g, JsonValue(static_cast<int>(color.g)));
    obj.Set(b, JsonValue(static_cast<int>(color.b)));
}

}  // namespace

void CarItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* mask = frontMask.get();
    const ItemArchiveData* record = archiveData.get();
    color1 = mask ? mask->findChild("Color1") : nullptr;
    color1s = InitColor(color1.get());
    InitComponentTrigger(color1.get(), ItemComponentTrigger::Type::CarColor);
    if (record) SetColor1(record->bodyColor);
    color2 = mask ? mask->findChild("Color2") : nullptr;
    // A car without Color2 has no part 2 at all: color3 stays empty too, and PackData leaves out
    // its colour keys.
    if (host::Transform* part2 = color2.get()) {
        color2s = InitColor(part2);
        InitComponentTrigger(part2, ItemComponentTrigger::Type::CarColor);
        if (record) SetColor2(record->color);
        color3 = mask->findChild("Color3");
        InitComponentTrigger(color3.get(), ItemComponentTrigger::Type::CarColor);
        part2->setLocalZ(COLOR2_Z);
    }
    host::Transform* body = mask ? mask->findChild("Body") : nullptr;
    if (body) {
        for (std::size_t i = 0; i < body->childCount(); ++i) ScaleChildZ(body->child(i));
        leftTyre = body->findChild("LeftTyre");
        rightTyre = body->findChild("RightTyre");
    }
    // The sprite set must be known before the tyres are set below, because GetSprite gives null
    // without it.
    if (host::Transform* modelTrans = model.get()) tyreAssets = modelTrans->getComponent<SpriteAssets>();
    InitComponentTrigger(leftTyre.get(), ItemComponentTrigger::Type::LeftTyre);
    InitComponentTrigger(rightTyre.get(), ItemComponentTrigger::Type::RightTyre);
    SetLeftTyre(record ? record->intParam1 : 0);
    SetRightTyre(record ? record->intParam2 : 0);
}

std::vector<host::Handle<host::SpriteRenderer>> CarItem::InitColor(host::Transform* part) const {
    std::vector<host::Handle<host::SpriteRenderer>> sprites;
    if (!part) return sprites;
    sprites.reserve(part->childCount());
    for (std::size_t i = 0; i < part->childCount(); ++i) {
        host::Transform* child = part->child(i);
        ScaleChildZ(child);
        sprites.emplace_back(child->getComponent<host::SpriteRenderer>());
    }
    return sprites;
}

void CarItem::InitComponentTrigger(host::Transform* obj, ItemComponentTrigger::Type type) {
    if (!obj) return;
    // CarSprayItem casts for this layer, so a colour part left on another one would not be found.
    obj->setLayer(LayerConst::ITEM_COMPONENT);
    ItemComponentTrigger* trigger = obj->getComponent<ItemComponentTrigger>();
    if (!trigger) trigger = obj->addComponent<ItemComponentTrigger>();
    trigger->Init(this, type, nullptr, nullptr, nullptr);
}

void CarItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
}

void CarItem::PlayDragSound() {
    const ItemData* row = itemData();
    // A '1' anywhere in the model name picks the first sound; without a row the second one plays.
    const bool first = row && row->model.find('1') != std::string::npos;
    AudioManager::Instance().PlayAudio(first ? AudioConst::CAR_1 : AudioConst::CAR_2, true,
                                       GetAudioPlayer(true));
}

void CarItem::StopDragSound() {
    RemoveAudioPlayer();
}

void CarItem::TouchMove(TouchEventData& touchEventData) {
    BaseItem::TouchMove(touchEventData);
    // One move event at a frame time of 0.02 seconds turns the tyres by 7.2 degrees; the angle
    // carries over from one drag to the next.
    angle -= object().world().time().deltaTime * SPEED;
    SetTyreRotate(angle);
}

void CarItem::SetTyreRotate(float degrees) {
    const bool facingRight = archiveData && archiveData->dirX >= 1;
    // The sign depends on the facing: an angle of -90 stays -90 for a car facing right and becomes
    // 90 otherwise, also when there is no record.
    const float rotation = facingRight ? degrees : -degrees;
    for (host::Transform* tyre : {leftTyre.get(), rightTyre.get()}) {
        if (tyre) tyre->setRotation(rotation);
    }
}

void CarItem::ChangeTyre(bool isLeft, int id) {
    host::Transform* side = (isLeft ? leftTyre : rightTyre).get();
    // Has to come before the id is replaced below. If no tyre item is found for the id, nothing
    // pops out and the new tyre simply goes on.
    const ItemData* old = SceneModel::Instance().GetItemDataByTyreId(isLeft ? leftTyreId : rightTyreId);
    if (old && side) {
        AudioManager::Instance().PlaySound(AudioConst::EXPLODE, 0);
        const host::Vec3 carAt = object().position();
        const host::Vec3 tyreAt = side->position();
        // Takes x from the tyre but y and z from the car: with the car at y 2, the effects are
        // given y 2.01 and the old tyre drops to y 2.02.
        const host::Vec3 p{tyreAt.x, carAt.y + 0.01f, carAt.z};
        if (BaseItem* popped = ItemScene().CreateItem(old->id, {tyreAt.x, tyreAt.y}, 0)) {
            popped->DropDown({p.x, p.y + 0.01f, p.z}, false);
        }
        TYRE_POP.ShowEffects(p);
    }
    if (isLeft) {
        SetLeftTyre(id);
    } else {
        SetRightTyre(id);
    }
    AudioManager::Instance().PlaySound(AudioConst::EMBED, 0);
}

void CarItem::SetLeftTyre(int id) {
    leftTyreId = id;
    if (host::Transform* tyre = leftTyre.get()) {
        if (auto* sprite = tyre->getComponent<host::SpriteRenderer>()) sprite->setSprite(GetSprite(id));
    }
}

void CarItem::SetRightTyre(int id) {
    rightTyreId = id;
    if (host::Transform* tyre = rightTyre.get()) {
        if (auto* sprite = tyre->getComponent<host::SpriteRenderer>()) sprite->setSprite(GetSprite(id));
    }
}

std::shared_ptr<host::Sprite> CarItem::GetSprite(int id) const {
    const SpriteAssets* assets = tyreAssets.get();
    return assets ? assets->GetSprite("tyre_" + std::to_string(id)) : nullptr;
}

bool CarItem::IsPart2Zone(const host::Transform* trans) const {
    // The null test matters: a missing color3 also yields null and would otherwise match a null
    // argument.
    return trans && (trans == color2.get() || trans == color3.get());
}

void CarItem::ChangeColor(const host::Transform* trans, Color32 color) {
    if (trans && trans == color1.get()) {
        SetColor1(color);
    } else if (color2) {
        SetColor2(color);
    }
}

void CarItem::SetColor1(Color32 color) {
    Tint(color1s, color);
}

void CarItem::SetColor2(Color32 color) {
    Tint(color2s, color);
}

Color32 CarItem::GetColor(const host::Transform* comp) const {
    if (comp && comp == color1.get()) return FirstColor(color1s);
    if (IsPart2Zone(comp)) return FirstColor(color2s);
    return WHITE;
}

void CarItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::INT_PARAM_1, JsonValue(leftTyreId));
    obj.Set(AttributeName::INT_PARAM_2, JsonValue(rightTyreId));
    // Read from the renderers, so a colour caught halfway through a spray is saved as it stands.
    PackColor(obj, AttributeName::BODY_COLOR_R, AttributeName::BODY_COLOR_G, AttributeName::BODY_COLOR_B,
              FirstColor(color1s));
    if (color2) {
        PackColor(obj, AttributeName::COLOR_R, AttributeName::COLOR_G, AttributeName::COLOR_B,
                  FirstColor(color2s));
    }
}
