/*
 * Looks for the pressed object in this panel's own tree, reusing one hit list.
 */
#include "items/medical/operating/panels/OperationComponent.hpp"

#include "items/medical/operating/panels/PanelTouch.hpp"

namespace Operation {

host::Object* OperationComponent::PressedAt(host::Vec2 point, int layer) {
    return HitIn(object(), point, layer, hits_);
}

}  // namespace Operation
