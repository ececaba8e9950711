/*
 * Plays and rewinds a frame animation through a handle that Find overwrites each time, so a failed
 * lookup leaves Start and Stop doing nothing.
 */
#include "items/medical/screens/HeartTrace.hpp"

void HeartTrace::Find(host::Transform* parent, const char* childName) {
    host::Transform* child = parent ? parent->findChild(childName) : nullptr;
    ecg = child ? child->getComponent<FrameAnimation>() : nullptr;
}

void HeartTrace::Start() {
    if (FrameAnimation* frames = ecg.get()) frames->Play(false);
}

void HeartTrace::Stop() {
    if (FrameAnimation* frames = ecg.get()) {
        frames->Stop();
        frames->GotoFirstFrame();
    }
}
