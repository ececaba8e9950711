#pragma once
// The text forms of the lists in a record: numbers or strings joined by ",", child nodes as
// "index,attachType" pairs joined by "|". Readers skip a part that does not parse and say so in `problems`.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/ChildNodeData.hpp"

class ArchiveLists {
  public:
    static std::string PackUIntList(const std::vector<std::uint32_t>& list);
    static std::string PackIntList(const std::vector<int>& list);
    static std::string PackStringList(const std::vector<std::string>& list);
    static std::string PackNodeData(const std::vector<ChildNodeData>& list);

    // Every parsed value is appended to `list`; nothing for an empty text.
    static void UnpackUIntList(std::string_view text, std::vector<std::uint32_t>& list,
                               std::string& problems);
    // Absent for an empty text.
    static std::optional<std::vector<int>> UnpackIntList(std::string_view text, std::string& problems);
    static std::optional<std::vector<std::string>> UnpackStringList(std::string_view text);
    static std::optional<std::vector<ChildNodeData>> UnpackNodeData(std::string_view text,
                                                                    std::string& problems);
};
