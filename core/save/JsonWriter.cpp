/*
 * Copies text into a fixed buffer and moves it to the output string when the next piece would not
 * fit. Room checks the space and gives the write position, so code that writes there must store
 * the new end in at_ before anything else is written.
 */
#include "core/save/JsonWriter.hpp"

#include <algorithm>
#include <cstdio>

namespace {
// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there, pass
// the < 0x20 test and be escaped.
bool NeedsEscape(char c) {
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}
}  // namespace

void JsonWriter::Flush() {
    out_.append(buffer_, static_cast<std::size_t>(at_ - buffer_));
    at_ = buffer_;
}

void JsonWriter::Raw(std::string_view text) {
    // Flushing before the direct append keeps the order, as the buffered text comes first.
    if (text.size() > BUFFER_SIZE / 2) {
        // A long text (picture data) goes straight to the string rather than through the buffer.
        Flush();
        out_.append(text);
        return;
    }
    at_ = std::copy(text.begin(), text.end(), Room(text.size()));
}

void JsonWriter::Quoted(std::string_view text) {
    std::size_t plain = 0;
    if (text.size() <= BUFFER_SIZE / 2) {
        // Scanned and copied in one pass up to the first character that needs escaping.
        char* at = Room(text.size() + 1);
        *at++ = '"';
        while (plain < text.size() && !NeedsEscape(text[plain])) *at++ = text[plain++];
        // Stored before the loop below, whose Raw and Char calls continue from at_.
        at_ = at;
    } else {
        Char('"');
        while (plain < text.size() && !NeedsEscape(text[plain])) ++plain;
        Raw(text.substr(0, plain));
    }
    // For a"b the pass above has written "a, and this loop adds \" and then b.
    for (char c : text.substr(plain)) {
        switch (c) {
            case '"':
                Raw("\\\"");
                break;
            case '\\':
                Raw("\\\\");
                break;
            case '\n':
                Raw("\\n");
                break;
            case '\r':
                Raw("\\r");
                break;
            case '\t':
                Raw("\\t");
                break;
            case '\b':
                Raw("\\b");
                break;
            case '\f':
                Raw("\\f");
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    Raw(escaped);
                } else {
                    Char(c);
                }
        }
    }
    Char('"');
}
