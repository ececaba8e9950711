#include "core/model/ItemArchiveData.hpp"

#include "core/constants/AttributeName.hpp"
#include "core/model/ArchiveLists.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/NumberFormat.hpp"

using A = AttributeName;

namespace {
// Every key of the table is written at most once, so into an empty object they go without a search.
void Put(JsonValue& obj, const char* name, JsonValue value, bool fresh) {
    if (fresh) obj.Append(name, std::move(value));
    else obj.Set(name, std::move(value));
}
}  // namespace

void ItemArchiveData::SetJsonObject(JsonValue& obj, const char* name, int value, bool fresh) {
    if (value != 0) Put(obj, name, JsonValue(value), fresh);
}

void ItemArchiveData::SetJsonObject(JsonValue& obj, const char* name, float value, bool fresh) {
    if (value != 0.0f) Put(obj, name, JsonValue(value), fresh);
}

void ItemArchiveData::SetJsonObject(JsonValue& obj, const char* name, const std::string& value, bool fresh) {
    if (!value.empty()) Put(obj, name, JsonValue(value), fresh);
}

// Indices are written as exact unsigned integers: through a float they would be exact only to 16777216.
void ItemArchiveData::SetIndex(JsonValue& obj, const char* name, std::uint32_t value, bool fresh) {
    if (value != 0) Put(obj, name, JsonValue(value), fresh);
}

void ItemArchiveData::SetColor(JsonValue& obj, const char* r, const char* g, const char* b, Color32 value,
                               bool fresh) {
    SetJsonObject(obj, r, static_cast<int>(value.r), fresh);
    SetJsonObject(obj, g, static_cast<int>(value.g), fresh);
    SetJsonObject(obj, b, static_cast<int>(value.b), fresh);
}

void ItemArchiveData::PackData(JsonValue& obj) const {
    const bool fresh = obj.Size() == 0;
    auto fixed = [&](const char* name, float value, int decimals) {
        Put(obj, name, JsonValue(NumberFormat::FormatFixed(value, decimals)), fresh);
    };
    auto fixedUnlessZero = [&](const char* name, float value, int decimals) {
        if (value != 0.0f) fixed(name, value, decimals);
    };
    auto nodes = [&](const char* name, const std::optional<std::vector<ChildNodeData>>& list) {
        if (list && !list->empty()) Put(obj, name, JsonValue(ArchiveLists::PackNodeData(*list)), fresh);
    };

    Put(obj, A::INDEX, JsonValue(index), fresh);
    Put(obj, A::MAP_ID, JsonValue(mapId), fresh);
    Put(obj, A::ID, JsonValue(itemData ? itemData->id : std::string()), fresh);
    fixed(A::X, x, 5);
    fixed(A::Y, y, 5);
    Put(obj, A::LAYER, JsonValue(layer), fresh);
    Put(obj, A::DIR_X, JsonValue(dirX), fresh);
    fixedUnlessZero(A::FLOAT_VALUE, floatValue, 2);
    fixedUnlessZero(A::FLOAT_Y, floatY, 2);
    fixedUnlessZero(A::FLOAT_RANGE, floatRange, 2);
    fixedUnlessZero(A::WATER_HEIGHT, waterHeight, 5);
    SetIndex(obj, A::CREATE_PARENT_INDEX, createParentIndex, fresh);
    if (!createIndexs.empty()) Put(obj, A::CREATE_INDEXS, JsonValue(ArchiveLists::PackUIntList(createIndexs)), fresh);
    if (forceStand) Put(obj, A::FORCE_STAND, JsonValue(true), fresh);
    nodes(A::FRONT_NODES, frontNodes);
    nodes(A::AHEAD_NODES, aheadNodes);
    nodes(A::BEHIND_NODES, behindNodes);
    nodes(A::BACK_NODES, backNodes);
    fixed(A::LOCAL_X, localX, 5);
    fixed(A::LOCAL_Y, localY, 5);
    SetJsonObject(obj, A::HEAD_ID, headId, fresh);
    SetJsonObject(obj, A::HAIR_ID, hairId, fresh);
    SetJsonObject(obj, A::BODY_ID, bodyId, fresh);
    SetJsonObject(obj, A::TOPS_ID, topsId, fresh);
    SetJsonObject(obj, A::TOPS_ICON_ID, topsIconId, fresh);
    SetJsonObject(obj, A::PANTS_ID, pantsId, fresh);
    SetJsonObject(obj, A::SHOES_ID, shoesId, fresh);
    SetJsonObject(obj, A::BROW_ID, browId, fresh);
    SetJsonObject(obj, A::EYE_ID, eyeId, fresh);
    SetJsonObject(obj, A::NOSE_ID, noseId, fresh);
    SetJsonObject(obj, A::MOUTH_ID, mouthId, fresh);
    SetJsonObject(obj, A::FEATURE_ID, featureId, fresh);
    SetColor(obj, A::HAIR_COLOR_R, A::HAIR_COLOR_G, A::HAIR_COLOR_B, hairColor, fresh);
    SetColor(obj, A::BODY_COLOR_R, A::BODY_COLOR_G, A::BODY_COLOR_B, bodyColor, fresh);
    SetJsonObject(obj, A::STATE, state, fresh);
    SetJsonObject(obj, A::INT_PARAM_1, intParam1, fresh);
    SetJsonObject(obj, A::INT_PARAM_2, intParam2, fresh);
    SetJsonObject(obj, A::FLOAT_PARAM_1, floatParam1, fresh);
    SetJsonObject(obj, A::FLOAT_PARAM_2, floatParam2, fresh);
    SetJsonObject(obj, A::STRING_PARAM, stringParam, fresh);
    SetJsonObject(obj, A::MODEL_X, modelX, fresh);
    SetJsonObject(obj, A::MODEL_Y, modelY, fresh);
    SetColor(obj, A::COLOR_R, A::COLOR_G, A::COLOR_B, color, fresh);
    SetJsonObject(obj, A::MAP_X, mapX, fresh);
    SetJsonObject(obj, A::MAP_Y, mapY, fresh);
    if (resetPlace) Put(obj, A::RESET_PLACE, JsonValue(1), fresh);
    SetJsonObject(obj, A::PLACE_X, placeX, fresh);
    SetJsonObject(obj, A::PLACE_Y, placeY, fresh);
    SetIndex(obj, A::PUT_PARENT_ITEM_INDEX, putParentItemIndex, fresh);
    SetJsonObject(obj, A::PUT_PARENT_ITEM_ATTACH_TYPE, putParentItemAttachType, fresh);
    SetJsonObject(obj, A::PUT_PARENT_ITEM_DEPTH_TYPE, putParentItemDepthType, fresh);
    if (intList && !intList->empty()) Put(obj, A::INT_LIST, JsonValue(ArchiveLists::PackIntList(*intList)), fresh);
    if (strList && !strList->empty()) Put(obj, A::STRING_LIST, JsonValue(ArchiveLists::PackStringList(*strList)), fresh);
    SetJsonObject(obj, A::PIXELS, pixels, fresh);
}
