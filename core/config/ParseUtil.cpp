/*
 * Reads and writes the binary form of table values: big-endian numbers, and strings and lists with
 * a 16-bit length in front. A reader that meets damaged data marks the MemoryStream failed and
 * returns a fallback value, so the caller must test Failed() to tell that from real data. Lists of
 * all types share ReadElements and WriteElements. The optional forms read a count of zero as
 * nullopt and write nullopt as a count of zero.
 */
#include "core/config/ParseUtil.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Take fills all the bytes or none, so a short read gives zero and never a partial number. The
// bytes 01 02 give the 16-bit number 258 on either kind of machine, because a little-endian one
// reverses them first.
template <class T>
T ReadBigEndian(MemoryStream& stream) {
    std::uint8_t bytes[sizeof(T)] = {};
    if (!stream.Take(bytes, sizeof(T))) return T{};
    if constexpr (std::endian::native == std::endian::little) std::reverse(bytes, bytes + sizeof(T));
    T value;
    // Copying the bytes avoids the alignment and aliasing trouble of a pointer cast.
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

// Mirror of ReadBigEndian: a 16-bit 258 is appended as 01 02.
template <class T>
void WriteBigEndian(ParseUtil::Buffer& out, T value) {
    std::uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    if constexpr (std::endian::native == std::endian::little) std::reverse(bytes, bytes + sizeof(T));
    out.insert(out.end(), bytes, bytes + sizeof(T));
}

// A count whose smallest possible elements would not fit in the bytes left is a damaged table; refusing it
// here keeps a bad count from driving a huge allocation.
bool CountFits(MemoryStream& stream, std::size_t count, std::size_t minElementSize) {
    // The count comes from 16 bits and the element sizes used here are at most 4, so the product
    // cannot overflow. For example, 1000 integers need 4000 bytes left.
    if (count * minElementSize <= stream.Remaining()) return true;
    stream.Fail("element count " + std::to_string(count) + " beyond the " +
                std::to_string(stream.Remaining()) + " bytes left");
    return false;
}

// minElementSize is the fewest bytes one element can take, which for a string is just its length
// field. The result is all or nothing: a failure on the way gives an empty list.
template <class T, class ReadOne>
std::vector<T> ReadElements(MemoryStream& stream, std::size_t minElementSize, ReadOne readOne) {
    std::vector<T> values;
    std::size_t count = ParseUtil::ReadUInt16(stream);
    if (stream.Failed() || !CountFits(stream, count, minElementSize)) return values;
    values.reserve(count);
    for (std::size_t i = 0; i < count && !stream.Failed(); ++i) values.push_back(readOne(stream));
    // The element whose read failed was still pushed with its fallback value, so the list must be
    // dropped.
    if (stream.Failed()) values.clear();
    return values;
}

// A failed read also arrives here as an empty list, so nullopt alone does not prove that the count
// was zero.
template <class T>
std::optional<std::vector<T>> AbsentWhenEmpty(std::vector<T> values) {
    if (values.empty()) return std::nullopt;
    return values;
}

// The count takes 16 bits, so a list may have at most 65535 elements.
template <class T, class WriteOne>
void WriteElements(ParseUtil::Buffer& out, const std::vector<T>& values, WriteOne writeOne) {
    ParseUtil::WriteUInt16(out, static_cast<std::int64_t>(values.size()));
    for (const T& value : values) writeOne(out, value);
}

}  // namespace

// The fallback is 255, not the zero of the other number readers. It is also an ordinary byte
// value, so only Failed() shows the difference.
std::uint8_t ParseUtil::ReadByte(MemoryStream& stream) {
    std::uint8_t value = 0;
    if (!stream.Take(&value, 1)) return 255;
    return value;
}

// Only the byte 1 means true; 0, 2 or a failed read give false.
bool ParseUtil::ReadBool(MemoryStream& stream) {
    std::uint8_t value = 0;
    return stream.Take(&value, 1) && value == 1;
}

std::uint16_t ParseUtil::ReadUInt16(MemoryStream& stream) {
    return ReadBigEndian<std::uint16_t>(stream);
}
std::int16_t ParseUtil::ReadInt16(MemoryStream& stream) {
    return ReadBigEndian<std::int16_t>(stream);
}
std::int32_t ParseUtil::ReadInt32(MemoryStream& stream) {
    return ReadBigEndian<std::int32_t>(stream);
}
std::int64_t ParseUtil::ReadLong(MemoryStream& stream) {
    return ReadBigEndian<std::int64_t>(stream);
}
// The bits are put in order as an integer and only then viewed as a float: 3F 80 00 00 gives 1.0.
float ParseUtil::ReadFloat32(MemoryStream& stream) {
    return std::bit_cast<float>(ReadBigEndian<std::uint32_t>(stream));
}

// The length counts bytes, not characters. A length of zero is a valid empty string and leaves the
// stream usable, while a bad length marks it failed.
std::string ParseUtil::ReadString(MemoryStream& stream) {
    std::int16_t length = ReadInt16(stream);
    if (stream.Failed() || length == 0) return {};
    // A negative length must be refused before the casts below, which would turn -1 into a huge
    // size.
    if (length < 0 || length > MAX_STRING_LENGTH) {
        stream.Fail("string length " + std::to_string(length));
        return {};
    }
    // The string is built from a raw pointer with no check of its own, so this test has to come
    // first.
    if (static_cast<std::size_t>(length) > stream.Remaining()) {
        stream.Fail("string length " + std::to_string(length) + " beyond the " +
                    std::to_string(stream.Remaining()) + " bytes left");
        return {};
    }
    // The copy is taken before Skip, because Peek points at the current position.
    std::string value(reinterpret_cast<const char*>(stream.Peek()), static_cast<std::size_t>(length));
    stream.Skip(static_cast<std::size_t>(length));
    return value;
}

std::optional<std::vector<std::uint8_t>> ParseUtil::ReadByteArray(MemoryStream& stream) {
    return AbsentWhenEmpty(ReadElements<std::uint8_t>(stream, 1, ReadByte));
}

std::optional<std::vector<std::int32_t>> ParseUtil::ReadInt32Array(MemoryStream& stream) {
    return AbsentWhenEmpty(ReadInt32List(stream));
}

std::optional<std::vector<float>> ParseUtil::ReadFloat32Array(MemoryStream& stream) {
    return AbsentWhenEmpty(ReadElements<float>(stream, 4, ReadFloat32));
}

std::optional<std::vector<std::string>> ParseUtil::ReadStringArray(MemoryStream& stream) {
    return AbsentWhenEmpty(ReadStringList(stream));
}

// Keeps an empty list as an empty vector, where ReadInt32Array gives nullopt.
std::vector<std::int32_t> ParseUtil::ReadInt32List(MemoryStream& stream) {
    return ReadElements<std::int32_t>(stream, 4, ReadInt32);
}

// An empty string still takes the 2 bytes of its length, so a count of 3 needs at least 6 bytes
// left.
std::vector<std::string> ParseUtil::ReadStringList(MemoryStream& stream) {
    return ReadElements<std::string>(stream, 2, ReadString);
}

void ParseUtil::WriteByte(Buffer& out, std::uint8_t value) {
    out.push_back(value);
}
void ParseUtil::WriteBool(Buffer& out, bool value) {
    out.push_back(value ? 1 : 0);
}
// Takes a wide integer so that container sizes can be passed, and keeps the low 16 bits: -1 is
// written as FF FF.
void ParseUtil::WriteUInt16(Buffer& out, std::int64_t value) {
    WriteBigEndian(out, static_cast<std::uint16_t>(value & 0xFFFF));
}
void ParseUtil::WriteInt16(Buffer& out, std::int16_t value) {
    WriteBigEndian(out, value);
}
void ParseUtil::WriteInt32(Buffer& out, std::int32_t value) {
    WriteBigEndian(out, value);
}
void ParseUtil::WriteLong(Buffer& out, std::int64_t value) {
    WriteBigEndian(out, value);
}
void ParseUtil::WriteFloat32(Buffer& out, float value) {
    WriteBigEndian(out, std::bit_cast<std::uint32_t>(value));
}

// The length is the size in bytes, so a three-byte UTF-8 character adds 3. ReadString refuses
// lengths above MAX_STRING_LENGTH, so text meant to be read back must stay within it.
void ParseUtil::WriteString(Buffer& out, const std::string& value) {
    WriteUInt16(out, static_cast<std::int64_t>(value.size()));
    out.insert(out.end(), value.begin(), value.end());
}

// Absent and empty lists both become the bytes 00 00, which ReadByteArray turns into nullopt.
void ParseUtil::WriteArray(Buffer& out, const std::optional<std::vector<std::uint8_t>>& values) {
    WriteElements(out, values.value_or(std::vector<std::uint8_t>{}), WriteByte);
}
void ParseUtil::WriteArray(Buffer& out, const std::optional<std::vector<std::int32_t>>& values) {
    WriteElements(out, values.value_or(std::vector<std::int32_t>{}), WriteInt32);
}
void ParseUtil::WriteArray(Buffer& out, const std::optional<std::vector<float>>& values) {
    WriteElements(out, values.value_or(std::vector<float>{}), WriteFloat32);
}
void ParseUtil::WriteArray(Buffer& out, const std::optional<std::vector<std::string>>& values) {
    WriteElements(out, values.value_or(std::vector<std::string>{}), WriteString);
}
// Writes the same bytes as WriteArray for equal values, so the choice between list and array
// matters only to the type in memory.
void ParseUtil::WriteList(Buffer& out, const std::vector<std::int32_t>& values) {
    WriteElements(out, values, WriteInt32);
}
void ParseUtil::WriteList(Buffer& out, const std::vector<std::string>& values) {
    WriteElements(out, values, WriteString);
}

// Reverses in place on any machine, without the byte-order test of ReadBigEndian. The caller must
// supply at least as many bytes as the name says, and a second call restores the order.
void ParseUtil::Byte2Reverse(std::uint8_t* bytes) {
    std::reverse(bytes, bytes + 2);
}
void ParseUtil::Byte4Reverse(std::uint8_t* bytes) {
    std::reverse(bytes, bytes + 4);
}
void ParseUtil::Byte8Reverse(std::uint8_t* bytes) {
    std::reverse(bytes, bytes + 8);
}
