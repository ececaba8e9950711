#pragma once
// Writes JSON text into a string through a buffer of its own: the many short pieces of a saved town (keys,
// numbers, punctuation) cost a pointer move each, and the string grows in large appends.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/save/JsonText.hpp"

class JsonWriter {
  public:
    explicit JsonWriter(std::string& out) : out_(out) {}
    ~JsonWriter() { Flush(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void Char(char c) { *Room(1)++ = c; }
    // Writing straight into the buffer: room for `size` (at most BUFFER_SIZE) chars at the returned place,
    // then Advance to the end of what was written there.
    char* Reserve(std::size_t size) { return Room(size); }
    void Advance(char* end) { at_ = end; }
    // Text as it stands, already JSON.
    void Raw(std::string_view text);
    // Text as a JSON string, quoted and escaped.
    void Quoted(std::string_view text);
    void Int(std::int64_t value) { at_ = JsonText::Int(Room(JsonText::MAX_NUMBER), value); }
    void UInt(std::uint64_t value) { at_ = JsonText::UInt(Room(JsonText::MAX_NUMBER), value); }
    void Double(double value) { at_ = JsonText::Double(Room(JsonText::MAX_NUMBER), value); }
    void Fixed(float value, int decimals) {
        at_ = JsonText::Fixed(Room(JsonText::MAX_NUMBER), value, decimals);
    }

    // Moves what is buffered into the string; the string holds all text written so far after it.
    void Flush();

    static constexpr std::size_t BUFFER_SIZE = 8192;

  private:
    char*& Room(std::size_t size) {
        if (static_cast<std::size_t>(buffer_ + BUFFER_SIZE - at_) < size) Flush();
        return at_;
    }

    std::string& out_;
    char buffer_[BUFFER_SIZE];
    char* at_ = buffer_;
};
