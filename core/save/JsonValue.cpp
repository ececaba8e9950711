#include "core/save/JsonValue.hpp"

#include <cstdio>

#include "core/util/NumberFormat.hpp"

JsonValue::JsonValue(bool value) : kind_(Kind::Bool), boolean_(value) {}
JsonValue::JsonValue(std::int32_t value) : kind_(Kind::Int), integer_(value) {}
JsonValue::JsonValue(std::int64_t value) : kind_(Kind::Int), integer_(value) {}
JsonValue::JsonValue(std::uint32_t value) : kind_(Kind::UInt), unsigned_(value) {}
JsonValue::JsonValue(std::uint64_t value) : kind_(Kind::UInt), unsigned_(value) {}
JsonValue::JsonValue(float value) : kind_(Kind::Float), real_(static_cast<double>(value)) {}
JsonValue::JsonValue(double value) : kind_(Kind::Float), real_(value) {}
JsonValue::JsonValue(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
JsonValue::JsonValue(const char* value) : kind_(Kind::String), text_(value) {}

JsonValue JsonValue::MakeObject() {
    JsonValue value;
    value.kind_ = Kind::Object;
    return value;
}

JsonValue JsonValue::MakeArray() {
    JsonValue value;
    value.kind_ = Kind::Array;
    return value;
}

void JsonValue::Set(std::string_view key, JsonValue value) {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) {
            items_[i] = std::move(value);
            return;
        }
    }
    keys_.emplace_back(key);
    items_.push_back(std::move(value));
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (kind_ != Kind::Object) return nullptr;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) return &items_[i];
    }
    return nullptr;
}

void JsonValue::Add(JsonValue value) { items_.push_back(std::move(value)); }

std::optional<double> JsonValue::AsDouble() const {
    switch (kind_) {
        case Kind::Int: return static_cast<double>(integer_);
        case Kind::UInt: return static_cast<double>(unsigned_);
        case Kind::Float: return real_;
        case Kind::String: return NumberFormat::ParseDouble(text_);
        default: return std::nullopt;
    }
}

std::optional<std::int32_t> JsonValue::AsInt() const {
    switch (kind_) {
        case Kind::Int:
            if (integer_ < INT32_MIN || integer_ > INT32_MAX) return std::nullopt;
            return static_cast<std::int32_t>(integer_);
        case Kind::UInt:
            if (unsigned_ > static_cast<std::uint64_t>(INT32_MAX)) return std::nullopt;
            return static_cast<std::int32_t>(unsigned_);
        case Kind::Float:
        case Kind::String: return NumberFormat::ParseInt(AsText());
        default: return std::nullopt;
    }
}

std::optional<std::uint32_t> JsonValue::AsUInt() const {
    switch (kind_) {
        case Kind::Int:
            if (integer_ < 0 || integer_ > static_cast<std::int64_t>(UINT32_MAX)) return std::nullopt;
            return static_cast<std::uint32_t>(integer_);
        case Kind::UInt:
            if (unsigned_ > UINT32_MAX) return std::nullopt;
            return static_cast<std::uint32_t>(unsigned_);
        case Kind::Float:
        case Kind::String: return NumberFormat::ParseUInt(AsText());
        default: return std::nullopt;
    }
}

std::optional<float> JsonValue::AsFloat() const {
    if (kind_ == Kind::String) return NumberFormat::ParseFloat(text_);
    auto value = AsDouble();
    if (!value || *value > 3.4028234663852886e38 || *value < -3.4028234663852886e38) return std::nullopt;
    return static_cast<float>(*value);
}

std::string JsonValue::AsText() const {
    switch (kind_) {
        case Kind::String: return text_;
        case Kind::Int: return NumberFormat::FormatInt(integer_);
        case Kind::UInt: return NumberFormat::FormatUInt(unsigned_);
        case Kind::Float: return NumberFormat::FormatDouble(real_);
        case Kind::Bool: return boolean_ ? "true" : "false";
        default: return {};
    }
}

namespace {

void AppendString(std::string& out, const std::string& text) {
    out.push_back('"');
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

}  // namespace

void JsonValue::AppendText(std::string& out) const {
    switch (kind_) {
        case Kind::Null: out += "null"; break;
        case Kind::Bool: out += boolean_ ? "true" : "false"; break;
        case Kind::Int:
        case Kind::UInt:
        case Kind::Float: out += AsText(); break;
        case Kind::String: AppendString(out, text_); break;
        case Kind::Array:
            out.push_back('[');
            for (std::size_t i = 0; i < items_.size(); ++i) {
                if (i > 0) out.push_back(',');
                items_[i].AppendText(out);
            }
            out.push_back(']');
            break;
        case Kind::Object:
            out.push_back('{');
            for (std::size_t i = 0; i < items_.size(); ++i) {
                if (i > 0) out.push_back(',');
                AppendString(out, keys_[i]);
                out.push_back(':');
                items_[i].AppendText(out);
            }
            out.push_back('}');
            break;
    }
}

std::string JsonValue::ToText() const {
    std::string out;
    AppendText(out);
    return out;
}
