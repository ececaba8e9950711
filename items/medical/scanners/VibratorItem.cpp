/*
 * Shakes the first platform while a character is attached and static. Attaching and releasing both
 * lead to SetCharacter, which switches the scanner screen and the looping hum together, while
 * AfterFrameStep reads the same character handle each frame to move the platform.
 */
#include "items/medical/scanners/VibratorItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/medical/scanners/ScannerDisplayerItem.hpp"

namespace {
constexpr float JITTER_X = 0.05f;
constexpr float JITTER_Y = 0.02f;

bool IsCharacter(const BaseItem* item) {
    return item && item->ScriptType() == ItemScriptTypeConst::CHARACTER;
}
}  // namespace

void VibratorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // Without a platform targetPlatform stays empty and the frame step returns early; attaching a
    // character still works.
    if (platforms.empty() || !platforms.front()) {
        Trace::LogError("物件" + ConfigId() + " 未配置Platform", &object());
        return;
    }
    targetPlatform = platforms.front();
    originalPosition = targetPlatform->localPosition();
}

void VibratorItem::AfterFrameStep() {
    host::Transform* platform = targetPlatform.get();
    if (!platform) return;
    const BaseItem* lying = character.get();
    if (lying && lying->IsStatic()) {
        host::Random& random = object().world().random();
        const float dx = random.range(-JITTER_X, JITTER_X);
        const float dy = random.range(-JITTER_Y, JITTER_Y);
        // The offset is added to the stored rest position, not the current one, so the jitter
        // cannot drift: x stays within 0.05 and y within 0.02 of rest.
        platform->setLocalPosition(originalPosition + host::Vec3{dx, dy, 0.0f});
        isChangeToOriginal = false;
    } else if (!isChangeToOriginal) {
        // Written once after jittering; the flag then spares the idle frames. As it starts false,
        // the first idle frame writes too.
        platform->setLocalPosition(originalPosition);
        isChangeToOriginal = true;
    }
}

bool VibratorItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                              bool updatePosition) {
    // A character the platform refused is not remembered, lit or hummed for.
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    if (IsCharacter(item)) SetCharacter(item);
    return true;
}

void VibratorItem::ReleaseAttachItem(BaseItem* item) {
    // Compared before the base release, so the answer does not depend on what that call changes.
    const bool wasCharacter = item && item == character.get();
    BaseItem::ReleaseAttachItem(item);
    if (!wasCharacter) return;
    // Another character still lying there keeps the platform running.
    BaseItem* other = nullptr;
    for (const host::Handle<BaseItem>& child : childItems) {
        if (IsCharacter(child.get())) other = child.get();
    }
    SetCharacter(other);
}

void VibratorItem::SetCharacter(BaseItem* item) {
    character = item;
    auto* screen = dynamic_cast<ScannerDisplayerItem*>(
        ItemScene().GetItemByScriptType(ItemScriptTypeConst::SCANNER_DISPLAYER));
    // With no screen in the scene the hum is left alone too, but character is already set, so the
    // platform still jitters.
    if (!screen) return;
    screen->IsShowDisplayer(item != nullptr);
    if (item) {
        AudioManager::Instance().PlayAudio(AudioConst::VIBRATOR, true, GetAudioPlayer(true));
    } else {
        RemoveAudioPlayer();
    }
}
