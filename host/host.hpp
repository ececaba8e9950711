#pragma once
// The host core in one include.
//
// API guide. A host::World owns every scene object (host::Object, also named host::Transform) and runs the
// frame loop (World::step): input sampled, fixed steps, per-frame calls in creation order, routines
// waiting on the next frame or seconds, after-frame calls, drawing, end-of-frame routines, deferred
// destroys. Make objects with world.createObject(name, parent) or world.copy(tree); give them behaviour
// with obj->addComponent<T>(args...), where T derives from host::Component and overrides the hooks it
// needs (onCreate inside the add, onStart before its first frame, onFrame, onAfterFrame, onFixedStep,
// onFocusChanged, onDestroy); derive from host::Copyable<T> to be copied with trees. Keep every
// reference across calls as host::Handle<T> (T any Object or Component type): it reads as null once the
// target is gone. Destroy with obj->destroy() (end of frame) or destroyNow(). Routines are coroutines
// returning host::Routine, started with owner->startRoutine(f()) and waiting with co_await
// host::nextFrame(), endOfFrame(), seconds(s), until(cond), waitFor(request) or another routine.
// host::time(), host::random() and host::input() reach the current world's clocks, generator and
// touches; services such as physics and rendering plug in as host::FrameSystem. Files, preferences,
// device services and the log are free functions in host::files, host::prefs, host::device, host::log.
#include "host/core/capture.hpp"
#include "host/core/component.hpp"
#include "host/core/handle.hpp"
#include "host/core/input.hpp"
#include "host/core/math.hpp"
#include "host/core/object.hpp"
#include "host/core/random.hpp"
#include "host/core/routine.hpp"
#include "host/core/time.hpp"
#include "host/core/window.hpp"
#include "host/core/world.hpp"
#include "host/device.hpp"
#include "host/files.hpp"
#include "host/log.hpp"
#include "host/prefs.hpp"
#include "host/result.hpp"
