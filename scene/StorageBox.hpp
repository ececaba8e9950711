#pragma once
// The shelf at the right screen edge that keeps characters, stacked in a column, and carries them between
// places: its object, the column's layout and scroll ranges, the slide offset the scene's motion writes,
// and the button that opens and shuts it and wiggles from time to time while it is shut.
#include <memory>
#include <vector>

#include "core/anim/FrameAnimation.hpp"
#include "core/events/BaseEvent.hpp"
#include "core/events/EventObject.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/physics/box_collider.hpp"

class BaseItem;
class ResourceLoader;

class StorageBox : public EventObject {
  public:
    // The gap above each character in the column.
    static constexpr float CHARACTER_GAP = 0.4f;
    // How far the column may be dragged past its ends.
    static constexpr float EXTEND_HEIGHT = 3.0f;
    // The height of an item of the character script type that is no CharacterItem.
    static constexpr float CHARACTER_HEIGHT = 3.0f;
    // The button rests this long after the box was shut before it starts wiggling.
    static constexpr float BTN_WAIT_TIME = 5.0f;

    host::Handle<host::Transform> storageBox;
    host::Handle<host::Transform> floor;
    // The column that scrolls vertically, and its child that holds the characters.
    host::Handle<host::Transform> box;
    host::Handle<host::Transform> itemTrans;
    // The slide offset: 0 shut, 2 open.
    float difValX = 0.0f;
    float screenHalfWidth = 0.0f;
    float screenHeight = 10.24f;
    // The sum of (height + gap) over the characters held.
    float boxHeight = 0.0f;
    float boxStaticMinY = 0.0f;
    float boxStaticMaxY = 0.0f;
    float boxMoveMinY = -EXTEND_HEIGHT;
    float boxMoveMaxY = EXTEND_HEIGHT;
    float itemStartY = 0.0f;
    float itemEndBoxY = 0.0f;
    // Characters held, from the bottom of the column to the top.
    std::vector<host::Handle<BaseItem>> items;
    bool isOpen = false;
    float waitTimer = 0.0f;
    float animTimer = 0.0f;
    host::Handle<host::Transform> btnTrans;
    // "Open" while shut, "Close" while open: the name tells the touch routing what a press does.
    host::Handle<host::Object> btn;
    host::Handle<FrameAnimation> btnAnim;
    host::Handle<host::BoxCollider> floorColl;

    StorageBox();
    ~StorageBox() override;

    // Loads the box; fires "load.load_complete" on itself when it stands, also when it could not be loaded
    // (then it has no objects and holds nothing).
    void Init() override;
    // The button's wiggle, after every frame.
    void LatedUpdate();
    void IsOpen(bool val);
    // The root at the right screen edge of a camera at x, less the slide offset.
    void SetPositionX(float x);
    // The column's scroll (its local y).
    float GetBoxY() const;
    void SetBoxY(float val);
    // `val` held in the drag range and in the resting range.
    float CalBoxMoveY(float val) const;
    float CalBoxStaticY(float val) const;
    void SetFloorColliderEnabled(bool val);
    void SetFloorVisible(bool val);
    // Takes the characters under itemTrans, stacked at once.
    void InitStorageBoxItems();
    // A character joins the column, which glides into its new order; anything else is ignored.
    void AddItem(BaseItem* item);
    // The character leaves the column; an item the box does not hold changes nothing.
    void RemoveItem(BaseItem* item, bool needUpdateBox);
    bool Contains(const BaseItem* item) const;
    // Lays out the column and its ranges; characters are set in place, or glide there.
    void UpdateStorageBoxItemPosition(bool needUpdatePosition, BaseItem* newItem);
    // Lowest world y first; characters at the same height keep their order.
    void SortItemsByY();
    void SetScreenWidth(float halfWidth) { screenHalfWidth = halfWidth; }
    void Clear();

  private:
    void OnLoadComplete(const BaseEvent& evt);
    void OnLoadError(const BaseEvent& evt);
    void DropLoader();
    static bool IsCharacter(const BaseItem* item);
    static float HeightOf(const BaseItem* item);

    std::shared_ptr<ResourceLoader> loader_;
};
