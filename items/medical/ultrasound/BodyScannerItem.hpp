#pragma once
// The body scanner bed: two buttons choose one of the screen's two games, shown while anything lies on the
// bed; a patient on it who eats plays the game's animation (a pill dissolving, a marker on its way).
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemButtons.hpp"

class BodyScannerDisplayerItem;

class BodyScannerItem : public BaseItem {
  public:
    enum class State : int { Game1 = 0, Game2 = 1 };

    // Saved as "33".
    State state = State::Game1;
    // "BtnGame1", "BtnGame2", each with a "Sprite" lit while its game is chosen.
    host::Handle<host::Transform> btnGame1;
    host::Handle<host::Transform> btnGame2;
    // The screen, looked up when first needed and kept once found.
    host::Handle<BodyScannerDisplayerItem> displayer;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touchEventData) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void OnChildDoThing(BaseItem* item, ChildDoThingType type, const std::any& parms) override;
    void PackData(JsonValue& obj) override;

  private:
    void SetState(State val);
    void CheckScannerState();

    ItemButtons buttons;
};
