#pragma once
// The prize wheel: a press runs a light round its points, faster, at full speed for at least 2 s, then
// slower until it stops on the drawn point. A point showing a prize gives that prize wrapped in a box on
// the wheel; a blank gives nothing. New prizes are dealt onto the even points after each game.
#include <memory>
#include <string>
#include <vector>

#include "core/anim/FrameAnimation.hpp"
#include "core/anim/SpriteAssets.hpp"
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/other/chance/RoulettePointData.hpp"

class RouletteItem : public BaseItem {
  public:
    enum class Anim : int { None = 0, Running = 1 };
    enum class AnimStage : int { None = 0, Stage1 = 1, Stage2 = 2, Stage3 = 3, Stage4 = 4 };

    static constexpr float START_MOVE_SPEED = 0.3f;
    static constexpr float POINT_MOVE_SPEED = 0.05f;
    Anim anim = Anim::None;
    AnimStage animStage = AnimStage::Stage1;
    float animTimer = 0.0f;
    int curPointIndex = 0;
    int targetPointIndex = 0;
    int stopPointIndex = 0;
    float moveTimer = 0.0f;
    float lampTimer = 0.0f;
    float pointMoveSpeed = 0.0f;
    host::Handle<host::Transform> btns;
    std::vector<host::Handle<host::Transform>> points;
    std::vector<RoulettePointData> pointSprites;
    host::Handle<FrameAnimation> lampAnim;
    host::Handle<SpriteAssets> giftSprites;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;

    void ResetGiftIcon();
    void MoveNextPoint();
    // The gift of that id packed in a box on the wheel; false when no gift was made.
    bool CreateGiftBox(const std::string& giftId);
    static void SetBtnState(host::Transform* button, bool isDown);

  private:
    // Sprite indexes not yet dealt in the current deal, kept to deal without allocating.
    std::vector<int> undealt;

    void StepStage(bool stepDue);
    void ShowResult();
    void FadePoints(float dt);
};
