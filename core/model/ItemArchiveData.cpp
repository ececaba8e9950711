/*
 * Writes a record in its archive form, either into a JSON object in memory or straight as text.
 * WriteRecord holds the one table of keys, their order, their number forms and the rules for
 * leaving values out, and it is a template over a sink: PackData runs it with ObjectSink,
 * WriteJson with TextSink. The two sinks offer the same methods, so a change to the table reaches
 * both outputs, while a change to how one sink forms a value must be matched in the other.
 */
#include "core/model/ItemArchiveData.hpp"

#include <algorithm>
#include <string_view>

#include "core/constants/AttributeName.hpp"
#include "core/model/ArchiveLists.hpp"
#include "core/save/JsonText.hpp"
#include "core/save/JsonValue.hpp"
#include "core/save/JsonWriter.hpp"

using A = AttributeName;

namespace {

// Puts the record's values into a JSON object. Every key of the table is written at most once, so into an
// empty object they go without a search.
struct ObjectSink {
    JsonValue& obj;
    bool fresh;

    void Put(std::string_view name, JsonValue value) {
        if (fresh)
            obj.Append(name, std::move(value));
        else
            obj.Set(name, std::move(value));
    }
    void Int(std::string_view name, int value) { Put(name, JsonValue(value)); }
    void UInt(std::string_view name, std::uint32_t value) { Put(name, JsonValue(value)); }
    void Float(std::string_view name, float value) { Put(name, JsonValue(value)); }
    void Fixed(std::string_view name, float value, int decimals) {
        char text[JsonText::MAX_NUMBER];
        Put(name, JsonValue(std::string(text, JsonText::Fixed(text, value, decimals))));
    }
    void Text(std::string_view name, std::string value) { Put(name, JsonValue(std::move(value))); }
    void Flag(std::string_view name) { Put(name, JsonValue(true)); }
};

// Writes the same values straight as the text of one JSON object, as ObjectSink's object would be written.
// A key with a number goes into the writer's buffer in one piece.
struct TextSink {
    JsonWriter& out;
    // Goes in front of each key: the brace before the first one, a comma before the others. The
    // brace thus depends on at least one key being written, which the unconditional index ensures.
    char separator = '{';

    // Room for the key and a number after it.
    char* Key(std::string_view name) {
        char* at = out.Reserve(name.size() + 5 + JsonText::MAX_NUMBER);
        *at++ = separator;
        separator = ',';
        *at++ = '"';
        for (char c : name) *at++ = c;
        *at++ = '"';
        *at++ = ':';
        // Nothing is committed yet: the caller writes on from this position and passes the end to
        // Advance.
        return at;
    }
    void Int(std::string_view name, int value) { out.Advance(JsonText::Int(Key(name), value)); }
    void UInt(std::string_view name, std::uint32_t value) { out.Advance(JsonText::UInt(Key(name), value)); }
    void Float(std::string_view name, float value) {
        out.Advance(JsonText::Double(Key(name), static_cast<double>(value)));
    }
    // Digits, a sign and a point: nothing in it needs escaping.
    void Fixed(std::string_view name, float value, int decimals) {
        char* at = Key(name);
        *at++ = '"';
        at = JsonText::Fixed(at, value, decimals);
        *at++ = '"';
        out.Advance(at);
    }
    void Text(std::string_view name, std::string_view value) {
        // The key is committed before Quoted runs, because the text has no fixed bound and goes
        // through the writer's own call instead of the reserved room.
        out.Advance(Key(name));
        out.Quoted(value);
    }
    void Flag(std::string_view name) {
        char* at = Key(name);
        out.Advance(std::copy_n("true", 4, at));
    }
};

// The key table in its written order: each key in its form, left out where the table says.
template <class Sink>
void WriteRecord(const ItemArchiveData& r, Sink& sink) {
    // These helpers drop zero and empty values. The reader gives a missing number the value 0, so
    // a dropped one reads back unchanged.
    auto intUnlessZero = [&](std::string_view name, int value) {
        if (value != 0) sink.Int(name, value);
    };
    auto floatUnlessZero = [&](std::string_view name, float value) {
        if (value != 0.0f) sink.Float(name, value);
    };
    auto textUnlessEmpty = [&](std::string_view name, const std::string& value) {
        if (!value.empty()) sink.Text(name, value);
    };
    // Indices are exact unsigned integers: through a float they would be exact only to 16777216.
    auto indexUnlessZero = [&](std::string_view name, std::uint32_t value) {
        if (value != 0) sink.UInt(name, value);
    };
    auto fixedUnlessZero = [&](std::string_view name, float value, int decimals) {
        // The test sees the unrounded value, so 0.001 with two decimals is still written, although
        // its digits show zero.
        if (value != 0.0f) sink.Fixed(name, value, decimals);
    };
    auto nodes = [&](std::string_view name, const std::optional<std::vector<ChildNodeData>>& list) {
        // An empty list and an absent one are written alike, by no key, and both come back absent.
        if (list && !list->empty()) sink.Text(name, ArchiveLists::PackNodeData(*list));
    };
    // Alpha is not saved; ArchiveRecordReader::Color sets it to 255. Each channel is dropped by
    // itself, so a pure red of 255, 0, 0 leaves one key.
    auto color = [&](std::string_view red, std::string_view green, std::string_view blue, Color32 value) {
        intUnlessZero(red, value.r);
        intUnlessZero(green, value.g);
        intUnlessZero(blue, value.b);
    };

    // waterY and inElevator have no key in this table, so they do not survive saving.
    sink.UInt(A::INDEX, r.index);
    sink.Int(A::MAP_ID, r.mapId);
    static const std::string noRow;
    // The id belongs to the shared configuration row, not to the record, so a record without a row
    // has none of its own to write.
    sink.Text(A::ID, r.itemData ? r.itemData->id : noRow);
    sink.Fixed(A::X, r.x, 5);
    sink.Fixed(A::Y, r.y, 5);
    sink.Int(A::LAYER, r.layer);
    sink.Int(A::DIR_X, r.dirX);
    fixedUnlessZero(A::FLOAT_VALUE, r.floatValue, 2);
    fixedUnlessZero(A::FLOAT_Y, r.floatY, 2);
    fixedUnlessZero(A::FLOAT_RANGE, r.floatRange, 2);
    fixedUnlessZero(A::WATER_HEIGHT, r.waterHeight, 5);
    indexUnlessZero(A::CREATE_PARENT_INDEX, r.createParentIndex);
    if (!r.createIndexs.empty()) sink.Text(A::CREATE_INDEXS, ArchiveLists::PackUIntList(r.createIndexs));
    if (r.forceStand) sink.Flag(A::FORCE_STAND);
    nodes(A::FRONT_NODES, r.frontNodes);
    nodes(A::AHEAD_NODES, r.aheadNodes);
    nodes(A::BEHIND_NODES, r.behindNodes);
    nodes(A::BACK_NODES, r.backNodes);
    sink.Fixed(A::LOCAL_X, r.localX, 5);
    sink.Fixed(A::LOCAL_Y, r.localY, 5);
    intUnlessZero(A::HEAD_ID, r.headId);
    intUnlessZero(A::HAIR_ID, r.hairId);
    intUnlessZero(A::BODY_ID, r.bodyId);
    intUnlessZero(A::TOPS_ID, r.topsId);
    intUnlessZero(A::TOPS_ICON_ID, r.topsIconId);
    intUnlessZero(A::PANTS_ID, r.pantsId);
    intUnlessZero(A::SHOES_ID, r.shoesId);
    intUnlessZero(A::BROW_ID, r.browId);
    intUnlessZero(A::EYE_ID, r.eyeId);
    intUnlessZero(A::NOSE_ID, r.noseId);
    intUnlessZero(A::MOUTH_ID, r.mouthId);
    intUnlessZero(A::FEATURE_ID, r.featureId);
    color(A::HAIR_COLOR_R, A::HAIR_COLOR_G, A::HAIR_COLOR_B, r.hairColor);
    color(A::BODY_COLOR_R, A::BODY_COLOR_G, A::BODY_COLOR_B, r.bodyColor);
    intUnlessZero(A::STATE, r.state);
    intUnlessZero(A::INT_PARAM_1, r.intParam1);
    intUnlessZero(A::INT_PARAM_2, r.intParam2);
    floatUnlessZero(A::FLOAT_PARAM_1, r.floatParam1);
    floatUnlessZero(A::FLOAT_PARAM_2, r.floatParam2);
    textUnlessEmpty(A::STRING_PARAM, r.stringParam);
    floatUnlessZero(A::MODEL_X, r.modelX);
    floatUnlessZero(A::MODEL_Y, r.modelY);
    color(A::COLOR_R, A::COLOR_G, A::COLOR_B, r.color);
    floatUnlessZero(A::MAP_X, r.mapX);
    floatUnlessZero(A::MAP_Y, r.mapY);
    // Written as the number 1, which is what ArchiveRecordReader::One looks for.
    if (r.resetPlace) sink.Int(A::RESET_PLACE, 1);
    floatUnlessZero(A::PLACE_X, r.placeX);
    floatUnlessZero(A::PLACE_Y, r.placeY);
    indexUnlessZero(A::PUT_PARENT_ITEM_INDEX, r.putParentItemIndex);
    intUnlessZero(A::PUT_PARENT_ITEM_ATTACH_TYPE, r.putParentItemAttachType);
    intUnlessZero(A::PUT_PARENT_ITEM_DEPTH_TYPE, r.putParentItemDepthType);
    if (r.intList && !r.intList->empty()) sink.Text(A::INT_LIST, ArchiveLists::PackIntList(*r.intList));
    if (r.strList && !r.strList->empty()) sink.Text(A::STRING_LIST, ArchiveLists::PackStringList(*r.strList));
    textUnlessEmpty(A::PIXELS, r.pixels);
}

}  // namespace

void ItemArchiveData::PackData(JsonValue& obj) const {
    // Emptiness is asked once, before the first Put, since the object is no longer empty after it.
    // In an object that already has content, keys the table leaves out keep the value they had.
    ObjectSink sink{obj, obj.Size() == 0};
    WriteRecord(*this, sink);
}

void ItemArchiveData::WriteJson(JsonWriter& out) const {
    TextSink sink{out};
    WriteRecord(*this, sink);
    // Closes the object opened by the first key's separator.
    out.Char('}');
}
