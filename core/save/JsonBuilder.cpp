/*
 * Turns parser events into a tree. Put places a value in the innermost open container or at the
 * root, Open places a container and makes it the target of the events that follow, and the end
 * events step back out. Parse drives the builder and hands over the tree only if the parser
 * accepted the text; otherwise the caller gets a message.
 */
#include "core/save/JsonBuilder.hpp"

bool JsonBuilder::Put(JsonValue value) {
    if (stack_.empty()) {
        if (hasRoot_) return false;
        root = std::move(value);
        hasRoot_ = true;
        return true;
    }
    JsonValue& top = *stack_.back();
    // Appended without a search for an earlier equal key: a reader finds the first.
    if (top.kind_ == JsonValue::Kind::Object) value.key_ = std::move(key_);
    top.items_.push_back(std::move(value));
    return true;
}

bool JsonBuilder::Open(JsonValue container) {
    // Also bounds the recursion of later walks over a parsed tree, such as JsonValue::Write.
    if (static_cast<int>(stack_.size()) >= JsonValue::MAX_DEPTH) {
        error = "nesting deeper than " + std::to_string(JsonValue::MAX_DEPTH);
        return false;
    }
    if (stack_.empty()) {
        if (!Put(std::move(container))) return false;
        stack_.push_back(&root);
        return true;
    }
    Put(std::move(container));
    // The address stays valid while it is on the stack: the parent gets no further item, and so
    // cannot reallocate its list, until this container is closed.
    stack_.push_back(&stack_.back()->items_.back());
    return true;
}

bool JsonBuilder::null() {
    return Put(JsonValue());
}
bool JsonBuilder::boolean(bool value) {
    return Put(JsonValue(value));
}
bool JsonBuilder::number_integer(json::number_integer_t value) {
    return Put(JsonValue(static_cast<std::int64_t>(value)));
}
// The parser reports integers without a minus sign here, so 5 is stored as UInt, while -5 arrives
// through number_integer as Int.
bool JsonBuilder::number_unsigned(json::number_unsigned_t value) {
    return Put(JsonValue(static_cast<std::uint64_t>(value)));
}
bool JsonBuilder::number_float(json::number_float_t value, const json::string_t&) {
    return Put(JsonValue(value));
}
bool JsonBuilder::string(json::string_t& value) {
    return Put(JsonValue(std::move(value)));
}
// JSON text has no binary values; the parser's event interface requires the method all the same.
bool JsonBuilder::binary(json::binary_t&) {
    return Put(JsonValue());
}
bool JsonBuilder::start_object(std::size_t) {
    return Open(JsonValue::MakeObject());
}
bool JsonBuilder::key(json::string_t& value) {
    key_ = std::move(value);
    return true;
}
bool JsonBuilder::end_object() {
    stack_.pop_back();
    return true;
}
bool JsonBuilder::start_array(std::size_t) {
    return Open(JsonValue::MakeArray());
}
bool JsonBuilder::end_array() {
    stack_.pop_back();
    return true;
}
bool JsonBuilder::parse_error(std::size_t position, const std::string&,
                              const nlohmann::detail::exception& failure) {
    error = failure.what();
    return false;
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* error) {
    JsonBuilder builder;
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& failure) {
        builder.error = failure.what();
    }
    if (!parsed) {
        // A second root refused by Put leaves no message of its own, hence the fallback text.
        if (error) *error = builder.error.empty() ? "not JSON" : builder.error;
        return std::nullopt;
    }
    // The move is written out because root is a member, which a plain return would copy.
    return std::move(builder.root);
}
