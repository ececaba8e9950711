#pragma once
// The saved state of one item instance; one JSON object with the keys of AttributeName in the archive.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/Color32.hpp"
#include "core/config/ItemData.hpp"
#include "core/model/ChildNodeData.hpp"

class JsonValue;
class JsonWriter;

class ItemArchiveData {
  public:
    std::uint32_t index = 0;
    int mapId = 0;
    float x = 0.0f;
    float y = 0.0f;
    int layer = 0;
    int dirX = 0;
    std::optional<std::vector<ChildNodeData>> frontNodes;
    std::optional<std::vector<ChildNodeData>> aheadNodes;
    std::optional<std::vector<ChildNodeData>> behindNodes;
    std::optional<std::vector<ChildNodeData>> backNodes;
    bool forceStand = false;
    std::uint32_t createParentIndex = 0;
    std::vector<std::uint32_t> createIndexs;
    std::shared_ptr<ItemData> itemData;
    float floatValue = 0.0f;
    float floatY = 0.0f;
    float floatRange = 0.0f;
    float waterY = 0.0f;
    float waterHeight = 0.0f;
    std::uint8_t inElevator = 0;
    float localX = 0.0f;
    float localY = 0.0f;
    bool resetPlace = false;
    float placeX = 0.0f;
    float placeY = 0.0f;
    std::uint32_t putParentItemIndex = 0;
    int putParentItemAttachType = 0;
    int putParentItemDepthType = 0;
    int headId = 0;
    int hairId = 0;
    int bodyId = 0;
    int topsId = 0;
    int topsIconId = 0;
    int pantsId = 0;
    int shoesId = 0;
    int browId = 0;
    int eyeId = 0;
    int noseId = 0;
    int mouthId = 0;
    int featureId = 0;
    Color32 hairColor;
    Color32 bodyColor;
    float mapX = 0.0f;
    float mapY = 0.0f;
    int state = 0;
    int intParam1 = 0;
    int intParam2 = 0;
    float floatParam1 = 0.0f;
    float floatParam2 = 0.0f;
    std::string stringParam;
    float modelX = 0.0f;
    float modelY = 0.0f;
    Color32 color;
    std::optional<std::vector<int>> intList;
    std::optional<std::vector<std::string>> strList;
    std::string pixels;

    // Writes the record by the key table, for records that no live item backs. Needs `itemData`.
    void PackData(JsonValue& obj) const;
    // Writes the text of the object PackData would write into an empty object.
    void WriteJson(JsonWriter& out) const;
};

using ItemArchiveList = std::vector<std::shared_ptr<ItemArchiveData>>;
