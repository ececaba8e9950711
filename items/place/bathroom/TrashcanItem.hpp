#pragma once
// A waste bin: an item dropped into its opening flies to its "DestroyPoint" and is removed, and the bin
// gives a short squash as it swallows. A bin is never dragged, so it has no base frame step.
#include <memory>

#include "items/framework/BaseItem.hpp"

class TrashcanItem : public BaseItem {
  public:
    enum class Anim : int { Static = 0, Shake = 1 };

    Anim anim = Anim::Static;
    float animTimer = 0.0f;
    // Where swallowed items fly to; the model must have it.
    host::Handle<host::Transform> destoryPoint;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    // An item is taken when it is no lower than half a unit below the opening.
    bool CanDestroyItem(BaseItem* item) override;
    void PlayDestroyShakeAnim() override;
    host::Transform* GetDestroyPoint() override;

  protected:
    // One frame of the squash on target (scaled about its facing); the timer runs without a target.
    void StepSquash(host::Transform* target);
};
