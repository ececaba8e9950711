#pragma once
// The table of script types to item classes, which with the configured table (ConfiguredItemTable) is the
// only place that decides which class a new item gets. An entry whose class is not built yet (and any
// script type in neither table) gets a plain BaseItem after the error message, so its items still stand,
// drag and save. To add a class: include its header in ItemFactory.cpp and give its entry
// `&Add<TheClass>`.
#include <span>

#include "core/config/ItemData.hpp"
#include "host/core/object.hpp"

class BaseItem;

class ItemFactory {
  public:
    using Adder = BaseItem* (*)(host::Object& object);
    struct Entry {
        int scriptType;
        const char* className;
        // Null while the class is not built.
        Adder add;
    };

    ItemFactory() = delete;

    // Adds the class of row.scriptType to the item's object.
    static BaseItem* AddItemClass(host::Object& object, const ItemData& row);
    // Maps a script type to a class ahead of both tables (a stand-in class of a test); a null adder takes
    // the mapping away.
    static void MapScriptType(int scriptType, Adder add);
    // The entry of that script type in this table; null when it has none.
    static const Entry* Find(int scriptType);
    // The entry the factory goes by: this table's, else the configured table's; null when neither has one.
    static const Entry* ClassOf(int scriptType);
    // Every entry, by script type.
    static std::span<const Entry> Entries();
};
