#pragma once
// The car wash's brush machine, driven by taps: the first raises its brushes, the second rolls their discs
// with bubbles, the third slows the discs, lowers the brushes and makes every car in its frame sparkle.
// A tap while it moves changes nothing. Only its state is kept ("33").
#include <memory>
#include <vector>

#include "core/pool/SpawnHandle.hpp"
#include "host/core/handle.hpp"
#include "host/physics/physics_hit.hpp"
#include "items/framework/BaseItem.hpp"

class CarBrushItem : public BaseItem {
  public:
    // The brushes' local y lowered and raised.
    static constexpr float DOWN_Y = -4.0f;
    static constexpr float UP_Y = 0.2f;
    // The discs' roll in degrees per second, and its change per second.
    static constexpr float MAX_SPEED = 180.0f;
    static constexpr float ACCELERATION = 90.0f;

    enum class Anim { Static = 0, Up = 1, Down = 2 };
    enum class State { Down = 0, UpStatic = 1, UpRoll = 2 };

    std::vector<host::Handle<host::Transform>> brushes;
    // Every disc of every brush.
    std::vector<host::Handle<host::Transform>> balls;
    float curY = 0.0f;
    float ballAngle = 0.0f;
    float speed = 0.0f;
    Anim animState = Anim::Static;
    State state = State::Down;
    SpawnHandle bubbleEfc;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Replaces the base step: the machine never moves as an item.
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    void SetState(int val);

  private:
    void InitBrushZ(host::Transform* brush);
    void SetBrushesY(float y);
    void SetBallsRotation(float angle);
    // 1: the large collider of raised brushes; any other: the small one of lowered brushes.
    void SetModelCollSize(int type);
    void RunDown(float dt);
    void CheckCarIsClean();
    void PlayBubbleEffect();
    void StopBubbleEffect();

    // Kept between lowerings so a cast allocates nothing once it is large enough.
    std::vector<host::PhysicsHit> hits_;
};
