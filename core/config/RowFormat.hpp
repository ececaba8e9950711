/*
 * Moves configuration rows between plain structs and their binary table. ReadTable takes the row
 * count and calls ReadRow for each row; WriteTable writes the count and calls WriteRow. Both walk
 * the same kind of RowField span, and the type of each member pointer picks the ParseUtil call, so
 * the order of the span and the member types together are the file layout. Damage met while
 * reading a row shows only in the stream's failed state, which ReadRow tests after each field and
 * ReadTable after each row.
 */
#pragma once
// A configuration row described as a table of its fields in file order, so that one reader and one writer
// serve every row type.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/config/Color32.hpp"
#include "core/config/ParseUtil.hpp"

// The variant lists the member types a row may use. A new type needs its own branch in both
// ReadRow and WriteRow: without one it falls into the last branch, which handles a color when
// reading and an array when writing.
template <class Row>
struct RowField {
    using Member = std::variant<std::uint8_t Row::*, bool Row::*, std::int32_t Row::*, float Row::*,
                                std::string Row::*, std::optional<std::vector<std::int32_t>> Row::*,
                                std::optional<std::vector<std::string>> Row::*, Color32 Row::*>;
    const char* name;
    Member member;
};

// Fills the row in span order and stops at the first failed field; the fields after it keep the
// values they had before. It reports nothing itself, so the caller has to ask stream.Failed()
// before using the row.
template <class Row>
void ReadRow(MemoryStream& stream, Row& row, std::span<const RowField<Row>> fields) {
    for (const RowField<Row>& field : fields) {
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(row.*member)>;
                T& value = row.*member;
                if constexpr (std::is_same_v<T, std::uint8_t>)
                    value = ParseUtil::ReadByte(stream);
                else if constexpr (std::is_same_v<T, bool>)
                    value = ParseUtil::ReadBool(stream);
                else if constexpr (std::is_same_v<T, std::int32_t>)
                    value = ParseUtil::ReadInt32(stream);
                else if constexpr (std::is_same_v<T, float>)
                    value = ParseUtil::ReadFloat32(stream);
                else if constexpr (std::is_same_v<T, std::string>)
                    value = ParseUtil::ReadString(stream);
                else if constexpr (std::is_same_v<T, std::optional<std::vector<std::int32_t>>>)
                    value = ParseUtil::ReadInt32Array(stream);
                else if constexpr (std::is_same_v<T, std::optional<std::vector<std::string>>>)
                    value = ParseUtil::ReadStringArray(stream);
                else {
                    value.r = ParseUtil::ReadByte(stream);
                    value.g = ParseUtil::ReadByte(stream);
                    value.b = ParseUtil::ReadByte(stream);
                    // Alpha has no byte in the table, so a color read here is opaque.
                    value.a = 255;
                }
            },
            field.member);
        if (stream.Failed()) return;
    }
}

template <class Row>
void WriteRow(ParseUtil::Buffer& out, const Row& row, std::span<const RowField<Row>> fields) {
    for (const RowField<Row>& field : fields) {
        std::visit(
            [&](auto member) {
                const auto& value = row.*member;
                using T = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::uint8_t>)
                    ParseUtil::WriteByte(out, value);
                else if constexpr (std::is_same_v<T, bool>)
                    ParseUtil::WriteBool(out, value);
                else if constexpr (std::is_same_v<T, std::int32_t>)
                    ParseUtil::WriteInt32(out, value);
                else if constexpr (std::is_same_v<T, float>)
                    ParseUtil::WriteFloat32(out, value);
                else if constexpr (std::is_same_v<T, std::string>)
                    ParseUtil::WriteString(out, value);
                else if constexpr (std::is_same_v<T, Color32>) {
                    // Three bytes, matching ReadRow. Alpha is dropped: a color written with alpha
                    // 128 is read back with 255.
                    ParseUtil::WriteByte(out, value.r);
                    ParseUtil::WriteByte(out, value.g);
                    ParseUtil::WriteByte(out, value.b);
                } else
                    ParseUtil::WriteArray(out, value);
            },
            field.member);
    }
}

// Reads an Int32 row count and then the rows. A damaged table keeps the rows read whole before the damage;
// `failure` tells what went wrong (empty when the table was whole).
template <class Row>
std::vector<Row> ReadTable(MemoryStream& stream, std::span<const RowField<Row>> fields,
                           std::string& failure) {
    std::vector<Row> rows;
    failure.clear();
    std::int32_t count = ParseUtil::ReadInt32(stream);
    // A missing count also reads as 0; only the failed state tells it from a table with no rows.
    if (stream.Failed()) {
        failure = stream.Failure();
        return rows;
    }
    // Tested before the cast below, where -1 would turn into a huge unsigned number.
    if (count < 0) {
        failure = "row count " + std::to_string(count);
        return rows;
    }
    // Every field takes at least one byte, so a count beyond that is damage, not a reason to allocate.
    std::size_t fitting = stream.Remaining() / fields.size();
    // The span must not be empty, as its size is the divisor. With 700 bytes left and 7 fields, a
    // count of 1000000 reserves 100 rows; the loop still runs on the count and ends at the first
    // failed row.
    rows.reserve(std::min<std::size_t>(static_cast<std::size_t>(count), fitting));
    for (std::int32_t i = 0; i < count; ++i) {
        Row row;
        ReadRow(stream, row, fields);
        if (stream.Failed()) {
            // The index starts at 0: damage in the third of 5 rows gives "row 2 of 5: ..." and two
            // rows are returned.
            failure = "row " + std::to_string(i) + " of " + std::to_string(count) + ": " + stream.Failure();
            break;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// An empty vector yields just the count, four zero bytes. The number of rows has to fit in an
// Int32.
template <class Row>
ParseUtil::Buffer WriteTable(const std::vector<Row>& rows, std::span<const RowField<Row>> fields) {
    ParseUtil::Buffer out;
    ParseUtil::WriteInt32(out, static_cast<std::int32_t>(rows.size()));
    for (const Row& row : rows) WriteRow(out, row, fields);
    return out;
}
