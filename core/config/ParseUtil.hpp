#pragma once
// Big-endian reader and writer of the configuration tables. Every read advances the stream; a read that
// does not fit in the bytes left, or a length out of range, fails the stream and yields a zero value.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/config/MemoryStream.hpp"

class ParseUtil {
  public:
    static constexpr int MAX_STRING_LENGTH = 2048;

    // 255 at the end of the data.
    static std::uint8_t ReadByte(MemoryStream& stream);
    // True only for the byte 1.
    static bool ReadBool(MemoryStream& stream);
    static std::uint16_t ReadUInt16(MemoryStream& stream);
    static std::int16_t ReadInt16(MemoryStream& stream);
    static std::int32_t ReadInt32(MemoryStream& stream);
    static std::int64_t ReadLong(MemoryStream& stream);
    static float ReadFloat32(MemoryStream& stream);
    // Int16 byte length, then UTF-8; 0 gives the empty string.
    static std::string ReadString(MemoryStream& stream);

    // UInt16 count, then elements; a count of 0 gives an absent array.
    static std::optional<std::vector<std::uint8_t>> ReadByteArray(MemoryStream& stream);
    static std::optional<std::vector<std::int32_t>> ReadInt32Array(MemoryStream& stream);
    static std::optional<std::vector<float>> ReadFloat32Array(MemoryStream& stream);
    static std::optional<std::vector<std::string>> ReadStringArray(MemoryStream& stream);
    // UInt16 count, then elements; always a list.
    static std::vector<std::int32_t> ReadInt32List(MemoryStream& stream);
    static std::vector<std::string> ReadStringList(MemoryStream& stream);

    using Buffer = std::vector<std::uint8_t>;
    static void WriteByte(Buffer& out, std::uint8_t value);
    static void WriteBool(Buffer& out, bool value);
    // The low 16 bits of a signed or unsigned value.
    static void WriteUInt16(Buffer& out, std::int64_t value);
    static void WriteInt16(Buffer& out, std::int16_t value);
    static void WriteInt32(Buffer& out, std::int32_t value);
    static void WriteLong(Buffer& out, std::int64_t value);
    static void WriteFloat32(Buffer& out, float value);
    // Absent or empty: UInt16 0; otherwise the UInt16 byte count, then the bytes.
    static void WriteString(Buffer& out, const std::string& value);
    static void WriteArray(Buffer& out, const std::optional<std::vector<std::uint8_t>>& values);
    static void WriteArray(Buffer& out, const std::optional<std::vector<std::int32_t>>& values);
    static void WriteArray(Buffer& out, const std::optional<std::vector<float>>& values);
    static void WriteArray(Buffer& out, const std::optional<std::vector<std::string>>& values);
    static void WriteList(Buffer& out, const std::vector<std::int32_t>& values);
    static void WriteList(Buffer& out, const std::vector<std::string>& values);

    // Turn the host's byte order into big-endian and back, in place.
    static void Byte2Reverse(std::uint8_t* bytes);
    static void Byte4Reverse(std::uint8_t* bytes);
    static void Byte8Reverse(std::uint8_t* bytes);
};
