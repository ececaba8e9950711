/*
 * The parser calls the public event methods, which build the tree under root through Put and Open;
 * a false from one of them ends the parse.
 */
#pragma once
// Builds a JsonValue from the events of the JSON library's strict parser.
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save/JsonValue.hpp"

class JsonBuilder {
  public:
    using json = nlohmann::json;

    bool null();
    bool boolean(bool value);
    bool number_integer(json::number_integer_t value);
    bool number_unsigned(json::number_unsigned_t value);
    bool number_float(json::number_float_t value, const json::string_t& text);
    bool string(json::string_t& value);
    bool binary(json::binary_t& value);
    bool start_object(std::size_t size);
    bool key(json::string_t& value);
    bool end_object();
    bool start_array(std::size_t size);
    bool end_array();
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error);

    JsonValue root;
    std::string error;

  private:
    bool Put(JsonValue value);
    bool Open(JsonValue container);

    // Open containers, outermost first. The pointers lead into root, so the builder must not be
    // copied or moved during a parse.
    std::vector<JsonValue*> stack_;
    // The key read last, held until Put moves it into its member.
    std::string key_;
    bool hasRoot_ = false;
};
