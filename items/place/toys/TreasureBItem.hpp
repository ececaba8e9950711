#pragma once
// A treasure chest on a stand: when three of its keys are lit it opens, the stand it sits on rises and the
// container it guards can be touched; a tap on the open chest puts the keys out and lowers the stand. Its
// state is saved.
#include <memory>
#include <vector>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/place/toys/TreasureBContainerItem.hpp"
#include "items/place/toys/TreasureKeyItem.hpp"

class TreasureBItem : public BaseItem {
  public:
    enum class State : int { Close = 0, Open = 1 };

    // How far the stand rises, in world units.
    float LIFT_Y = 3.0f;
    State state = State::Close;
    bool isPlayAnim = false;
    bool isOpenAnim = false;
    float animTimer = 0.0f;
    // The stand's world y while closed.
    float originalY = 0.0f;
    host::Handle<TreasureBContainerItem> treasureContainer;
    // The lit keys.
    std::vector<host::Handle<TreasureKeyItem>> keys;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void PackData(JsonValue& obj) override;

    void SetState(int val, bool needUpdateY);
    void SetLiftY(float val);
    void OpenTreasure();
    void CloseTreasure();
    void AddKey(TreasureKeyItem* key);
    void RemoveKey(TreasureKeyItem* key);
};
