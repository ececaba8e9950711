// The character's own keys in its archive record: its look, its illness and where it stands in its place.
#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/NumberFormat.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/IItemScene.hpp"

using A = AttributeName;

namespace {

void PutColor(JsonValue& obj, const char* r, const char* g, const char* b, Color32 color) {
    obj.Set(r, JsonValue(static_cast<int>(color.r)));
    obj.Set(g, JsonValue(static_cast<int>(color.g)));
    obj.Set(b, JsonValue(static_cast<int>(color.b)));
}

// The record belongs to the place now loaded (or rides a vehicle standing in it): the live position is
// the character's place position. Without a loaded place the character is live where it stands.
bool InLoadedPlace(const IItemScene& scene, int mapId) {
    const int loaded = scene.GetMapId();
    return loaded == 0 || mapId == loaded || scene.IsRiderOfPresentVehicle(mapId);
}

}  // namespace

void CharacterItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(A::HEAD_ID, JsonValue(head ? head->headId : 0));
    obj.Set(A::TOPS_ID, JsonValue(GetTopsId()));
    obj.Set(A::BODY_ID, JsonValue(body ? body->bodyId : 0));
    obj.Set(A::BROW_ID, JsonValue(GetBrowId()));
    obj.Set(A::EYE_ID, JsonValue(GetEyeId()));
    obj.Set(A::NOSE_ID, JsonValue(GetNoseId()));
    obj.Set(A::MOUTH_ID, JsonValue(GetMouthId()));
    obj.Set(A::FEATURE_ID, JsonValue(GetFeatureId()));
    PutColor(obj, A::BODY_COLOR_R, A::BODY_COLOR_G, A::BODY_COLOR_B, GetBodyColor());
    obj.Set(A::INT_PARAM_1, JsonValue(isIll ? 1 : 0));
    PutColor(obj, A::COLOR_R, A::COLOR_G, A::COLOR_B, headColor);
    PackDetialData(obj);
}

void CharacterItem::PackDetialData(JsonValue& obj) {
    obj.Set(A::HAIR_ID, JsonValue(GetHairId()));
    obj.Set(A::TOPS_ICON_ID, JsonValue(body ? body->topsIconId : 0));
    obj.Set(A::PANTS_ID, JsonValue(body ? body->pantsId : 0));
    obj.Set(A::SHOES_ID, JsonValue(leftLeg ? leftLeg->shoesId : 0));
    PutColor(obj, A::HAIR_COLOR_R, A::HAIR_COLOR_G, A::HAIR_COLOR_B, GetHairColor());
    const ItemArchiveData* record = archiveData.get();
    if (!record || record->mapId == 0) return;
    if (InLoadedPlace(ItemScene(), record->mapId)) {
        const host::Vec3 at = GetPosition();
        obj.Set(A::MAP_X, JsonValue(NumberFormat::FormatFixed(at.x, 5)));
        obj.Set(A::MAP_Y, JsonValue(NumberFormat::FormatFixed(at.y, 5)));
        return;
    }
    // Away from its place the character is not where its place keeps it: the record's place stands.
    obj.Set(A::MAP_X, JsonValue(NumberFormat::FormatFixed(record->mapX, 5)));
    obj.Set(A::MAP_Y, JsonValue(NumberFormat::FormatFixed(record->mapY, 5)));
    obj.Set(A::RESET_PLACE, JsonValue(record->resetPlace ? 1 : 0));
    obj.Set(A::PLACE_X, JsonValue(record->placeX));
    obj.Set(A::PLACE_Y, JsonValue(record->placeY));
}
