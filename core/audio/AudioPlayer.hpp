#pragma once
// One voice: an audio source with the priority of its last sound and, for an owner voice, its holder.
#include "host/audio/audio_source.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"

class AudioPlayer {
  public:
    host::Handle<host::AudioSource> source;
    // The priority of the sound last started on this voice (one-shot voices only).
    int priority = 0;
    // Held by an owner.
    bool inUse = false;
    // Fades with the horizontal distance between the camera and the owner.
    bool is3DAudio = false;
    host::Handle<host::Transform> owner;
};
