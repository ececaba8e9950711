/*
 * Holds the light handling that LampItem and LampBItem share, as free functions without state of
 * their own; the storage-box flag belongs to the caller and is passed by reference. Announce sets
 * the light's visibility before it fires the event, and GoesOutInBox uses it to take a lamp's
 * light away.
 */
#include "items/place/lamps/LampLight.hpp"

#include <string>
#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/GameConst.hpp"
#include "core/events/BaseEvent.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ScriptParams.hpp"

namespace LampLight {

void Announce(BaseItem& lamp, host::Transform* light, bool on) {
    VelTransform::SetObjectActive(light, on);
    // An on-event carries three entries, the index, true and the light value; an off-event stops
    // after the first two.
    std::vector<EventValue> payload{lamp.Index(), on};
    if (on) {
        // Read anew each time, in the invariant number format; a row without a number adds no light.
        float value = 0.0f;
        const ItemData* row = lamp.itemData();
        if (row && !ScriptParams::Parse(row->scriptParams, value)) {
            Trace::LogWarning("lamp " + lamp.ConfigId() + ": scriptParams \"" + row->scriptParams +
                                  "\" is not a light value, it adds none",
                              &lamp.object());
        }
        payload.emplace_back(value);
    }
    GlobalEventSystem::Fire(BaseEvent(GameEvent::OPEN_CLOSE_LAMP, std::move(payload)));
}

void PlaySwitchSound(const BaseItem& lamp, std::size_t entry, std::size_t needed) {
    const ItemData* row = lamp.itemData();
    // needed has to be greater than entry, as in entry 1 with needed 2, or the index below could
    // run past the list.
    const bool hasEntry = row && row->clickSound && row->clickSound->size() >= needed;
    AudioManager::Instance().PlaySound(
        hasEntry ? (*row->clickSound)[entry] : std::string(AudioConst::LAMP_OPEN_CLOSE), 0);
}

bool InStorageBox(const BaseItem& lamp) {
    return lamp.archiveData && lamp.archiveData->layer == GameConst::LAYER_STORAGE_BOX;
}

bool GoesOutInBox(BaseItem& lamp, bool& inStorageBox, bool lit, bool lighting, host::Transform* light) {
    const bool inBox = InStorageBox(lamp);
    // An unchanged location ends here, so a lamp is put out once on entering the box and not on
    // every later frame.
    if (inBox == inStorageBox) return false;
    inStorageBox = inBox;
    if (!inBox || !lit) return false;
    // A lit lamp without power or light child has no light to take back, so no event is fired, yet
    // the caller still switches it off.
    if (lighting) Announce(lamp, light, false);
    return true;
}

}  // namespace LampLight
