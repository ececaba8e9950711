/*
 * Turns one saved JSON object into an ItemArchiveData. The constructor sorts the object's numbered
 * keys into a table; the typed readers fetch through Value and Find, convert, and fall back to a
 * zero or absent value, gathering their notes in one problems text. UnpackCommon decides from the
 * index and the layer whether the record is usable at all, then fills the shared fields.
 * UnpackEveryKey builds on it and adds the rest with a second reader over the same object.
 */
#include "core/model/ArchiveRecordReader.hpp"

#include "core/config/ItemData.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/model/ArchiveLists.hpp"
#include "core/save/JsonValue.hpp"

using A = AttributeName;

namespace {
// The number of a record key ("0" to "99"), or -1 for any other key.
int KeyNumber(std::string_view key) {
    if (key.empty() || key.size() > 2 || key[0] < '0' || key[0] > '9') return -1;
    if (key.size() == 1) return key[0] - '0';
    // A leading zero is refused, so "07" does not land in the slot of "7"; "42" gives 4 * 10 + 2 =
    // 42.
    if (key[0] == '0' || key[1] < '0' || key[1] > '9') return -1;
    return (key[0] - '0') * 10 + (key[1] - '0');
}
}  // namespace

// Keeps a reference to obj and pointers to its values, so the object must outlive the reader and
// stay unchanged while it is in use.
ArchiveRecordReader::ArchiveRecordReader(const JsonValue& obj) : obj_(obj) {
    // For any other kind of value the table stays empty and each numbered key reads as missing.
    if (!obj.IsObject()) return;
    for (std::size_t i = 0; i < obj.Size(); ++i) {
        int number = KeyNumber(obj.KeyAt(i));
        if (number >= 0 && number < KEY_COUNT && !byKey_[number]) byKey_[number] = &obj.Items()[i];
    }
}

const JsonValue* ArchiveRecordReader::Find(const char* key) const {
    int number = KeyNumber(key);
    // Names outside the table, such as "74" or a word, still work through an ordinary search of
    // the object.
    return number >= 0 && number < KEY_COUNT ? byKey_[number] : obj_.Find(key);
}

// True also for a key that holds JSON null, which the value readers treat as missing.
bool ArchiveRecordReader::Has(const char* key) const {
    return Find(key) != nullptr;
}

void ArchiveRecordReader::Note(const char* key, const char* what) {
    if (!problems_.empty()) problems_ += "; ";
    problems_ += "key \"";
    problems_ += key;
    problems_ += "\" ";
    problems_ += what;
}

const JsonValue* ArchiveRecordReader::Value(const char* key, bool wantText) {
    const JsonValue* value = Find(key);
    if (!value || value->GetKind() == JsonValue::Kind::Null) return nullptr;
    if (wantText && !value->IsString()) {
        Note(key, "is not a text");
        return nullptr;
    }
    return value;
}

// A result of 0 may mean a missing key, a stored 0 or a failed conversion; of these the failed
// conversion alone leaves a note.
std::int32_t ArchiveRecordReader::Int(const char* key) {
    const JsonValue* value = Value(key, false);
    if (!value) return 0;
    if (auto number = value->AsInt()) return *number;
    Note(key, "is not an integer");
    return 0;
}

std::uint32_t ArchiveRecordReader::UInt(const char* key) {
    const JsonValue* value = Value(key, false);
    if (!value) return 0;
    if (auto number = value->AsUInt()) return *number;
    Note(key, "is not an unsigned integer");
    return 0;
}

float ArchiveRecordReader::Float(const char* key) {
    const JsonValue* value = Value(key, false);
    if (!value) return 0.0f;
    if (auto number = value->AsFloat()) return *number;
    Note(key, "is not a number");
    return 0.0f;
}

bool ArchiveRecordReader::Flag(const char* key) {
    const JsonValue* value = Value(key, false);
    if (!value) return false;
    if (value->GetKind() == JsonValue::Kind::Bool) return value->BoolValue();
    // Text is not converted here: a "1" in quotes reads as false, and without a note.
    auto number = value->IsNumber() ? value->AsDouble() : std::nullopt;
    return number && *number != 0.0;
}

bool ArchiveRecordReader::One(const char* key) {
    const JsonValue* value = Value(key, false);
    auto number = value ? value->AsDouble() : std::nullopt;
    // An exact comparison: 2 or 0.5 gives false, unlike in Flag, where a non-zero number is
    // enough.
    return number && *number == 1.0;
}

std::string ArchiveRecordReader::Text(const char* key) {
    const JsonValue* value = Value(key, true);
    return value ? value->StringValue() : std::string();
}

Color32 ArchiveRecordReader::Color(const char* r, const char* g, const char* b) {
    auto channel = [&](const char* key) {
        std::int32_t value = Int(key);
        // Checked before the narrowing cast, since 300 would otherwise become 44. Such a channel
        // is noted and read as 0, while the other two keep their values.
        if (value < 0 || value > 255) {
            Note(key, "is not a colour channel");
            return std::uint8_t{0};
        }
        return static_cast<std::uint8_t>(value);
    };
    // Braced initialisers run left to right, so notes come in the order red, green, blue.
    return Color32{channel(r), channel(g), channel(b), 255};
}

void ArchiveRecordReader::UIntList(const char* key, std::vector<std::uint32_t>& list) {
    if (const JsonValue* value = Value(key, false))
        ArchiveLists::UnpackUIntList(value->AsText(), list, problems_);
}

std::optional<std::vector<int>> ArchiveRecordReader::IntList(const char* key) {
    const JsonValue* value = Value(key, false);
    return value ? ArchiveLists::UnpackIntList(value->AsText(), problems_) : std::nullopt;
}

// Unlike the number lists, a bare number is not accepted here: Value notes it and the list is
// absent.
std::optional<std::vector<std::string>> ArchiveRecordReader::StringList(const char* key) {
    const JsonValue* value = Value(key, true);
    return value ? ArchiveLists::UnpackStringList(value->StringValue()) : std::nullopt;
}

std::optional<std::vector<ChildNodeData>> ArchiveRecordReader::Nodes(const char* key) {
    const JsonValue* value = Value(key, true);
    return value ? ArchiveLists::UnpackNodeData(value->StringValue(), problems_) : std::nullopt;
}

std::shared_ptr<ItemArchiveData> ArchiveRecordReader::UnpackCommon(const JsonValue& obj,
                                                                   std::shared_ptr<ItemData> row,
                                                                   std::string& problems) {
    ArchiveRecordReader read(obj);
    auto data = std::make_shared<ItemArchiveData>();
    data->itemData = std::move(row);
    data->index = read.UInt(A::INDEX);
    // The layer is kept in a byte: a larger number would wrap to another layer (265 to the storage box's 9).
    const std::int32_t layer = read.Int(A::LAYER);
    if (layer < 0 || layer > UINT8_MAX) read.Note(A::LAYER, "is not a layer");
    data->layer = static_cast<std::uint8_t>(layer);
    // Works because nothing but the index and the layer has been read so far: a note from either
    // rejects the record. A read moved above this line would make its own key fatal as well.
    if (!read.Problems().empty()) {
        problems = read.Problems();
        return nullptr;
    }
    data->mapId = read.Int(A::MAP_ID);
    // WriteRecord saves the position as fixed-point text, which Float reads like a number.
    data->x = read.Float(A::X);
    data->y = read.Float(A::Y);
    data->resetPlace = read.One(A::RESET_PLACE);
    data->placeX = read.Float(A::PLACE_X);
    data->placeY = read.Float(A::PLACE_Y);
    data->dirX = read.Int(A::DIR_X);
    data->createParentIndex = read.UInt(A::CREATE_PARENT_INDEX);
    data->floatValue = read.Float(A::FLOAT_VALUE);
    data->floatY = read.Float(A::FLOAT_Y);
    data->floatRange = read.Float(A::FLOAT_RANGE);
    data->waterHeight = read.Float(A::WATER_HEIGHT);
    data->state = read.Int(A::STATE);
    read.UIntList(A::CREATE_INDEXS, data->createIndexs);
    data->forceStand = read.Flag(A::FORCE_STAND);
    data->frontNodes = read.Nodes(A::FRONT_NODES);
    data->aheadNodes = read.Nodes(A::AHEAD_NODES);
    data->behindNodes = read.Nodes(A::BEHIND_NODES);
    data->backNodes = read.Nodes(A::BACK_NODES);
    data->localX = read.Float(A::LOCAL_X);
    data->localY = read.Float(A::LOCAL_Y);
    data->putParentItemIndex = read.UInt(A::PUT_PARENT_ITEM_INDEX);
    data->putParentItemAttachType = read.Int(A::PUT_PARENT_ITEM_ATTACH_TYPE);
    data->putParentItemDepthType = read.Int(A::PUT_PARENT_ITEM_DEPTH_TYPE);
    // Overwrites the caller's text. Notes made after the index and layer check travel with a
    // usable record instead of rejecting it.
    problems = read.Problems();
    return data;
}

std::shared_ptr<ItemArchiveData> ArchiveRecordReader::UnpackEveryKey(const JsonValue& obj,
                                                                     std::shared_ptr<ItemData> row,
                                                                     std::string& problems) {
    auto data = UnpackCommon(obj, std::move(row), problems);
    if (!data) return nullptr;
    // A fresh reader starts with no problems of its own, so the common notes are not added twice
    // below.
    ArchiveRecordReader read(obj);
    data->headId = read.Int(A::HEAD_ID);
    data->hairId = read.Int(A::HAIR_ID);
    data->bodyId = read.Int(A::BODY_ID);
    data->topsId = read.Int(A::TOPS_ID);
    data->topsIconId = read.Int(A::TOPS_ICON_ID);
    data->pantsId = read.Int(A::PANTS_ID);
    data->shoesId = read.Int(A::SHOES_ID);
    data->browId = read.Int(A::BROW_ID);
    data->eyeId = read.Int(A::EYE_ID);
    data->noseId = read.Int(A::NOSE_ID);
    data->mouthId = read.Int(A::MOUTH_ID);
    data->featureId = read.Int(A::FEATURE_ID);
    data->hairColor = read.Color(A::HAIR_COLOR_R, A::HAIR_COLOR_G, A::HAIR_COLOR_B);
    data->bodyColor = read.Color(A::BODY_COLOR_R, A::BODY_COLOR_G, A::BODY_COLOR_B);
    data->color = read.Color(A::COLOR_R, A::COLOR_G, A::COLOR_B);
    data->intParam1 = read.Int(A::INT_PARAM_1);
    data->intParam2 = read.Int(A::INT_PARAM_2);
    data->floatParam1 = read.Float(A::FLOAT_PARAM_1);
    data->floatParam2 = read.Float(A::FLOAT_PARAM_2);
    data->stringParam = read.Text(A::STRING_PARAM);
    data->modelX = read.Float(A::MODEL_X);
    data->modelY = read.Float(A::MODEL_Y);
    data->mapX = read.Float(A::MAP_X);
    data->mapY = read.Float(A::MAP_Y);
    data->intList = read.IntList(A::INT_LIST);
    data->strList = read.StringList(A::STRING_LIST);
    data->pixels = read.Text(A::PIXELS);
    // Joined after the common notes with the separator Note uses, and without a leading one when
    // there were none.
    if (!read.Problems().empty()) problems += (problems.empty() ? "" : "; ") + read.Problems();
    return data;
}
