#pragma once
// The shelf at the right screen edge that keeps characters and carries them between places. This holds
// what building a place and the item registry need of it: loading its object, the node its characters
// hang under, the list of characters it holds, and its removal.
#include <memory>
#include <vector>

#include "core/events/BaseEvent.hpp"
#include "core/events/EventObject.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/physics/box_collider.hpp"

class BaseItem;
class ResourceLoader;

class StorageBox : public EventObject {
  public:
    static constexpr float CHARACTER_GAP = 0.4f;

    host::Handle<host::Transform> storageBox;
    host::Handle<host::Transform> floor;
    host::Handle<host::Transform> box;
    host::Handle<host::Transform> itemTrans;
    float screenHalfWidth = 0.0f;
    float screenHeight = 10.24f;
    // Characters held, from the bottom of the column to the top.
    std::vector<host::Handle<BaseItem>> items;
    bool isOpen = false;
    host::Handle<host::Transform> btnTrans;
    host::Handle<host::Object> btn;
    host::Handle<host::BoxCollider> floorColl;

    StorageBox();
    ~StorageBox() override;

    // Loads the box; fires "load.load_complete" on itself when it stands, also when it could not be loaded
    // (then it has no objects and holds nothing).
    void Init() override;
    // Takes the characters under itemTrans.
    void InitStorageBoxItems();
    // A character joins the column; anything else is ignored.
    void AddItem(BaseItem* item);
    // The character leaves the column; an item the box does not hold changes nothing.
    void RemoveItem(BaseItem* item, bool needUpdateBox);
    bool Contains(const BaseItem* item) const;
    void Clear();

  private:
    void OnLoadComplete(const BaseEvent& evt);
    void OnLoadError(const BaseEvent& evt);
    void DropLoader();
    static bool IsCharacter(const BaseItem* item);

    std::shared_ptr<ResourceLoader> loader_;
};
