#pragma once
// The configured classes: the script types of the item kinds that the factory's own table has no case for
// (medical devices and the operating room; leisure, household, vehicle, workshop and garden items), each
// with its class. The factory looks a script type up in its own table first, then here. A row whose class
// is not built yet has no adder: its items get a plain BaseItem after the factory's error line.
#include <span>

#include "scene/ItemFactory.hpp"

class ConfiguredItemTable {
  public:
    ConfiguredItemTable() = delete;

    // The row of that script type; null when the table has none.
    static const ItemFactory::Entry* Find(int scriptType);
    // Every row, by script type.
    static std::span<const ItemFactory::Entry> Entries();
};
