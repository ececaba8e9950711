// The base item's records: reading a saved object back (the keys every item has, then the keys its script
// type keeps) and the record of an item that has none yet.
#include <cstdint>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/model/ArchiveRecordReader.hpp"
#include "core/util/NumberFormat.hpp"
#include "host/log.hpp"
#include "items/framework/BaseItem.hpp"

using A = AttributeName;
using S = ItemScriptTypeConst;

namespace {

// Groups of keys that script types keep beyond the common ones.
enum Keys : std::uint32_t {
    // Each group owns one bit, so a type's groups combine with | into a single mask. A new group
    // needs a free bit here and a matching read in ReadKeys.
    INT_PARAM_1 = 1u << 0,        // "59"
    INT_PARAM_2 = 1u << 1,        // "60"
    BODY_COLOR = 1u << 2,         // "27" to "29"
    COLOR = 1u << 3,              // "30" to "32"
    HAIR_COLOR = 1u << 4,         // "24" to "26"
    // The two model coordinates are separate groups because a sliding door keeps only x and the
    // touch slider only y.
    MODEL_X = 1u << 5,            // "34"
    MODEL_Y = 1u << 6,            // "39"
    FLOAT_PARAM_1 = 1u << 7,      // "62"
    FLOAT_PARAM_2 = 1u << 8,      // "63"
    FACE_IDS = 1u << 9,           // "20" to "23", "55"
    PIXELS = 1u << 10,            // "61"
    INT_LIST = 1u << 11,          // "48"
    // Separate from the other clothing ids because a clothing item keeps the icon alone.
    TOPS_ICON = 1u << 12,         // "17"
    STRING_PARAM = 1u << 13,      // "73"
    // Split from hair, pants and shoes because a baby keeps these three ids but not the others.
    HEAD_TOPS_BODY = 1u << 14,    // "13", "16", "15"
    HAIR_PANTS_SHOES = 1u << 15,  // "14", "18", "19"
    MAP_POSITION = 1u << 16,      // "64", "65"
};

// Pairs one script type with the mask of all key groups it keeps.
struct TypeKeys {
    int scriptType;
    std::uint32_t keys;
};

// Beyond what a baby keeps, a character adds hair, pants and shoes, the tops icon, the hair colour
// and the map position.
constexpr std::uint32_t CHARACTER_KEYS = INT_PARAM_1 | HEAD_TOPS_BODY | HAIR_PANTS_SHOES | TOPS_ICON |
                                         FACE_IDS | HAIR_COLOR | BODY_COLOR | COLOR | MAP_POSITION;

// The keys each script type keeps; a type that is not listed keeps none beyond the common keys.
constexpr TypeKeys TYPE_KEYS[] = {
    {S::CHARACTER, CHARACTER_KEYS},
    {S::PAINT_BOARD, PIXELS | COLOR},
    {S::BRUSH, COLOR},
    {S::SLIDING_DOOR, MODEL_X},
    {S::CLOTHING, TOPS_ICON},
    {S::CLOTHING_MACHINE, INT_PARAM_1},
    {S::FAN, INT_PARAM_1},
    {S::TREASURE_KEY_BOX, INT_PARAM_1},
    {S::TELESCOPE, INT_PARAM_1},
    {S::ISLAND_DOOR, INT_PARAM_1},
    {S::ANIMAL_B, INT_PARAM_1},
    {S::PUSH_PULL_CABINET, INT_PARAM_1 | INT_PARAM_2},
    {S::ROTATE_ITEM, INT_PARAM_1 | INT_PARAM_2},
    {S::CAMERA_E, INT_PARAM_1 | INT_PARAM_2},
    {S::WATER_PIPE, MODEL_X | MODEL_Y},
    {S::SCANNER, MODEL_X | MODEL_Y},
    {S::SCANNER_DISPLAYER, MODEL_X | MODEL_Y},
    {S::CURTAIN_B, MODEL_X | MODEL_Y},
    {S::HEIGHT_MACHINE, MODEL_X | MODEL_Y},
    {S::OPERATION_MACHINE, MODEL_X | MODEL_Y},
    // The touch slider's height.
    {S::TOUCH_MOVE, MODEL_Y},
    {S::CAR, INT_PARAM_1 | INT_PARAM_2 | BODY_COLOR | COLOR},
    {S::FOOD, BODY_COLOR},
    {S::CUP, FLOAT_PARAM_1 | BODY_COLOR},
    // The test tube's level and colour.
    {S::TEST_TUBE, FLOAT_PARAM_1 | BODY_COLOR},
    {S::THERMOOMETER_B, FLOAT_PARAM_1},
    {S::FOOD_CUP, FLOAT_PARAM_1 | BODY_COLOR},
    {S::GASHAPON_MACHINE, INT_LIST},
    {S::QUEUING_MACHINE, INT_LIST},
    {S::ELEMENT_CREATOR, INT_LIST},
    {S::MASK_MAKER, INT_LIST},
    {S::COMPONENT_MASK, INT_LIST},
    {S::FACE_LIFT_MACHINE, FACE_IDS},
    {S::FACE_LIFT_MACHINE_B, FACE_IDS},
    {S::EYE_MACHINE_DISPLAYER, FLOAT_PARAM_1 | FLOAT_PARAM_2},
    {S::BABY, INT_PARAM_1 | HEAD_TOPS_BODY | FACE_IDS | BODY_COLOR | COLOR},
    {S::COLOURLESS_CUP, FLOAT_PARAM_1},
    {S::INFUSION_BAG, FLOAT_PARAM_1},
    {S::THERMOOMETER_B, FLOAT_PARAM_1},
    {S::VIDICON, FLOAT_PARAM_1},
    {S::COTTON_CANDY, FLOAT_PARAM_1},
    {S::DRAG_HORIZONTAL_MOVE, FLOAT_PARAM_1},
    {S::IMAGE_DATA, PIXELS | INT_PARAM_1 | INT_PARAM_2},
    {S::ITEM_CREATOR_C, STRING_PARAM},
    {S::HAIR_MACHINE_B_A, HAIR_COLOR},
};

// The scan stops at the first entry for the type, so later entries for the same type have no
// effect. Zero tells UnpackData that the common keys were the whole record.
std::uint32_t KeysOf(int scriptType) {
    for (const TypeKeys& entry : TYPE_KEYS) {
        if (entry.scriptType == scriptType) return entry.keys;
    }
    return 0;
}

// Fills only the fields whose group bit is set; the others stay as the common unpacking left them.
// A brush has the mask COLOR, which is 8, so 8 & INT_PARAM_1 is 0 and that read is skipped, while
// 8 & COLOR is non-zero and the colour is read.
void ReadKeys(ArchiveRecordReader& read, std::uint32_t keys, ItemArchiveData& data) {
    if (keys & INT_PARAM_1) data.intParam1 = read.Int(A::INT_PARAM_1);
    if (keys & INT_PARAM_2) data.intParam2 = read.Int(A::INT_PARAM_2);
    // One bit stands for several keys here, so a type reads the whole group or none of it.
    if (keys & HEAD_TOPS_BODY) {
        data.headId = read.Int(A::HEAD_ID);
        data.topsId = read.Int(A::TOPS_ID);
        data.bodyId = read.Int(A::BODY_ID);
    }
    if (keys & HAIR_PANTS_SHOES) {
        data.hairId = read.Int(A::HAIR_ID);
        data.pantsId = read.Int(A::PANTS_ID);
        data.shoesId = read.Int(A::SHOES_ID);
    }
    if (keys & TOPS_ICON) data.topsIconId = read.Int(A::TOPS_ICON_ID);
    if (keys & FACE_IDS) {
        data.browId = read.Int(A::BROW_ID);
        data.eyeId = read.Int(A::EYE_ID);
        data.noseId = read.Int(A::NOSE_ID);
        data.mouthId = read.Int(A::MOUTH_ID);
        data.featureId = read.Int(A::FEATURE_ID);
    }
    // A colour is stored as three separate keys, one per channel, and read back as one value.
    if (keys & HAIR_COLOR) data.hairColor = read.Color(A::HAIR_COLOR_R, A::HAIR_COLOR_G, A::HAIR_COLOR_B);
    if (keys & BODY_COLOR) data.bodyColor = read.Color(A::BODY_COLOR_R, A::BODY_COLOR_G, A::BODY_COLOR_B);
    if (keys & COLOR) data.color = read.Color(A::COLOR_R, A::COLOR_G, A::COLOR_B);
    if (keys & MAP_POSITION) {
        data.mapX = read.Float(A::MAP_X);
        data.mapY = read.Float(A::MAP_Y);
    }
    if (keys & MODEL_X) data.modelX = read.Float(A::MODEL_X);
    if (keys & MODEL_Y) data.modelY = read.Float(A::MODEL_Y);
    if (keys & FLOAT_PARAM_1) data.floatParam1 = read.Float(A::FLOAT_PARAM_1);
    if (keys & FLOAT_PARAM_2) data.floatParam2 = read.Float(A::FLOAT_PARAM_2);
    if (keys & PIXELS) data.pixels = read.Text(A::PIXELS);
    if (keys & INT_LIST) data.intList = read.IntList(A::INT_LIST);
    if (keys & STRING_PARAM) data.stringParam = read.Text(A::STRING_PARAM);
}

// The test tube starts half full.
constexpr float TEST_TUBE_LEVEL = 0.5f;

}  // namespace

// Works in two passes over the same object: the common keys build the record, then a second reader
// adds the keys that the script type's mask names. Trouble in the second pass is reported through
// problems, but the record is still returned.
std::shared_ptr<ItemArchiveData> BaseItem::UnpackData(const JsonValue& obj,
                                                      std::shared_ptr<ItemData> itemData,
                                                      std::string& problems) {
    // Must be read before the row is moved into UnpackCommon below, since the moved-from pointer
    // is empty afterwards. Without a row, -1 stands in for the script type.
    const int scriptType = itemData ? itemData->scriptType : -1;
    std::shared_ptr<ItemArchiveData> data =
        ArchiveRecordReader::UnpackCommon(obj, std::move(itemData), problems);
    const std::uint32_t keys = KeysOf(scriptType);
    // A null record is passed straight on to the caller, and a type without extra keys needs no
    // second reader.
    if (!data || keys == 0) return data;
    ArchiveRecordReader read(obj);
    ReadKeys(read, keys, *data);
    // The second reader holds only its own problems, so they are appended to those already
    // collected. With "a" there and "b" new the text becomes "a; b"; with nothing there it is just
    // "b", without a leading separator.
    if (!read.Problems().empty()) problems += (problems.empty() ? "" : "; ") + read.Problems();
    return data;
}

// Builds the first record of an item from its table row and the given position, so no saved object
// is read. What the switch sets for a type should stay in step with the groups in TYPE_KEYS: a
// type-specific field outside its type's mask is not read back by ReadKeys.
std::shared_ptr<ItemArchiveData> BaseItem::CreateBasicData(std::shared_ptr<ItemData> itemData, int layer,
                                                           float x, float y, bool needNodes) {
    auto data = std::make_shared<ItemArchiveData>();
    data->x = x;
    data->y = y;
    data->layer = layer;
    // Copied rather than moved, because the row is still read below; the record then shares
    // ownership of it.
    data->itemData = itemData;
    // Without a row the record carries just position and layer, and its other fields keep their
    // defaults.
    if (!itemData) return data;
    const ItemData& row = *itemData;
    data->dirX = row.dirX;
    data->forceStand = row.forceStand;
    data->state = row.state;
    constexpr std::uint8_t FLOAT_STATIC_IN_WATER = 2;
    if (row.floatType == FLOAT_STATIC_IN_WATER) {
        // All three heights start equal: a floatWaterHeight of 0.3 puts 0.3 in each. Other float
        // types leave them at their defaults.
        data->waterHeight = data->floatY = data->waterY = row.floatWaterHeight;
    }
    // Only types whose starting values differ from the record's defaults need a case. A fan, for
    // example, keeps an int parameter but starts with the default one.
    switch (row.scriptType) {
        case S::CHARACTER:
            data->headId = row.headId;
            data->hairId = row.hairId;
            data->bodyId = row.bodyId;
            data->topsId = row.topsId;
            data->topsIconId = row.topsIconId;
            data->pantsId = row.pantsId;
            data->shoesId = row.shoesId;
            data->browId = row.browId;
            data->eyeId = row.eyeId;
            data->noseId = row.noseId;
            data->mouthId = row.mouthId;
            data->featureId = row.featureId;
            data->hairColor = row.hairColor;
            data->bodyColor = row.bodyColor;
            // The map position starts at the item's own position but has its own keys in the saved
            // object, so the two can differ later.
            data->mapX = x;
            data->mapY = y;
            break;
        case S::PAINT_BOARD:
            // A new board starts with no pixel text; only its colour comes from the row.
            data->pixels.clear();
            data->color = row.color;
            break;
        case S::BRUSH:
            data->color = row.color;
            break;
        case S::CLOTHING:
            data->topsIconId = row.topsIconId;
            break;
        case S::PUSH_PULL_CABINET:
            data->intParam1 = 0;
            data->intParam2 = 1;
            break;
        case S::CAR:
            data->bodyColor = row.bodyColor;
            data->color = row.color;
            // Both parameters start from the one tyre id, yet they are saved under separate keys
            // and so can hold different values later.
            data->intParam1 = data->intParam2 = row.tyreId;
            break;
        case S::CUP:
        case S::COLOURLESS_CUP:
            // Only the first entry is used as the level, so "0.75" gives 0.75. A missing or empty
            // list leaves the default level without a log line, unlike a text that fails to parse.
            if (row.parmsVal && !row.parmsVal->empty()) {
                // A table value that is not a number leaves the cup empty rather than failing the item.
                if (auto level = NumberFormat::ParseFloat(row.parmsVal->front())) {
                    data->floatParam1 = *level;
                } else {
                    // The row id and the offending text are both logged, so the bad table entry
                    // can be found.
                    host::logError("物件" + row.id + " parmsVal is not a number: " + row.parmsVal->front());
                }
            }
            break;
        case S::FACE_LIFT_MACHINE:
        case S::FACE_LIFT_MACHINE_B:
            // Both machine types start from this fixed face and not from the row's ids, unlike
            // characters and babies. UnpackData reads the same five ids back through FACE_IDS.
            data->featureId = 6;
            data->browId = 4;
            data->eyeId = 2;
            data->noseId = 3;
            data->mouthId = 8;
            break;
        // Takes the character's fields except hair, pants, shoes, tops icon and map position,
        // which lie outside the baby's mask and would not be read back.
        case S::BABY:
            data->headId = row.headId;
            data->bodyId = row.bodyId;
            data->topsId = row.topsId;
            data->browId = row.browId;
            data->eyeId = row.eyeId;
            data->noseId = row.noseId;
            data->mouthId = row.mouthId;
            data->featureId = row.featureId;
            data->bodyColor = row.bodyColor;
            break;
        case S::TEST_TUBE:
            data->bodyColor = row.bodyColor;
            // The level is a constant here, whereas the cups take theirs from the table.
            data->floatParam1 = TEST_TUBE_LEVEL;
            break;
        case S::HAIR_MACHINE_B_A:
            data->hairColor = row.hairColor;
            break;
        default:
            break;
    }
    return data;
}
