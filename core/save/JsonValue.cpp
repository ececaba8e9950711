/*
 * Holds one JSON value as a kind tag plus a field for each scalar type. Arrays and objects share
 * one ordered item list, and an object's items carry their own keys, so lookups are linear scans
 * and members are written in the order they are stored. The numeric conversions give an empty
 * optional for null, booleans, arrays and objects. Writing walks the tree recursively into a
 * JsonWriter.
 */
#include "core/save/JsonValue.hpp"

#include "core/save/JsonWriter.hpp"
#include "core/util/NumberFormat.hpp"

JsonValue::JsonValue(bool value) : kind_(Kind::Bool), boolean_(value) {}
JsonValue::JsonValue(std::int32_t value) : kind_(Kind::Int), integer_(value) {}
JsonValue::JsonValue(std::int64_t value) : kind_(Kind::Int), integer_(value) {}
JsonValue::JsonValue(std::uint32_t value) : kind_(Kind::UInt), unsigned_(value) {}
JsonValue::JsonValue(std::uint64_t value) : kind_(Kind::UInt), unsigned_(value) {}
// Widening is exact, so the float's rounding stays visible: 0.1f is held as about 0.10000000149,
// not as 0.1.
JsonValue::JsonValue(float value) : kind_(Kind::Float), real_(static_cast<double>(value)) {}
JsonValue::JsonValue(double value) : kind_(Kind::Float), real_(value) {}
JsonValue::JsonValue(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
// Without this overload a string literal would pick the bool constructor, since a pointer converts
// to bool ahead of std::string. The pointer must not be null.
JsonValue::JsonValue(const char* value) : kind_(Kind::String), text_(value) {}

JsonValue JsonValue::MakeObject() {
    JsonValue value;
    value.kind_ = Kind::Object;
    // An item record holds about a dozen keys: one allocation instead of a growing series.
    value.items_.reserve(16);
    return value;
}

JsonValue JsonValue::MakeArray() {
    JsonValue value;
    value.kind_ = Kind::Array;
    return value;
}

namespace {
// Keys are mostly one or two characters: the size and first character settle nearly every comparison.
bool SameKey(const std::string& a, std::string_view b) {
    // The empty test comes first because b[0] and substr(1) need at least one character; two empty
    // keys are equal.
    return a.size() == b.size() && (b.empty() || (a[0] == b[0] && a.compare(1, a.npos, b.substr(1)) == 0));
}
}  // namespace

// Replaces the first member with this key where it stands, so its place in the written text does
// not change; a new key goes to the end.
void JsonValue::Set(std::string_view key, JsonValue value) {
    for (JsonValue& member : items_) {
        if (SameKey(member.key_, key)) {
            // The key is moved over first, because the assignment on the next line overwrites the
            // whole member, key included.
            value.key_ = std::move(member.key_);
            member = std::move(value);
            return;
        }
    }
    value.key_.assign(key);
    items_.push_back(std::move(value));
}

// Skips the search that Set makes, so the caller must know the key is new. After appending "a" as
// 1 and again as 2, Find gives 1, yet both members are written.
void JsonValue::Append(std::string_view key, JsonValue value) {
    value.key_.assign(key);
    items_.push_back(std::move(value));
}

// The pointer leads into the item list, so adding a member later can invalidate it.
const JsonValue* JsonValue::Find(std::string_view key) const {
    if (kind_ != Kind::Object) return nullptr;
    for (const JsonValue& member : items_) {
        if (SameKey(member.key_, key)) return &member;
    }
    return nullptr;
}

std::vector<std::string> JsonValue::Keys() const {
    std::vector<std::string> keys;
    if (kind_ != Kind::Object) return keys;
    for (const JsonValue& member : items_) keys.push_back(member.key_);
    return keys;
}

void JsonValue::Add(JsonValue value) {
    // A value copied out of an object still carries its old key; array items have none.
    value.key_.clear();
    items_.push_back(std::move(value));
}

std::optional<double> JsonValue::AsDouble() const {
    switch (kind_) {
        case Kind::Int:
            // Beyond 2^53 a double cannot hold every integer: 9007199254740993 comes back as
            // 9007199254740992.
            return static_cast<double>(integer_);
        case Kind::UInt:
            return static_cast<double>(unsigned_);
        case Kind::Float:
            return real_;
        case Kind::String:
            return NumberFormat::ParseDouble(text_);
        default:
            return std::nullopt;
    }
}

std::optional<std::int32_t> JsonValue::AsInt() const {
    switch (kind_) {
        case Kind::Int:
            // Checked before the cast, so a number that does not fit gives nothing instead of a
            // wrapped value: 3000000000 is refused here, though AsUInt accepts it.
            if (integer_ < INT32_MIN || integer_ > INT32_MAX) return std::nullopt;
            return static_cast<std::int32_t>(integer_);
        case Kind::UInt:
            if (unsigned_ > static_cast<std::uint64_t>(INT32_MAX)) return std::nullopt;
            return static_cast<std::int32_t>(unsigned_);
        case Kind::Float:
        case Kind::String:
            // Floats take the way through text as well, so ParseInt alone decides which forms
            // count as an integer, for numbers and strings alike.
            return NumberFormat::ParseInt(AsText());
        default:
            return std::nullopt;
    }
}

std::optional<std::uint32_t> JsonValue::AsUInt() const {
    switch (kind_) {
        case Kind::Int:
            // The sign is tested first: a cast would turn -1 into 4294967295.
            if (integer_ < 0 || integer_ > static_cast<std::int64_t>(UINT32_MAX)) return std::nullopt;
            return static_cast<std::uint32_t>(integer_);
        case Kind::UInt:
            if (unsigned_ > UINT32_MAX) return std::nullopt;
            return static_cast<std::uint32_t>(unsigned_);
        case Kind::Float:
        case Kind::String:
            return NumberFormat::ParseUInt(AsText());
        default:
            return std::nullopt;
    }
}

std::optional<float> JsonValue::AsFloat() const {
    // Strings go directly to the float parser; the numeric kinds are read as double and then
    // narrowed by ToFloat.
    if (kind_ == Kind::String) return NumberFormat::ParseFloat(text_);
    auto value = AsDouble();
    if (!value) return std::nullopt;
    return NumberFormat::ToFloat(*value);
}

std::string JsonValue::AsText() const {
    switch (kind_) {
        case Kind::String:
            return text_;
        case Kind::Int:
            return NumberFormat::FormatInt(integer_);
        case Kind::UInt:
            return NumberFormat::FormatUInt(unsigned_);
        case Kind::Float:
            return NumberFormat::FormatDouble(real_);
        case Kind::Bool:
            return boolean_ ? "true" : "false";
        // Null, arrays and objects give empty text, which a caller cannot tell from an empty
        // string value; ToText is the form that writes them as JSON.
        default:
            return {};
    }
}

void JsonValue::AppendText(std::string& out) const {
    JsonWriter writer(out);
    Write(writer);
}

// Writes without any spacing: an object whose member "a" is an array of 1 and 2 becomes
// {"a":[1,2]}. Each level of nesting is one more recursive call.
void JsonValue::Write(JsonWriter& out) const {
    switch (kind_) {
        case Kind::Null:
            out.Raw("null");
            break;
        case Kind::Bool:
            out.Raw(boolean_ ? "true" : "false");
            break;
        case Kind::Int:
            out.Int(integer_);
            break;
        case Kind::UInt:
            out.UInt(unsigned_);
            break;
        case Kind::Float:
            out.Double(real_);
            break;
        case Kind::String:
            out.Quoted(text_);
            break;
        case Kind::Array:
            out.Char('[');
            for (std::size_t i = 0; i < items_.size(); ++i) {
                // The comma goes before every item but the first, so an empty array is just [] and
                // no comma trails.
                if (i > 0) out.Char(',');
                items_[i].Write(out);
            }
            out.Char(']');
            break;
        case Kind::Object:
            out.Char('{');
            for (std::size_t i = 0; i < items_.size(); ++i) {
                if (i > 0) out.Char(',');
                // Keys are quoted by the same writer call as string values.
                out.Quoted(items_[i].key_);
                out.Char(':');
                items_[i].Write(out);
            }
            out.Char('}');
            break;
    }
}

std::string JsonValue::ToText() const {
    std::string out;
    AppendText(out);
    return out;
}
