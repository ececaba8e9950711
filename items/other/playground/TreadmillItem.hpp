#pragma once
// A treadmill with three speeds (a tap steps through them): its belt runs and its platform jiggles while
// something is on it, its display shows the speed, and a pet running on it turns thin. The speed is saved.
#include "core/anim/FrameAnimation.hpp"
#include "core/anim/SpriteAssets.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/DigitDisplay.hpp"

class TreadmillItem : public BaseItem {
  public:
    enum class State : int { A = 0, B = 1, C = 2 };

    State state = State::A;
    // The belt, on the model child "Anim", and its frame interval at set-up.
    host::Handle<FrameAnimation> trackAnim;
    float trackAnimOriginalSpeed = 0.0f;
    // Local position of the first platform area at set-up, and its offset from there.
    host::Vec2 originalPlatformPos;
    float curDifX = 0.0f;
    float curDifY = 0.0f;
    bool isMoveRight = true;
    float stayTimer = 0.0f;
    // The three-digit display "Num" and the model's digit sprites.
    host::Handle<host::Transform> numTrans;
    host::Handle<SpriteAssets> spriteAssets;
    float speed = 1.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void PackData(JsonValue& obj) override;
    // Shows num on the three digits "0", "1", "2" under that display.
    void SetNumber(int num, host::Transform* display);

  private:
    void SetState(State val);
    void SetPlatformLocalPosition(float x, float y);
    void UpdateNumber();

    // The digits of numTrans, found on first use.
    DigitDisplay numRenders_;
    host::Handle<host::Transform> numRendersOf_;
};
