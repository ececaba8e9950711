// The base item's sounds, its own voice and the drag effect. Spawning the drag effect from the pool is
// filled in by the effects work; looping an existing one and every sound are here.
#include <vector>

#include "core/audio/AudioManager.hpp"
#include "host/anim/particle_system.hpp"
#include "host/core/world.hpp"
#include "items/framework/BaseItem.hpp"

namespace {

// One name of the list, each equally likely; null for an absent or empty list.
const std::string* RandomName(const std::optional<std::vector<std::string>>& names) {
    if (!names || names->empty()) return nullptr;
    return &(*names)[host::random().range(0, static_cast<int>(names->size()))];
}

}  // namespace

void BaseItem::PlayDragEffect(float z, int sortType) {
    const ItemData* row = itemData();
    if (!row || row->dragEfc.empty()) return;
    SetEffectLoop(dragEfc.get(), true);
}

void BaseItem::StopDragEffect() {
    SetEffectLoop(dragEfc.get(), false);
}

void BaseItem::SetEffectLoop(host::Transform* efc, bool val) {
    if (!efc) return;
    std::vector<host::ParticleSystem*> systems;
    efc->getComponentsInChildren(systems, true);
    for (host::ParticleSystem* system : systems) {
        system->setLooping(val);
        if (val) system->play();
    }
}

void BaseItem::PlayClickSound() {
    const ItemData* row = itemData();
    if (const std::string* name = row ? RandomName(row->clickSound) : nullptr) {
        AudioManager::Instance().PlaySound(*name, 0);
    }
}

void BaseItem::PlayQuicklyClickSound() {
    const ItemData* row = itemData();
    if (const std::string* name = row ? RandomName(row->quicklyClickSound) : nullptr) {
        AudioManager::Instance().PlaySound(*name, 0);
    }
}

void BaseItem::PlayDragSound() {
    const ItemData* row = itemData();
    if (const std::string* name = row ? RandomName(row->dragSound) : nullptr) {
        AudioManager::Instance().PlayAudio(*name, true, GetAudioPlayer(true));
    }
}

void BaseItem::StopDragSound() {
    const ItemData* row = itemData();
    if (row && row->dragSound) RemoveAudioPlayer();
}

std::shared_ptr<AudioPlayer> BaseItem::GetAudioPlayer(bool is3DAudio) {
    if (!audioPlayer) audioPlayer = AudioManager::Instance().CreateAudioPlayer(&object(), is3DAudio);
    return audioPlayer;
}

void BaseItem::RemoveAudioPlayer() {
    if (!audioPlayer) return;
    AudioManager::Instance().RemoveAudio(audioPlayer);
    audioPlayer.reset();
}

void BaseItem::PlayAudio(const std::string& name, bool isLoop) {
    if (name.empty()) return;
    AudioManager::Instance().PlayAudio(name, isLoop, GetAudioPlayer(true));
}
