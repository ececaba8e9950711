#pragma once
// The heart trace of a medical screen: a frame animation that runs once from its first frame when the
// screen starts (it rests on its last frame, it does not loop) and rests on its first frame when it stops.
// A screen without a trace does nothing.
#include "core/anim/FrameAnimation.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"

class HeartTrace {
  public:
    // The frame animation of that child of parent (usually "ECG"); none when either is missing.
    void Find(host::Transform* parent, const char* childName);
    void Start();
    void Stop();

    host::Handle<FrameAnimation> ecg;
};
