#pragma once
// A drawn rope: segments of the model under gravity, hinged one to the next from the anchor "0", the last
// one hinged to a part of its target item (found by configuration id), so the rope sags and swings as the
// target is carried. The rope never moves itself: its after-frame step replaces the base one.
#include <string>

#include "host/physics/hinge_joint.hpp"
#include "items/framework/BaseItem.hpp"

class RopeItem : public BaseItem {
  public:
    // From scriptParams "targetId,targetName".
    std::string targetId;
    std::string targetName;
    // The target's part the rope's end is tied to.
    host::Handle<host::Transform> target;
    // The hinge of the rope's end tied to the target's body.
    host::Handle<host::HingeJoint> joint;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void ResetState() override;

    void InitJoint();
    // Builds the end's hinge anew where the pieces now are (after the target was moved in one step).
    void ResetJoint();
};
