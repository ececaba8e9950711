/*
 * Drives two objects to opposite active states from one flag; ShowUnder finds both by name and
 * leaves the switching to Show.
 */
#include "items/framework/OpenCloseLooks.hpp"

#include "core/util/VelTransform.hpp"

void OpenCloseLooks::Show(host::Transform* open, host::Transform* close, bool isOpen) {
    VelTransform::SetObjectActive(open, isOpen);
    VelTransform::SetObjectActive(close, !isOpen);
}

void OpenCloseLooks::ShowUnder(host::Transform* parent, bool isOpen) {
    if (!parent) return;
    Show(parent->findChild("Open"), parent->findChild("Close"), isOpen);
}
