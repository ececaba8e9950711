/*
 * Component calls that go through the owning object, which hands starts, routines and removals to
 * its world. object_ is null until Object::attach sets it, so watchObject, startRoutine and
 * destroyNow need an attached component.
 */
#include "host/core/component.hpp"

#include "host/core/object.hpp"
#include "host/core/world.hpp"

namespace host {

Handle<Object> Component::objectHandle() const {
    return Handle<Object>(object_);
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_) object_->world().noteChange();
    if (watching_) onObjectChanged();
    // objectActive_ is false before attach, so the test also guards object_ here.
    if (enabled && !started_ && activeAndEnabled()) object_->world().queueStart(*this);
}

void Component::watchObject() {
    if (watching_) return;
    watching_ = true;
    ++object_->watchers_;
}

RoutineId Component::startRoutine(Routine routine) {
    return object_->world().startRoutine(*this, std::move(routine));
}

void Component::destroy() {
    if (destroying()) return;
    destroyQueued_ = true;
    object_->world().queueDestroy(*this);
}

void Component::destroyNow() {
    object_->world().destroyComponentNow(*this);
}

}  // namespace host
