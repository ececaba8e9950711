#pragma once
// The character sprite sheet as the parts read it: a body-data row by part name and id, and the sprite a
// row names in one of the sheet's lists.
#include <memory>
#include <string_view>

#include "core/config/BodyData.hpp"
#include "host/render/sprite.hpp"

class CharacterSheet {
  public:
    enum class List { Body, Face, Hair };

    CharacterSheet() = delete;

    // The row "<part><id>", null when the table has none.
    static const BodyData* Row(std::string_view part, int id);
    // A shared variant row ("eyeClose"), null when absent.
    static const BodyData* Row(std::string_view id);
    // The sprite of that name in the list; null for an empty name or one the sheet lacks.
    static std::shared_ptr<host::Sprite> Sprite(List list, std::string_view name);
};
