#pragma once
// A jewellery stand with a head, a face and a body: hats, glasses and necklaces are put on it as on a
// character. A stand model may lack any of the three parts; then nothing is put there.
#include <memory>

#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemComponentTrigger.hpp"

class JewelryHolderItem : public BaseItem {
  public:
    host::Handle<host::Transform> head;
    host::Handle<host::Transform> face;
    host::Handle<host::Transform> body;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Hangs a head, face or body item under that part, then attaches it; an item that still has a parent
    // is refused.
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    bool CanPutHead(BaseItem* item) override;
    bool CanPutFace() override;
    bool CanPutBody() override;

    // The zones' attach delegate: the part the item now hangs under, or null.
    host::Transform* OnComponentAttachItemTrigger(BaseItem* item, ItemComponentTrigger* trigger);

  private:
    void InitComponentTrigger(host::Transform* obj, ItemComponentTrigger::Type type,
                              ItemComponentTrigger::EnterCollision onEnter,
                              ItemComponentTrigger::ExitCollision onExit,
                              ItemComponentTrigger::AttachItem onAttachItem);
    void AttachItemToHead(BaseItem* item, bool updatePosition);
    void AttachItemToFace(BaseItem* item, bool updatePosition);
    void AttachItemToBody(BaseItem* item, bool updatePosition);
    // Re-parents item under part and, when asked, at (x, y) there.
    static void HangUnder(BaseItem* item, host::Transform* part, bool updatePosition, float x, float y);
};
