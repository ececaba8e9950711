/*
 * Shows four pictures, one for each part, and moves three of the parts to fit them. Init finds the
 * parts and reads the saved pictures but changes nothing on screen; InitMask does that, called
 * from ResetState with the saved pictures or from outside with new ones. componentIds holds the
 * current choice and is what gets saved.
 */
#include "items/other/printers/ComponentMaskItem.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"

namespace {

// Where the second, third and fourth parts sit for each of their pictures.
constexpr host::Vec2 COMP2_POS[] = {{0.0f, 0.732f}, {0.0f, 0.732f}, {0.0f, 0.732f}, {0.0f, 0.732f}};
// One place for each picture, in picture order: picture 6 of the third part sits at y 0.08.
constexpr host::Vec2 COMP3_POS[] = {{0.0f, -0.58f},  {0.0f, -0.58f},  {0.0f, -0.58f}, {0.0f, -0.58f},
                                    {0.0f, -0.146f}, {0.0f, -0.146f}, {0.0f, 0.08f}};
constexpr host::Vec2 COMP4_POS[] = {{0.0f, 0.387f}, {0.0f, 1.0f},   {0.0f, 0.61f},
                                    {0.0f, 0.62f},  {0.0f, 0.695f}, {0.0f, 0.625f}};

}  // namespace

void ComponentMaskItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    // The first part is the model itself and has no places, so its empty list keeps InitMask from
    // moving the whole mask.
    const std::span<const host::Vec2> positions[PARTS] = {{}, COMP2_POS, COMP3_POS, COMP4_POS};
    for (int k = 0; k < PARTS; ++k) {
        host::Transform* trans =
            k == 0 || !modelTrans ? modelTrans : modelTrans->findChild("Component" + std::to_string(k));
        Part& part = parts[k];
        part.trans = trans;
        part.sprite = trans ? trans->getComponent<host::SpriteRenderer>() : nullptr;
        part.assets = trans ? trans->getComponent<SpriteAssets>() : nullptr;
        part.positions = positions[k];
    }
    componentIds = {};
    // A list of another length is ignored and all four pictures stay 0; copying a longer one would
    // run past the array.
    if (archiveData && archiveData->intList && archiveData->intList->size() == PARTS)
        std::copy(archiveData->intList->begin(), archiveData->intList->end(), componentIds.begin());
}

void ComponentMaskItem::ResetState() {
    BaseItem::ResetState();
    InitMask(componentIds[0], componentIds[1], componentIds[2], componentIds[3]);
}

void ComponentMaskItem::InitMask(int id1, int id2, int id3, int id4) {
    componentIds = {id1, id2, id3, id4};
    for (int k = 0; k < PARTS; ++k) {
        const Part& part = parts[k];
        const int id = componentIds[k];
        // A part without a picture list keeps the look it was built with.
        const SpriteAssets* assets = part.assets.get();
        // The picture and the place are handled apart, so a part without a renderer or list can
        // still be moved.
        if (host::SpriteRenderer* sprite = part.sprite.get(); sprite && assets)
            sprite->setSprite(assets->GetSprite(id));
        host::Transform* trans = part.trans.get();
        // Outside the list the part stays put: picture 4 of the second part, which has four
        // places, changes no position.
        if (trans && id >= 0 && id < static_cast<int>(part.positions.size())) {
            const host::Vec2 at = part.positions[id];
            trans->setLocalPosition({at.x, at.y, trans->localPosition().z});
        }
    }
}

void ComponentMaskItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::INT_LIST,
            JsonValue(PackIntList(std::vector<int>(componentIds.begin(), componentIds.end()))));
}
