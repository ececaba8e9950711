#pragma once
// What the save archive needs of a live item; the base item of the item framework implements it.
#include <memory>

#include "core/config/ItemData.hpp"
#include "core/model/ItemArchiveData.hpp"

class JsonValue;

class ArchiveItem {
  public:
    virtual ~ArchiveItem() = default;

    // The item's record.
    std::shared_ptr<ItemArchiveData> archiveData;
    // The configuration row of the item's kind; null without a record.
    ItemData* itemData() const { return archiveData ? archiveData->itemData.get() : nullptr; }

    // Writes the item's record from its live state into obj.
    virtual void PackData(JsonValue& obj) = 0;
    // An item that may not leave the place and is held by a character is released, remembering the holder.
    virtual void CheckCanPutOtherScene() = 0;
    // Whether any ancestor item is a character.
    virtual bool ParentIsCharacter() const = 0;
    // False once the item's scene object is gone.
    virtual bool HasSceneObject() const = 0;
};
