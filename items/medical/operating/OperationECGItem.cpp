/*
 * Turns the monitor's readouts, trace and beep on and off together through IsRunning, while the
 * frame step moves the screen only when it is running.
 */
#include "items/medical/operating/OperationECGItem.hpp"

#include <utility>

#include "core/anim/SpriteAssets.hpp"
#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"

void OperationECGItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    screen.Find(modelTrans, modelTrans ? modelTrans->getComponent<SpriteAssets>() : nullptr);
    // Puts the readouts in their stopped look from the start, since IsRunning(false) would return
    // early here.
    screen.Stop();
}

void OperationECGItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (isRunning) screen.Advance(object().world().time().deltaTime, object().world().random());
}

void OperationECGItem::IsRunning(bool val) {
    // A repeated start, as when a second patient is laid down, must not restart the readouts and
    // the beep.
    if (val == isRunning) return;
    isRunning = val;
    if (isRunning) {
        screen.Start(object().world().random());
        PlayAudio(AudioConst::ECG, true);
    } else {
        screen.Stop();
        RemoveAudioPlayer();
    }
}
