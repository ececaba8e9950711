#pragma once
// A link from an item to a child item in its depth tree: the child's index and how it is attached
// (0 normal, 1 at a place point).
#include <cstdint>

struct ChildNodeData {
    std::uint32_t index = 0;
    std::int32_t attachType = 0;

    friend bool operator==(const ChildNodeData&, const ChildNodeData&) = default;
};
