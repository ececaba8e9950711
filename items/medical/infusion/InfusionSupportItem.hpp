#pragma once
// An infusion stand: its hook ("Pipe") takes a bag, replacing the one hanging there, and the wristband
// whose id is the stand's scriptParams drains that bag while a character wears it.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemComponentTrigger.hpp"

class InfusionBagItem;
class InfusionBraceletItem;

class InfusionSupportItem : public BaseItem {
  public:
    host::Handle<InfusionBraceletItem> braceletItem;
    host::Handle<InfusionBagItem> bagItem;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void SetLayer(int layer, int mapId) override;
    void SetChildsColliderEnabled(bool val) override;

    // The old bag falls down and the new one hangs, with a pop; false when the stand refuses it.
    bool ChangeInfusionBag(BaseItem* item);
    void MinusBagFill(float val);

  protected:
    void InitComponentTrigger(host::Transform* obj, ItemComponentTrigger::Type type);

  private:
    BaseItem* GetInfusionBag();
};
