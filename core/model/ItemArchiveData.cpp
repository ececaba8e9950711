#include "core/model/ItemArchiveData.hpp"

#include "core/constants/AttributeName.hpp"
#include "core/model/ArchiveLists.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/NumberFormat.hpp"

using A = AttributeName;

void ItemArchiveData::SetJsonObject(JsonValue& obj, const char* name, int value) {
    if (value != 0) obj.Set(name, JsonValue(value));
}

void ItemArchiveData::SetJsonObject(JsonValue& obj, const char* name, float value) {
    if (value != 0.0f) obj.Set(name, JsonValue(value));
}

void ItemArchiveData::SetJsonObject(JsonValue& obj, const char* name, const std::string& value) {
    if (!value.empty()) obj.Set(name, JsonValue(value));
}

// Indices are written as exact unsigned integers: through a float they would be exact only to 16777216.
void ItemArchiveData::SetIndex(JsonValue& obj, const char* name, std::uint32_t value) {
    if (value != 0) obj.Set(name, JsonValue(value));
}

void ItemArchiveData::SetColor(JsonValue& obj, const char* r, const char* g, const char* b, Color32 value) {
    SetJsonObject(obj, r, static_cast<int>(value.r));
    SetJsonObject(obj, g, static_cast<int>(value.g));
    SetJsonObject(obj, b, static_cast<int>(value.b));
}

void ItemArchiveData::PackData(JsonValue& obj) const {
    auto fixed = [&](const char* name, float value, int decimals) {
        obj.Set(name, JsonValue(NumberFormat::FormatFixed(value, decimals)));
    };
    auto fixedUnlessZero = [&](const char* name, float value, int decimals) {
        if (value != 0.0f) fixed(name, value, decimals);
    };
    auto nodes = [&](const char* name, const std::optional<std::vector<ChildNodeData>>& list) {
        if (list && !list->empty()) obj.Set(name, JsonValue(ArchiveLists::PackNodeData(*list)));
    };

    obj.Set(A::INDEX, JsonValue(index));
    obj.Set(A::MAP_ID, JsonValue(mapId));
    obj.Set(A::ID, JsonValue(itemData ? itemData->id : std::string()));
    fixed(A::X, x, 5);
    fixed(A::Y, y, 5);
    obj.Set(A::LAYER, JsonValue(layer));
    obj.Set(A::DIR_X, JsonValue(dirX));
    fixedUnlessZero(A::FLOAT_VALUE, floatValue, 2);
    fixedUnlessZero(A::FLOAT_Y, floatY, 2);
    fixedUnlessZero(A::FLOAT_RANGE, floatRange, 2);
    fixedUnlessZero(A::WATER_HEIGHT, waterHeight, 5);
    SetIndex(obj, A::CREATE_PARENT_INDEX, createParentIndex);
    if (!createIndexs.empty()) obj.Set(A::CREATE_INDEXS, JsonValue(ArchiveLists::PackUIntList(createIndexs)));
    if (forceStand) obj.Set(A::FORCE_STAND, JsonValue(true));
    nodes(A::FRONT_NODES, frontNodes);
    nodes(A::AHEAD_NODES, aheadNodes);
    nodes(A::BEHIND_NODES, behindNodes);
    nodes(A::BACK_NODES, backNodes);
    fixed(A::LOCAL_X, localX, 5);
    fixed(A::LOCAL_Y, localY, 5);
    SetJsonObject(obj, A::HEAD_ID, headId);
    SetJsonObject(obj, A::HAIR_ID, hairId);
    SetJsonObject(obj, A::BODY_ID, bodyId);
    SetJsonObject(obj, A::TOPS_ID, topsId);
    SetJsonObject(obj, A::TOPS_ICON_ID, topsIconId);
    SetJsonObject(obj, A::PANTS_ID, pantsId);
    SetJsonObject(obj, A::SHOES_ID, shoesId);
    SetJsonObject(obj, A::BROW_ID, browId);
    SetJsonObject(obj, A::EYE_ID, eyeId);
    SetJsonObject(obj, A::NOSE_ID, noseId);
    SetJsonObject(obj, A::MOUTH_ID, mouthId);
    SetJsonObject(obj, A::FEATURE_ID, featureId);
    SetColor(obj, A::HAIR_COLOR_R, A::HAIR_COLOR_G, A::HAIR_COLOR_B, hairColor);
    SetColor(obj, A::BODY_COLOR_R, A::BODY_COLOR_G, A::BODY_COLOR_B, bodyColor);
    SetJsonObject(obj, A::STATE, state);
    SetJsonObject(obj, A::INT_PARAM_1, intParam1);
    SetJsonObject(obj, A::INT_PARAM_2, intParam2);
    SetJsonObject(obj, A::FLOAT_PARAM_1, floatParam1);
    SetJsonObject(obj, A::FLOAT_PARAM_2, floatParam2);
    SetJsonObject(obj, A::STRING_PARAM, stringParam);
    SetJsonObject(obj, A::MODEL_X, modelX);
    SetJsonObject(obj, A::MODEL_Y, modelY);
    SetColor(obj, A::COLOR_R, A::COLOR_G, A::COLOR_B, color);
    SetJsonObject(obj, A::MAP_X, mapX);
    SetJsonObject(obj, A::MAP_Y, mapY);
    if (resetPlace) obj.Set(A::RESET_PLACE, JsonValue(1));
    SetJsonObject(obj, A::PLACE_X, placeX);
    SetJsonObject(obj, A::PLACE_Y, placeY);
    SetIndex(obj, A::PUT_PARENT_ITEM_INDEX, putParentItemIndex);
    SetJsonObject(obj, A::PUT_PARENT_ITEM_ATTACH_TYPE, putParentItemAttachType);
    SetJsonObject(obj, A::PUT_PARENT_ITEM_DEPTH_TYPE, putParentItemDepthType);
    if (intList && !intList->empty()) obj.Set(A::INT_LIST, JsonValue(ArchiveLists::PackIntList(*intList)));
    if (strList && !strList->empty()) obj.Set(A::STRING_LIST, JsonValue(ArchiveLists::PackStringList(*strList)));
    SetJsonObject(obj, A::PIXELS, pixels);
}
