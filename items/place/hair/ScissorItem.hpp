#pragma once
// The scissors: their blades open and close while they are dragged, and held at a character's head for a
// moment they give a random other hairstyle of the row's scriptParams list.
#include <memory>
#include <vector>

#include "items/framework/BaseItem.hpp"
#include "items/place/hair/HairContactTool.hpp"

class ScissorItem : public HairContactTool<BaseItem> {
  public:
    // The blades are moving.
    bool playAnim = false;
    float animTimer = 0.0f;
    host::Handle<host::Transform> leftScissor;
    host::Handle<host::Transform> rightScissor;
    std::vector<int> hairIds;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;

  protected:
    void ActOn(CharacterItem& character) override;

  private:
    int GetRandomId(int id);
    void SetScissorAngle(float angle);
};
