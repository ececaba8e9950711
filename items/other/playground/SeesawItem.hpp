#pragma once
// A seesaw: its pole tips towards the heavier of its two chairs at a steady rate, the chairs hanging at the
// pole's ends. Nothing is saved: it starts level after a reload.
#include "items/framework/BaseItem.hpp"
#include "items/other/playground/SeesawChairItem.hpp"

class SeesawItem : public BaseItem {
  public:
    enum class State : int { Blance = 0, Left = 1, Right = 2 };

    // The pole's end angles (degrees; a positive angle lowers the left end) and its turning speed.
    static constexpr float LEFT_ANGLE = 10.0f;
    static constexpr float RIGHT_ANGLE = -10.0f;
    static constexpr float SPEED = 20.0f;

    host::Handle<host::Transform> pole;
    // Where the chairs hang, on the pole.
    host::Handle<host::Transform> leftPoint;
    host::Handle<host::Transform> rightPoint;
    host::Handle<SeesawChairItem> leftChair;
    host::Handle<SeesawChairItem> rightChair;
    State state = State::Blance;
    float poleAngle = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void AfterFrameStep() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;

  private:
    // Each chair goes to the world point of its end of the pole.
    void ResetChairPosition();
};
