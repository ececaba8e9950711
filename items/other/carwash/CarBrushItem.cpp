/*
 * Steps a tap-driven brush machine through a cycle of three states, Down, UpStatic and UpRoll,
 * then back to Down. QuicklyTouch sets the new state at once and leaves the motion to
 * AfterFrameStep, which moves the brushes while animState is not Static and rolls the discs while
 * state is UpRoll. Init gathers the brushes and discs before SetState poses them, since a pose
 * reaches only transforms already in the lists. SetState jumps to its pose without animation, so a
 * restored machine neither rises nor lowers on load.
 */
#include "items/other/carwash/CarBrushItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/EffectConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "host/core/world.hpp"
#include "host/physics/box_collider.hpp"
#include "host/physics/physics_world.hpp"
#include "items/framework/HungEffect.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/other/carwash/MachineState.hpp"

namespace {

constexpr float Z_STEP = 0.00001f;
constexpr float EFFECT_POINT_Z = -0.00025f;
// Units per second the brushes rise and fall.
constexpr float MOVE_SPEED = 4.0f;
constexpr int LARGE = 1;
constexpr int SMALL = 0;
// The frame the cars are looked for in, about the machine's position.
constexpr host::Vec2 FRAME_OFFSET{-0.34f, 2.65f};
constexpr host::Vec2 FRAME_SIZE{5.325f, 4.29f};
constexpr host::Vec3 SPARKLE_OFFSET{0.0f, 1.5f, -0.0004f};
constexpr float SPARKLE_TIME = 3.0f;

}  // namespace

void CarBrushItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) {
        for (std::size_t i = 0; i < modelTrans->childCount(); ++i) {
            host::Transform* child = modelTrans->child(i);
            if (child->name() == "Brush") brushes.emplace_back(child);
        }
    }
    for (const auto& brush : brushes) InitBrushZ(brush.get());
    SetState(MachineState::Saved(*this, static_cast<int>(State::UpRoll)));
}

// Spreads the layers over distinct depths, a smaller z being nearer the viewer. With three discs
// the brush goes to 0.00004 and its discs to -0.00001, -0.00002 and -0.00003 relative to it, so
// later discs lie in front of earlier ones and, at unit scale, the whole stack stays behind the
// model's own plane.
void CarBrushItem::InitBrushZ(host::Transform* brush) {
    const std::size_t count = brush->childCount();
    for (std::size_t i = count; i-- > 0;) {
        host::Transform* ball = brush->child(i);
        ball->setLocalZ(static_cast<float>(i + 1) * -Z_STEP);
        balls.emplace_back(ball);
    }
    brush->setLocalZ(static_cast<float>(count + 1) * Z_STEP);
}

void CarBrushItem::SetState(int val) {
    state = static_cast<State>(val);
    if (state == State::Down) {
        SetBrushesY(DOWN_Y);
        SetModelCollSize(SMALL);
        return;
    }
    // speed is not set here, so after loading the discs of a rolling machine start from rest and
    // gather pace in AfterFrameStep.
    if (state == State::UpRoll) PlayBubbleEffect();
    SetBrushesY(UP_Y);
    SetModelCollSize(LARGE);
}

void CarBrushItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // A tap during a motion is dropped: the cases below restart curY from an end position, which
    // would make brushes in mid-travel jump.
    if (animState != Anim::Static) return;
    AudioManager& audio = AudioManager::Instance();
    switch (state) {
        case State::Down:
            state = State::UpStatic;
            animState = Anim::Up;
            curY = DOWN_Y;
            // The collider grows as the rise begins but shrinks only once RunDown has finished, so
            // the large one stays in force through both motions.
            SetModelCollSize(LARGE);
            audio.PlayAudio(AudioConst::CAR_BRUSH_1, false, GetAudioPlayer(true));
            break;
        case State::UpStatic:
            state = State::UpRoll;
            PlayBubbleEffect();
            audio.PlayAudio(AudioConst::CAR_BRUSH_2, true, GetAudioPlayer(true));
            break;
        case State::UpRoll:
            state = State::Down;
            animState = Anim::Down;
            curY = UP_Y;
            StopBubbleEffect();
            break;
    }
}

void CarBrushItem::AfterFrameStep() {
    const float dt = object().world().time().deltaTime;
    if (state == State::UpRoll) {
        // Full speed takes 180 / 90 = 2 seconds from rest; min keeps a long frame from
        // overshooting it.
        if (speed < MAX_SPEED) speed = std::min(speed + ACCELERATION * dt, MAX_SPEED);
        ballAngle += speed * dt;
        SetBallsRotation(ballAngle);
    }
    if (animState == Anim::Up) {
        curY += MOVE_SPEED * dt;
        if (curY >= UP_Y) {
            curY = UP_Y;
            animState = Anim::Static;
        }
        SetBrushesY(curY);
    } else if (animState == Anim::Down) {
        RunDown(dt);
    }
}

void CarBrushItem::RunDown(float dt) {
    // The discs run down before the brushes go.
    if (speed > 0.0f) {
        speed -= ACCELERATION * dt;
        if (speed < 0.0f) {
            speed = 0.0f;
            RemoveAudioPlayer();
        }
        ballAngle += speed * dt;
        SetBallsRotation(ballAngle);
        // Returning here holds the brushes up until a later frame finds the speed at 0, about 2
        // seconds after a tap at full roll.
        return;
    }
    curY -= MOVE_SPEED * dt;
    if (curY > DOWN_Y) {
        SetBrushesY(curY);
        return;
    }
    SetBrushesY(DOWN_Y);
    animState = Anim::Static;
    SetModelCollSize(SMALL);
    // Reached only at the end of an animated lowering, so loading a machine that is Down makes
    // nothing sparkle.
    CheckCarIsClean();
}

void CarBrushItem::SetBrushesY(float y) {
    for (const auto& brush : brushes) {
        if (host::Transform* trans = brush.get()) trans->setLocalY(y);
    }
}

void CarBrushItem::SetBallsRotation(float angle) {
    for (const auto& ball : balls) {
        if (host::Transform* trans = ball.get()) trans->setRotation(angle);
    }
}

void CarBrushItem::SetModelCollSize(int type) {
    host::BoxCollider* box = coll.get();
    if (!box) return;
    if (type == LARGE) {
        box->setOffset({-0.34f, 2.57f});
        box->setSize({5.89f, 4.8f});
    } else {
        box->setOffset({-0.34f, 0.57f});
        box->setSize({5.89f, 0.81f});
    }
}

void CarBrushItem::CheckCarIsClean() {
    host::PhysicsWorld* physics = host::PhysicsWorld::of(object().world());
    if (!physics) return;
    physics->boxQueryAll(GetPosition().xy() + FRAME_OFFSET, FRAME_SIZE, 0.0f, LayerConst::ITEM, hits_);
    for (const host::PhysicsHit& hit : hits_) {
        host::Object* parent = hit.parent.get();
        auto* car = parent ? parent->getComponent<BaseItem>() : nullptr;
        const ItemData* row = car ? car->itemData() : nullptr;
        if (!row || row->scriptType != ItemScriptTypeConst::CAR) continue;
        AudioManager::Instance().PlaySound(AudioConst::BLINK, 0);
        ItemPop::ShowEffect(EffectConst::BLINK_1, car->GetPosition() + SPARKLE_OFFSET, SPARKLE_TIME);
    }
}

void CarBrushItem::PlayBubbleEffect() {
    const ItemData* row = itemData();
    if (!row || row->dragEfc.empty()) return;
    // The effect is spawned on the first roll and its handle kept; stopping only turns the loop
    // off, so later rolls can reuse it.
    if (!bubbleEfc) {
        host::Transform* modelTrans = model.get();
        bubbleEfc = HungEffect::Spawn(modelTrans ? modelTrans->findChild("Efc") : nullptr, row->dragEfc,
                                      EFFECT_POINT_Z);
    }
    SetEffectLoop(bubbleEfc.get(), true);
}

void CarBrushItem::StopBubbleEffect() {
    SetEffectLoop(bubbleEfc.get(), false);
}

void CarBrushItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // state already holds the goal of a running motion, so a save in mid-lowering is stored as
    // Down.
    MachineState::Pack(obj, static_cast<int>(state));
}
