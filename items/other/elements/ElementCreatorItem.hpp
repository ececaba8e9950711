#pragma once
// The claw machine: a tap on one of its element tiles sends the claw along its rail, down, shut on the
// tile and back up and home with a copy of it. The electric button zaps for 2 s; a zap that ends while
// the claw rests holding a copy turns the copy into a new item (its id from the tile's name), which drops
// out at the machine's check point. Each tile is used once; the button springs back with a damped bounce.
#include <memory>
#include <vector>

#include "items/framework/BaseItem.hpp"

class ElementCreatorItem : public BaseItem {
  public:
    enum class BtnAnim : int { Staic = 0, Spring = 1 };
    enum class Anim : int { Static = 0, Clamp = 1 };

    // The button spring's y scale while pressed, and what the bounce loses per half swing.
    float SPRING_START_VAL = 0.7f;
    float SPRING_MINUS_VAL = 0.03f;
    // The claw's home x and its low and high y (local), and its fingers' open and shut angles.
    float NORMAL_CLAMP_X = -1.16f;
    float MIN_CLAMP_Y = 2.8f;
    float MAX_CLAMP_Y = 3.8f;
    float CLAMP_NORMAL_ANGLE = 0.0f;
    float CLAMP_TAKE_ANGLE = 20.0f;

    BtnAnim btnAnim = BtnAnim::Staic;
    bool springUp = false;
    float springVal = 0.0f;
    float springCurVal = 0.0f;
    float springEndVal = 0.0f;
    float springSpeed = 0.0f;
    Anim anim = Anim::Static;
    float animTimer = 0.0f;
    int animStage = 0;
    host::Handle<host::Transform> btnElectric;
    host::Handle<host::Transform> btnElectricSpring;
    host::Handle<host::Transform> btnElectricSprite;
    host::Handle<host::Transform> clamp;
    host::Handle<host::Transform> clampPoint;
    host::Handle<host::Transform> leftClamp;
    host::Handle<host::Transform> rightClamp;
    host::Handle<host::Transform> elements;
    host::Handle<host::Transform> clampElement;
    host::Handle<host::Transform> checkPoint;
    // 1 + the index of the tile the claw holds; 0 while it holds none.
    int selectElementIndex = 0;
    bool isPlayElectricEfc = false;
    float electricTimer = 0.0f;
    std::vector<int> useIndexs;
    host::Handle<host::Transform> touchElement;
    bool isTouchBtnElectric = false;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Replaces the base step: the machine only runs its button, its zap and its claw.
    void AfterFrameStep() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void TouchDown(TouchEventData& touchEventData) override;
    // Silent: the machine's own sounds play instead.
    void PlayQuicklyClickSound() override {}
    void TouchUp(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    void InitElements();
    void CreateSelectElement(bool isPlaceZero);
    void SelectElement();
    void PlayElectricSound();
    void SetBtnScale(float val);
    // Accepts no electric machine.
    bool ChangeElectricMachine(BaseItem* item);

  private:
    void UpdateSpring(float dt);
    void UpdateElectric(float dt);
    void UpdateClamp(float dt);
    void NextStage();
    void SetFingers(float angle);
    host::Object* HitAt(const TouchEventData& touchEventData) const;
    int TileCount() const;
};
