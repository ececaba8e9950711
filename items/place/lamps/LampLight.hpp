#pragma once
// What both kinds of lamp do with their light: show it and tell the place through "game.open_close_lamp"
// (the row's scriptParams is the light value), play a switch sound from the row, and keep the light out of
// the storage box: a lamp going into the box goes out, and one in the box tells no place anything.
#include <cstddef>

#include "host/core/object.hpp"

class BaseItem;

namespace LampLight {

// Shows or hides light and fires the on-event (with the light value) or the off-event.
void Announce(BaseItem& lamp, host::Transform* light, bool on);
// The row's click sound at entry when the list has at least needed entries, else "sound_lamp_open_close".
void PlaySwitchSound(const BaseItem& lamp, std::size_t entry, std::size_t needed);
bool InStorageBox(const BaseItem& lamp);
// Notes in inStorageBox where the lamp is. On the step it goes into the box a lamp that was lit and
// lighting takes its light out of the place; true when it was lit (the caller then switches it off).
bool GoesOutInBox(BaseItem& lamp, bool& inStorageBox, bool lit, bool lighting, host::Transform* light);

}  // namespace LampLight
