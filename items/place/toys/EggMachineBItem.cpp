/*
 * A tap starts a run that AfterFrameStep carries from RotateBtn through Shake and back to Static,
 * where the capsule is made. Both moving stages use animTimer as progress from 0 to 1 and set it
 * back to 0 when they end. The window is not counted separately: UpdateBallState derives it from
 * the record's createIndexs, so it runs again after a reset, a successful make and the removal of
 * a made item.
 */
#include "items/place/toys/EggMachineBItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/random.hpp"
#include "host/core/world.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/ProductMaker.hpp"

namespace {

constexpr float KNOB_TURN = -90.0f;
// Progress per second: the quarter turn takes a third of a second.
constexpr float KNOB_SPEED = 3.0f;
constexpr float SHAKE_TIME = 1.5f;
constexpr float SHAKE_ANGLE = 1.5f;
constexpr float BALL_JITTER = 0.03f;
constexpr ItemPop CAPSULE_POP{{0.0f, 0.0f, -0.001f}, 1.0f, {0.0f, 0.0f, -0.001f}, 3.0f};

}  // namespace

void EggMachineBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* front = frontMask.get();
    if (!front) return;
    btn = front->findChild("Button");
    if (host::Transform* window = front->findChild("Ball")) {
        for (std::size_t i = 0; i < window->childCount(); ++i) {
            host::Transform* ball = window->child(i);
            const host::Vec3 local = ball->localPosition();
            // The starting place is kept because ShakeBall moves the capsules and StopShakeBall
            // has to put them back.
            balls.emplace_back(ball, host::Vec2{local.x, local.y});
        }
    }
}

void EggMachineBItem::ResetState() {
    BaseItem::ResetState();
    UpdateBallState();
}

void EggMachineBItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    const float dt = object().world().time().deltaTime;
    if (animStage == AnimStage::RotateBtn) {
        // Capped at 1 so the knob ends exactly on its target. At 60 frames a second each frame
        // adds 0.05, about 20 frames in all.
        animTimer = std::min(animTimer + KNOB_SPEED * dt, 1.0f);
        ShakeBall();
        if (host::Transform* knob = btn.get()) {
            knob->setLocalRotation(curBtnAngle + (targetBtnAngle - curBtnAngle) * animTimer);
        }
        if (animTimer >= 1.0f) {
            animStage = AnimStage::Shake;
            animTimer = 0.0f;
            // The next turn starts from here, so the knob goes to -90, then -180, and so on rather
            // than springing back.
            curBtnAngle = targetBtnAngle;
        }
    } else if (animStage == AnimStage::Shake) {
        animTimer += dt / SHAKE_TIME;
        if (animTimer < 1.0f) {
            ShakeBall();
            return;
        }
        // Back to Static whether or not CreateEgg succeeds, so a failed make does not leave the
        // machine deaf to taps.
        animStage = AnimStage::Static;
        animTimer = 0.0f;
        CreateEgg();
        StopShakeBall();
        RemoveAudioPlayer();
    }
}

void EggMachineBItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // A tap during a run is ignored; it would otherwise restart the timer and move the knob's
    // target midway.
    if (animStage != AnimStage::Static) return;
    // Checked before anything moves, so a machine that cannot make its product only plays the
    // error sound.
    if (!ProductMaker::CanMake(*this)) {
        AudioManager::Instance().PlaySound(AudioConst::ATM_ERROR, 0);
        return;
    }
    animTimer = 0.0f;
    animStage = AnimStage::RotateBtn;
    targetBtnAngle = curBtnAngle + KNOB_TURN;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    PlayAudio(std::string(AudioConst::EGG_MACHINE_1), false);
}

void EggMachineBItem::RemoveCreateItem(BaseItem* item) {
    BaseItem::RemoveCreateItem(item);
    UpdateBallState();
}

void EggMachineBItem::UpdateBallState() {
    const std::size_t out = archiveData ? archiveData->createIndexs.size() : 0;
    // The first capsules in child order go first: with 5 in the window and 2 out, 0 and 1 are
    // hidden and 2 to 4 shown. With 5 or more out the window is empty.
    for (std::size_t i = 0; i < balls.size(); ++i) VelTransform::SetObjectActive(balls[i].first, i >= out);
}

void EggMachineBItem::ShakeBall() {
    host::Random& random = host::random();
    if (host::Transform* modelTrans = model.get())
        modelTrans->setLocalRotation(shakeLeft ? random.range(0.0f, SHAKE_ANGLE)
                                               : random.range(-SHAKE_ANGLE, 0.0f));
    // The tilt changes sides with every call, which makes the model rattle instead of leaning one
    // way.
    shakeLeft = !shakeLeft;
    for (auto& [ball, start] : balls) {
        host::Transform* trans = ball.get();
        if (!trans) continue;
        const float z = trans->localPosition().z;
        // Offsets are taken from the starting place, not the current one, so the capsules never
        // wander more than BALL_JITTER from it on either axis.
        trans->setLocalPosition({start.x + random.range(-BALL_JITTER, BALL_JITTER),
                                 start.y + random.range(-BALL_JITTER, BALL_JITTER), z});
    }
}

void EggMachineBItem::StopShakeBall() {
    if (host::Transform* modelTrans = model.get()) modelTrans->setLocalRotation(0.0f);
    for (auto& [ball, start] : balls) {
        if (host::Transform* trans = ball.get())
            trans->setLocalPosition({start.x, start.y, trans->localPosition().z});
    }
}

void EggMachineBItem::CreateEgg() {
    if (!ProductMaker::Make(*this)) return;
    host::Transform* modelTrans = model.get();
    host::Transform* efcPoint = modelTrans ? modelTrans->findChild("EfcPoint") : nullptr;
    const host::Vec3 point = efcPoint ? efcPoint->position() : GetPosition();
    const host::Transform* front = frontMask.get();
    // The pop takes x and y from "EfcPoint", or from the item if there is none, but its depth from
    // the front mask when there is one.
    CAPSULE_POP.Show({point.x, point.y, front ? front->position().z : point.z});
    UpdateBallState();
}
