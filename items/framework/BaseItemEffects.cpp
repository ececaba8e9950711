// The base item's sounds, its own voice and the drag effect: spawned from the pool on the first drag, kept
// under the item and looped again by later drags, and returned to the pool before the item goes.
#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/constants/PathConst.hpp"
#include "core/constants/ZAxisConst.hpp"
#include "core/pool/GamePoolManager.hpp"
#include "host/anim/particle_system.hpp"
#include "host/core/world.hpp"
#include "items/framework/BaseItem.hpp"

namespace {

// One name of the list, each equally likely; null for an absent or empty list.
const std::string* RandomName(const std::optional<std::vector<std::string>>& names) {
    if (!names || names->empty()) return nullptr;
    return &(*names)[host::random().range(0, static_cast<int>(names->size()))];
}

// In front of the item's front children, behind its back children, or at z itself: where a depth sort
// puts it too.
float DragEffectLocalZ(const BaseItem& item) {
    const DepthSystem* node = item.depthSystem.get();
    switch (item.dragEfcSortType) {
        case 1:
            return -ZAxisConst::ITEM_FRONT_GAP - (node ? node->frontThickness : 0.0f) + item.dragEfcZ;
        case 2:
            return (node ? node->backThickness : 0.0f) + ZAxisConst::ITEM_BACK_GAP + item.dragEfcZ;
        default:
            return item.dragEfcZ;
    }
}

}  // namespace

void BaseItem::PlayDragEffect(float z, int sortType) {
    const ItemData* row = itemData();
    if (!row || row->dragEfc.empty()) return;
    host::Transform* anchor = model ? model->findChild("DragEfc") : nullptr;
    if (!dragEfc && anchor) {
        dragEfcZ = z;
        dragEfcSortType = sortType;
        dragEfc = GamePoolManager::Instance().Spawn(std::string(PathConst::EFFECT) + row->dragEfc);
        if (host::Transform* efc = dragEfc.get()) {
            efc->setParent(anchor, false);
            efc->setLocalPosition({0.0f, 0.0f, DragEffectLocalZ(*this)});
            efc->setLocalScale({1.0f, 1.0f, 1.0f});
            efc->setLocalRotation(0.0f);
        }
    }
    SetEffectLoop(dragEfc.get(), true);
}

void BaseItem::StopDragEffect() {
    SetEffectLoop(dragEfc.get(), false);
}

void BaseItem::RemoveDragEffect() {
    if (dragEfc) GamePoolManager::Instance().Despawn(dragEfc);
    dragEfc.reset();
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
