#pragma once
// Reads the values of one saved record in their archive forms. Readers accept a number or a numeric text for
// every numeric key and read a missing key as 0, false or absent; a value that does not parse is noted in
// Problems() and read as missing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/Color32.hpp"
#include "core/model/ChildNodeData.hpp"
#include "core/model/ItemArchiveData.hpp"

class JsonValue;
struct ItemData;

class ArchiveRecordReader {
  public:
    explicit ArchiveRecordReader(const JsonValue& obj);

    bool Has(const char* key) const;
    std::int32_t Int(const char* key);
    std::uint32_t UInt(const char* key);
    float Float(const char* key);
    // JSON true (or a non-zero number).
    bool Flag(const char* key);
    // Set only when the key holds the number 1.
    bool One(const char* key);
    std::string Text(const char* key);
    // Alpha 255.
    Color32 Color(const char* r, const char* g, const char* b);
    void UIntList(const char* key, std::vector<std::uint32_t>& list);
    std::optional<std::vector<int>> IntList(const char* key);
    std::optional<std::vector<std::string>> StringList(const char* key);
    std::optional<std::vector<ChildNodeData>> Nodes(const char* key);

    const std::string& Problems() const { return problems_; }

    // The keys every item kind reads: index, place, position, layer, facing, links, float values, state,
    // child nodes, local position and put-parent fields. None when the index itself cannot be read.
    static std::shared_ptr<ItemArchiveData> UnpackCommon(const JsonValue& obj, std::shared_ptr<ItemData> row,
                                                         std::string& problems);
    // The common keys and every other key of the table: the stand-in reader until the item framework
    // installs its own, which reads only the keys of the row's script type.
    static std::shared_ptr<ItemArchiveData> UnpackEveryKey(const JsonValue& obj,
                                                           std::shared_ptr<ItemData> row,
                                                           std::string& problems);

  private:
    const JsonValue* Find(const char* key) const;
    const JsonValue* Value(const char* key, bool wantText);
    void Note(const char* key, const char* what);

    // The record keys are the numbers "0" to "73": their values are found by number, the first one of each
    // key kept, instead of a search of the object per key.
    static constexpr int KEY_COUNT = 74;
    const JsonValue& obj_;
    const JsonValue* byKey_[KEY_COUNT] = {};
    std::string problems_;
};
