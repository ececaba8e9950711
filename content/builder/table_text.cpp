/*
 * Builds binary configuration tables from text sources. buildTable picks the format by name:
 * "item" is read as [id] blocks by buildItems and readItems, the others as one row of columns per
 * line by buildColumns. Both walk the text with forEachLine, convert values with setField
 * according to the row type's Fields(), and hand the finished rows to WriteTable. The first bad
 * line stops the build, with its file and line number in the message. buildTable does not scramble
 * its result; scrambleTable is a separate step for the caller.
 */
#include "content/builder/table_text.hpp"

#include <charconv>
#include <cmath>
#include <sstream>

#include "content/builder/scramble.hpp"
#include "core/config/BodyData.hpp"
#include "core/config/ComposeData.hpp"
#include "core/config/ItemData.hpp"
#include "core/config/PantsData.hpp"
#include "core/config/ShoesData.hpp"
#include "core/config/TopsData.hpp"

namespace content {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Dropping "\r" as well lets files with Windows line ends read the same as others.
std::string trim(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const std::size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// An empty part in the middle is kept, but a comma at the end adds none: "1,,2" gives three parts
// and "1,2," gives two.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) parts.push_back(trim(part));
    return parts;
}

template <class T>
bool parseInteger(const std::string& text, T& out) {
    // The pointer check refuses trailing characters. On "12x" the result is false although out
    // already holds 12, so out counts only after true.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

bool parseFloat(const std::string& text, float& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars accepts "inf" and "nan"; isfinite keeps them out of the tables.
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

// Sets one field of a row from its text; the message tells what was wrong.
template <class Row>
std::string setField(Row& row, const RowField<Row>& field, const std::string& rawText) {
    // Columns are split at blanks and cannot hold an empty value, so "-" stands for one. It gives
    // an empty string, false or an unset list; a number or a colour reports an error.
    const std::string text = rawText == "-" ? "" : rawText;
    std::string error;
    // The type of the member picks the parsing rule at compile time. The last branch takes
    // whatever is left to be a colour, so a new field type needs its own branch before it.
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(row.*member)>;
            T& value = row.*member;
            if constexpr (std::is_same_v<T, std::uint8_t>) {
                // Parsed as an int and checked before narrowing, so 256 is an error and does not
                // become 0.
                int v = 0;
                if (!parseInteger(text, v) || v < 0 || v > 255)
                    error = "needs a byte (0..255)";
                else
                    value = static_cast<std::uint8_t>(v);
            } else if constexpr (std::is_same_v<T, bool>) {
                if (text == "true" || text == "1")
                    value = true;
                else if (text == "false" || text == "0" || text.empty())
                    value = false;
                else
                    error = "needs true or false";
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                if (!parseInteger(text, value)) error = "needs a whole number";
            } else if constexpr (std::is_same_v<T, float>) {
                if (!parseFloat(text, value)) error = "needs a number";
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (text.size() > static_cast<std::size_t>(ParseUtil::MAX_STRING_LENGTH))
                    error = "is longer than 2048 bytes";
                else
                    value = text;
            } else if constexpr (std::is_same_v<T, std::optional<std::vector<std::int32_t>>>) {
                // An empty text unsets the optional, which is not the same as a list holding one
                // empty entry.
                if (text.empty()) {
                    value.reset();
                    return;
                }
                // Gathered apart from the row, so a bad entry leaves the old value alone. "1,,2"
                // fails because its middle part is not a number.
                std::vector<std::int32_t> list;
                for (const std::string& p : splitList(text)) {
                    std::int32_t v;
                    if (!parseInteger(p, v)) {
                        error = "needs whole numbers separated by commas";
                        return;
                    }
                    list.push_back(v);
                }
                value = list;
            } else if constexpr (std::is_same_v<T, std::optional<std::vector<std::string>>>) {
                if (text.empty()) {
                    value.reset();
                    return;
                }
                std::vector<std::string> list = splitList(text);
                for (const std::string& p : list)
                    if (p.size() > static_cast<std::size_t>(ParseUtil::MAX_STRING_LENGTH))
                        error = "holds a text longer than 2048 bytes";
                value = list;
            } else {
                std::vector<std::string> parts = splitList(text);
                int c[3];
                // The count is tested first, which keeps parts[0] to parts[2] in range, and each
                // number is parsed before its range is looked at.
                if (parts.size() != 3 || !parseInteger(parts[0], c[0]) || !parseInteger(parts[1], c[1]) ||
                    !parseInteger(parts[2], c[2]) || c[0] < 0 || c[0] > 255 || c[1] < 0 || c[1] > 255 ||
                    c[2] < 0 || c[2] > 255) {
                    error = "needs a colour r,g,b (0..255 each)";
                    return;
                }
                // The text has no place for alpha, so the colour is always opaque.
                value = Color32{static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                                static_cast<std::uint8_t>(c[2]), 255};
            }
        },
        field.member);
    return error;
}

// Ids are joined with "," in the placeholders of the levels, so an id holding one could never be named.
template <class Row>
std::string checkIds(const Row& row) {
    std::string bad;
    for (const RowField<Row>& field : Row::Fields()) {
        const std::string name = field.name;
        if (name != "id" && name != "id1" && name != "id2" && name != "id3") continue;
        // get_if gives null for a member of another type, so a numeric id passes without a check.
        if (auto* member = std::get_if<std::string Row::*>(&field.member)) {
            if ((row.**member).find(',') != std::string::npos)
                bad = "the id \"" + row.**member + "\" holds a \",\"";
        }
    }
    return bad;
}

// Calls f(line, "file:line: ") with each line of the source that is neither blank nor a "#" comment,
// trimmed; stops at the first failure f returns.
template <class F>
host::Status forEachLine(const TableSource& source, F&& f) {
    std::stringstream lines(source.text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        line = trim(line);
        // A "#" starts a comment only at the beginning of a line; further on it belongs to the
        // value.
        if (line.empty() || line[0] == '#') continue;
        if (host::Status status = f(line, source.file + ":" + std::to_string(lineNo) + ": "); !status)
            return status;
    }
    return {};
}

template <class Row>
host::Result<Bytes> buildColumns(const std::vector<TableSource>& sources) {
    const auto fields = Row::Fields();
    std::vector<Row> rows;
    for (const TableSource& source : sources) {
        const host::Status read = forEachLine(source, [&](const std::string& line, const std::string& at) {
            // Words are split at any run of blanks, so columns may be lined up freely but a value
            // cannot contain a space.
            std::stringstream words(line);
            std::vector<std::string> values;
            std::string word;
            while (words >> word) values.push_back(word);
            // An exact match makes values[i] valid for each field below and stops a forgotten
            // column from shifting the rest into the wrong fields.
            if (values.size() != fields.size())
                return host::Status::failure(at + "expected " + std::to_string(fields.size()) +
                                             " columns, found " + std::to_string(values.size()));
            Row row;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const std::string error = setField(row, fields[i], values[i]);
                if (!error.empty()) return host::Status::failure(at + fields[i].name + " " + error);
            }
            // Runs after the whole row is set, since it looks at the ids in their fields.
            if (const std::string bad = checkIds(row); !bad.empty()) return host::Status::failure(at + bad);
            rows.push_back(std::move(row));
            return host::Status{};
        });
        if (!read) return host::Result<Bytes>::failure(read.error());
    }
    return WriteTable(rows, fields);
}

// One file's blocks. `defaults` are the values a row starts from; a [defaults] block changes them for
// the blocks after it in the same file.
host::Status readItems(const TableSource& source, ItemData defaults, std::vector<ItemData>& rows,
                       ItemData* endDefaults = nullptr) {
    const auto fields = ItemData::Fields();
    // Where "field = value" lines go: the defaults or the newest row. It is null until the first
    // block opens, so a field before that is refused.
    ItemData* current = nullptr;
    const host::Status read = forEachLine(source, [&](const std::string& line, const std::string& at) {
        if (line.front() == '[') {
            if (line.back() != ']') return host::Status::failure(at + "a block starts with [id]");
            const std::string id = trim(line.substr(1, line.size() - 2));
            if (id == "defaults") {
                // This is the call's own copy of the defaults. Changing it affects rows added
                // later, not those already copied from it.
                current = &defaults;
                return host::Status{};
            }
            if (id.empty() || id.find(',') != std::string::npos)
                return host::Status::failure(at + "the id \"" + id + "\" is empty or holds a \",\"");
            if (id.size() > static_cast<std::size_t>(ParseUtil::MAX_STRING_LENGTH))
                return host::Status::failure(at + "the id is longer than 2048 bytes");
            // rows is shared by all the item files, so an id repeated in another file is caught
            // too.
            for (const ItemData& row : rows)
                if (row.id == id)
                    return host::Status::failure(at + "the id \"" + id + "\" has a block already");
            rows.push_back(defaults);
            // push_back may move the rows in memory, so the pointer is taken again after each one.
            current = &rows.back();
            current->id = id;
            return host::Status{};
        }
        // Only the first "=" separates, so the value itself may contain more of them.
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos || !current)
            return host::Status::failure(at + "expected field = value inside a block");
        const std::string key = trim(line.substr(0, eq));
        const std::string value = trim(line.substr(eq + 1));
        if (key == "id") return host::Status::failure(at + "the id comes from the [id] line");
        const RowField<ItemData>* field = nullptr;
        for (const auto& f : fields)
            if (key == f.name) field = &f;
        if (!field) return host::Status::failure(at + "unknown item field \"" + key + "\"");
        // A field given twice in a block keeps the later value.
        if (const std::string error = setField(*current, *field, value); !error.empty())
            return host::Status::failure(at + key + " " + error);
        return host::Status{};
    });
    if (!read) return read;
    // Handed back only after the whole file was read without an error.
    if (endDefaults) *endDefaults = defaults;
    return {};
}

// The files in the order given (the build passes them in name order). The defaults at the end of the
// first file are where every later file starts, so a file's own [defaults] never reach into another's.
host::Result<Bytes> buildItems(const std::vector<TableSource>& sources) {
    std::vector<ItemData> rows;
    ItemData common;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // common goes in by value and its address is passed for the first file only, so it stays
        // fixed from the second file on.
        const host::Status read = readItems(sources[i], common, rows, i == 0 ? &common : nullptr);
        if (!read) return host::Result<Bytes>::failure(read.error());
    }
    return WriteTable(rows, ItemData::Fields());
}

}  // namespace

// An empty list of sources is no error: WriteTable is simply given no rows.
host::Result<Bytes> buildTable(const std::string& name, const std::vector<TableSource>& sources) {
    if (name == "item") return buildItems(sources);
    if (name == "compose") return buildColumns<ComposeData>(sources);
    if (name == "tops") return buildColumns<TopsData>(sources);
    if (name == "pants") return buildColumns<PantsData>(sources);
    if (name == "shoes") return buildColumns<ShoesData>(sources);
    if (name == "body") return buildColumns<BodyData>(sources);
    return host::Result<Bytes>::failure("no table is called \"" + name + "\"");
}

// Works in place, so call it once per table; a second call brings the plain bytes back.
void scrambleTable(std::vector<std::uint8_t>& bytes) {
    scrambleBytes(bytes);
}

}  // namespace content
