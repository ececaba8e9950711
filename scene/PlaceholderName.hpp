#pragma once
// The names of a level's first-visit placeholder objects, which describe the starting items:
//   a storage-box character   "id,mapId,x,y"          (mapId 0: in the box)
//   an attached child         "id,node,attachType"    (node: front, ahead, behind or back)
//   an attached character     "Cid,node,attachType"   (made from its storage-box placeholder)
// A character's id is "character" followed by its archive index.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/depth/DepthType.hpp"

class PlaceholderName {
  public:
    struct BoxCharacter {
        std::string id;
        int mapId = 0;
        float x = 0.0f;
        float y = 0.0f;
    };
    struct Child {
        std::string id;
        // The "C" prefix: a reference to a character made elsewhere.
        bool isCharacterRef = false;
        // The parent's node list it joins; none for a word that names no list (the child still loads).
        std::optional<DepthType> node;
        int attachType = 0;
    };

    PlaceholderName() = delete;

    // None when the name has not four parts or a number does not parse.
    static std::optional<BoxCharacter> ParseBoxCharacter(std::string_view name);
    // None when the name has not three parts or the attach type is not a whole number.
    static std::optional<Child> ParseChild(std::string_view name);
    // The archive index in a character's id ("character3" gives 3); none for any other id.
    static std::optional<std::uint32_t> CharacterIndex(std::string_view id);
};
