#pragma once
// The archive's JSON document: objects keep their key order, and numbers are written in the archive's own
// forms (integers exactly, floats with at most 15 significant digits, "en-US"), never through the C locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class JsonWriter;

class JsonValue {
  public:
    enum class Kind : std::uint8_t { Null, Bool, Int, UInt, Float, String, Array, Object };

    JsonValue() = default;
    JsonValue(bool value);
    JsonValue(std::int32_t value);
    JsonValue(std::int64_t value);
    JsonValue(std::uint32_t value);
    JsonValue(std::uint64_t value);
    // Written as the single-precision value widened to double.
    JsonValue(float value);
    JsonValue(double value);
    JsonValue(std::string value);
    JsonValue(const char* value);

    static JsonValue MakeObject();
    static JsonValue MakeArray();

    Kind GetKind() const { return kind_; }
    bool IsObject() const { return kind_ == Kind::Object; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsNumber() const { return kind_ == Kind::Int || kind_ == Kind::UInt || kind_ == Kind::Float; }

    // Object: sets the key, replacing an earlier value of the same key in its place.
    void Set(std::string_view key, JsonValue value);
    // Object: adds a key the caller knows to be absent, without looking for it.
    void Append(std::string_view key, JsonValue value);
    // Object: the value of the key, or null when absent (or when this is not an object).
    const JsonValue* Find(std::string_view key) const;
    // Object or array: removes every member, keeping the memory for the next ones.
    void Clear() { items_.clear(); }
    // Array: appends.
    void Add(JsonValue value);
    // Elements of an array, or values of an object, in order.
    const std::vector<JsonValue>& Items() const { return items_; }
    // The keys of an object, in order; KeyAt(i) is the key of Items()[i].
    std::vector<std::string> Keys() const;
    const std::string& KeyAt(std::size_t i) const { return items_[i].key_; }
    std::size_t Size() const { return items_.size(); }

    bool BoolValue() const { return kind_ == Kind::Bool && boolean_; }
    const std::string& StringValue() const { return text_; }
    // A number, or a text that holds a number in the "en-US" form; none otherwise.
    std::optional<double> AsDouble() const;
    std::optional<std::int32_t> AsInt() const;
    std::optional<std::uint32_t> AsUInt() const;
    std::optional<float> AsFloat() const;
    // The value as it would stand in a numeric text: a string unchanged, a number in its written form.
    std::string AsText() const;

    std::string ToText() const;
    void AppendText(std::string& out) const;
    void Write(JsonWriter& out) const;

    static constexpr int MAX_DEPTH = 64;
    // Strict UTF-8 JSON; none for anything else (error tells why). Nesting deeper than MAX_DEPTH is refused.
    static std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr);

  private:
    Kind kind_ = Kind::Null;
    union {
        bool boolean_;
        std::int64_t integer_;
        std::uint64_t unsigned_;
        double real_ = 0.0;
    };
    std::string text_;
    // The key of this value in its object; a member carries its own key so an object is one list.
    std::string key_;
    std::vector<JsonValue> items_;

    friend class JsonBuilder;
};
