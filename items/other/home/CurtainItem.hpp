#pragma once
// A curtain with several patterns: on the rope's pull the next pattern falls over the shown one in 4 s.
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class CurtainItem : public BaseItem {
  public:
    // Local y of the falling pattern at its start and its end.
    static constexpr float UP_POSITION = 8.7f;
    static constexpr float DOWN_POSITION = 0.0f;
    enum class Anim : int { Static = 0, Down = 1 };

    Anim anim = Anim::Static;
    float animTimer = 0.0f;
    // The model's child "Curtain": the falling pattern; its children are the patterns.
    host::Handle<host::Transform> curtain;
    int curIndex = 0;
    int curtainAmount = 0;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void PackData(JsonValue& obj) override;

    // Lets the next pattern fall; nothing while one falls.
    void ChangeNextCurtain();
    bool CanChangeCurtain() const { return anim == Anim::Static; }

  private:
    void SetCurtain(int index);
    std::shared_ptr<host::Sprite> PatternSprite(int index) const;
};
