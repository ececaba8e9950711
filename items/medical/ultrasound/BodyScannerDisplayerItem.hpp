#pragma once
// The body scanner's screen: game 1 shows a stomach where a swallowed pill fades in and dissolves while the
// stomach empties by half; game 2 sends a marker along a winding path for every meal.
#include <memory>
#include <vector>

#include "host/core/handle.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/framework/BaseItem.hpp"

class MoveAnimAObject;

class BodyScannerDisplayerItem : public BaseItem {
  public:
    enum class Anim : int { Static = 0, Game1 = 1, Game2 = 2 };

    host::Handle<host::Transform> game1;
    host::Handle<host::Transform> game2;
    Anim anim = Anim::Static;
    // Game 1: the stomach contents (fill shader), their surface line, the pill and its fizz.
    host::Handle<host::SpriteRenderer> waterSprite;
    host::Handle<host::Transform> waterLineTrans;
    host::Handle<host::SpriteRenderer> pill;
    host::Handle<host::Transform> pillEfc;
    float fillAmount = 1.0f;
    float pillAlpha = 0.0f;
    float pillRotate = 0.0f;
    float pillScale = 1.0f;
    float game1Timer = 0.0f;
    int game1AnimStage = 0;
    // Game 2: the markers still travelling.
    std::vector<host::Handle<MoveAnimAObject>> animObjs;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Replaces the base step: the screen stays put.
    void AfterFrameStep() override;

    // 0 hides both games, 1 shows game 1 anew, 2 shows game 2; the markers go in every case.
    void SetDisplayerType(int type);
    // The pill shows that sprite (none for null).
    void PlayGame1Anim(host::SpriteRenderer* spriteRender);
    void PlayGame2Anim();
    void ResetGame1Anim();
    void ResetGame2Anim();

  private:
    void SetPillAlpha(float val);
    void SetPillRotate(float val);
    void SetPillScale(float val);
    void SetFillAmount(float val);
};
