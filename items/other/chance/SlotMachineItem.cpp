/*
 * Runs one game as a state machine: QuicklyTouch starts the roll and has Draw fix the result,
 * AfterFrameStep moves the reels until they stop on the drawn icons, then ends the game or waits
 * and makes the prize. The reels only act out the draw: newIcon tells a reel which icon to bring
 * in, and an empty createItemId marks a loss. A reel's timer counts steps travelled, not seconds,
 * until the win wait reuses the first one as a clock.
 */
#include "items/other/chance/SlotMachineItem.hpp"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/ProductMaker.hpp"

namespace {

// Compared with <= against a draw from 0 to 99, so the 38 values 0 to 37 win.
constexpr int WIN_CHANCE = 37;
constexpr float ACCELERATION = 6.0f;
// A reel waits until the one left of it has travelled this many steps.
constexpr float NEXT_REEL_START = 3.0f;
constexpr float ICON_GAP = 0.5f;
// Within a step, where the bottom icon goes round to the top.
constexpr float RECYCLE_AT = 0.4f;
// The steps that show other prizes, and the step that brings the drawn icon in.
constexpr int FIRST_SHUFFLE_STEP = 35;
// The last icon goes round at step 38, since floor(39 - 0.4) is 38, so the icon of step 37 ends
// one place below the top, in the middle row. This value and ROLL_TIME must move together.
constexpr int RESULT_STEP = 37;
constexpr float SUCCESS_WAIT = 0.5f;
constexpr float TOP_LIGHT_INTERVAL = 0.2f;
constexpr float SHAKE_SPEED = 6.0f;
constexpr float SHAKE_STRETCH = 0.05f;
constexpr host::Vec2 PRIZE_OFFSET{-0.03f, 0.61f};
constexpr ItemPop PRIZE_POP{{0.0f, 0.8f, -0.0004f}, 1.0f, {0.0f, 0.6f, -0.0004f}, 3.0f};

FrameAnimation* AnimOf(host::Transform* parent, std::string_view name) {
    host::Transform* child = parent ? parent->findChild(name) : nullptr;
    return child ? child->getComponent<FrameAnimation>() : nullptr;
}

void PlayOnce(const host::Handle<FrameAnimation>& anim) {
    if (FrameAnimation* frames = anim.get()) frames->Play(false);
}

void StopOnFirstFrame(const host::Handle<FrameAnimation>& anim) {
    if (FrameAnimation* frames = anim.get()) {
        frames->Stop();
        frames->GotoFirstFrame();
    }
}

const std::string* SpriteName(const host::Handle<host::SpriteRenderer>& renderer) {
    const host::SpriteRenderer* icon = renderer.get();
    const host::Sprite* sprite = icon ? icon->sprite().get() : nullptr;
    return sprite ? &sprite->name() : nullptr;
}

}  // namespace

void SlotMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    VelTransform::SetLocalZ(modelTrans->findChild("Mask"), -0.00002f);
    lightTrans = modelTrans->findChild("Light");
    VelTransform::SetLocalZ(lightTrans.get(), -0.00003f);
    leftLight = AnimOf(lightTrans.get(), "LightLeft");
    rightLight = AnimOf(lightTrans.get(), "LightRight");
    for (std::size_t i = 0; i < topLights.size(); ++i)
        topLights[i] = AnimOf(lightTrans.get(), "LightTop" + std::to_string(i + 1));
    VelTransform::SetLocalZ(modelTrans->findChild("BackMask1"), -0.00001f);
    VelTransform::SetLocalZ(modelTrans->findChild("BackMask2"), 0.00001f);
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i].line = modelTrans->findChild("Line" + std::to_string(i + 1));
}

// QuicklyTouch calls this on the first tap only: paramsReady is set even when no prize icon was
// found, so the error is logged a single time.
void SlotMachineItem::InitParams() {
    host::Transform* modelTrans = model.get();
    InitLine(modelTrans ? modelTrans->findChild("Items") : nullptr, itemIcons);
    for (Line& reel : lines) InitLine(reel.line.get(), reel.sprites);
    if (itemIcons.empty()) Trace::LogError("老虎机 " + ConfigId() + " 没有奖品图标", &object());
    paramsReady = true;
}

void SlotMachineItem::InitLine(host::Transform* line,
                               std::vector<host::Handle<host::SpriteRenderer>>& sprites) {
    sprites.clear();
    if (!line) return;
    for (std::size_t i = 0; i < line->childCount(); ++i) {
        if (auto* sprite = line->child(i)->getComponent<host::SpriteRenderer>()) sprites.emplace_back(sprite);
    }
}

void SlotMachineItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // The colliders come back when the shake ends, about 0.17 s after the tap, so this check is
    // what keeps later taps from restarting a running game.
    if (anim != Anim::Static) return;
    SetAllCollidersEnabled(false);
    if (host::Transform* modelTrans = model.get()) PlayOnce(AnimOf(modelTrans, "Rocker"));
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySound(AudioConst::SLOT_MACHINE_1, 0);
    audio.PlayAudio(AudioConst::SLOT_MACHINE_2, true, GetAudioPlayer(true));
    if (!paramsReady) InitParams();
    anim = Anim::Roll;
    for (Line& reel : lines) {
        // -1 equals floor(0 - 0.4), so no icon goes round until the reel has travelled 0.4 of a
        // step.
        reel.counter = -1;
        reel.timer = 0.0f;
        reel.speed = 0.0f;
        reel.speedUp = true;
    }
    isShake = true;
    shakeStage = 0;
    shakeTimer = 0.0f;
    PlayOnce(leftLight);
    PlayOnce(rightLight);
    lightTimer = 0.0f;
    topLightIndex = 0;
    PlayOnce(topLights[0]);
    Draw();
}

// On a win all three reels take the same index, and the object name of that icon becomes the id of
// the item to make. On a loss the second or the third reel, with equal chance, is drawn to differ
// from the first while the other may be any icon, so two equal icons can still show.
void SlotMachineItem::Draw() {
    host::Random& random = host::random();
    const int count = static_cast<int>(itemIcons.size());
    const int a = random.range(0, 100);
    createItemId.clear();
    const int first = random.range(0, count);
    lines[0].newIcon = first;
    if (a <= WIN_CHANCE) {
        lines[1].newIcon = lines[2].newIcon = first;
        if (host::SpriteRenderer* icon =
                count > 0 ? itemIcons[static_cast<std::size_t>(first)].get() : nullptr)
            createItemId = icon->object().name();
    } else if (random.range(0, 100) < 50) {
        lines[1].newIcon = GetRandomIndex(0, count, first);
        lines[2].newIcon = random.range(0, count);
    } else {
        lines[1].newIcon = random.range(0, count);
        lines[2].newIcon = GetRandomIndex(0, count, first);
    }
}

int SlotMachineItem::GetRandomIndex(int min, int max, int except) {
    host::Random& random = host::random();
    // With a single value there is no other: drawing again would never end.
    const bool otherExists = max - min >= 2 || (max - min == 1 && except != min);
    // Redrawing until the value differs keeps the other values equally likely: for 0 to 4 without
    // 2, each of 0, 1, 3 and 4 comes up one time in four.
    int drawn = random.range(min, max);
    while (otherExists && drawn == except) drawn = random.range(min, max);
    return drawn;
}

float SlotMachineItem::FrameTime() const {
    return object().world().time().deltaTime;
}

void SlotMachineItem::AfterFrameStep() {
    if (anim == Anim::Static) return;
    const float dt = FrameTime();
    if (isShake) Shake(dt);
    if (anim == Anim::Roll) {
        Roll();
    } else if (anim == Anim::Success) {
        // Roll set this timer to 0 on entering Success, so here it counts seconds.
        lines[0].timer += dt;
        if (lines[0].timer > SUCCESS_WAIT) {
            // A win the machine cannot hand out (at its limit) sounds like a loss.
            const bool made = CreateGashapon();
            AudioManager::Instance().PlaySound(
                made ? AudioConst::SLOT_MACHINE_SUCCESS : AudioConst::SLOT_MACHINE_FAILURE, 0);
            createItemId.clear();
            StopAnim();
            return;
        }
    }
    if (anim != Anim::Static) StepLights(dt);
}

// Widens and flattens the model by up to 5% while shakeTimer goes from 0 to 1 in 1/6 s, then
// restores its size and the colliders that QuicklyTouch switched off.
void SlotMachineItem::Shake(float dt) {
    shakeTimer = std::min(shakeTimer + SHAKE_SPEED * dt, 1.0f);
    host::Transform* modelTrans = model.get();
    if (shakeTimer < 1.0f) {
        VelTransform::SetLocalScaleXY(modelTrans, 1.0f + SHAKE_STRETCH * shakeTimer,
                                      1.0f - SHAKE_STRETCH * shakeTimer);
        return;
    }
    shakeStage = 1;
    isShake = false;
    SetAllCollidersEnabled(true);
    VelTransform::SetLocalScaleXY(modelTrans, 1.0f, 1.0f);
}

// A reel passes 3 steps about 1 s after it starts, so the starts lie about a second apart. Each
// reel needs some 9.9 s for its 39 steps, which brings the third to rest about 12 s after the tap.
void SlotMachineItem::Roll() {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 && lines[i - 1].timer <= NEXT_REEL_START) break;
        Line& reel = lines[i];
        AddSpeed(reel.speed, reel.speedUp);
        if (reel.timer < ROLL_TIME) {
            AddTimer(reel.timer, reel.speed);
            UpdateLine(reel);
        }
    }
    if (lines.back().timer < ROLL_TIME) return;
    for (Line& reel : lines) ResetLine(reel.line.get());
    if (createItemId.empty()) {
        StopAnim();
        AudioManager::Instance().PlaySound(AudioConst::SLOT_MACHINE_FAILURE, 0);
        return;
    }
    lines[0].timer = 0.0f;
    anim = Anim::Success;
}

// Speed rises by 6 per second to 7.8 in 1.3 s, then loses 1 per second down to 2, reached 5.8 s
// later. Clearing isSpeedUp at the top makes the change one-way until the next tap sets it again.
void SlotMachineItem::AddSpeed(float& speed, bool& isSpeedUp) const {
    const float dt = FrameTime();
    if (isSpeedUp) {
        if (speed < MAX_SPEED) speed += ACCELERATION * dt;
        if (speed >= MAX_SPEED) {
            speed = MAX_SPEED;
            isSpeedUp = false;
        }
    } else if (speed > MIN_SPEED) {
        speed = std::max(speed - dt, MIN_SPEED);
    }
}

void SlotMachineItem::AddTimer(float& timer, float speed) const {
    // The cap makes a reel stop exactly on step 39 whatever the frame length, and lets Roll detect
    // the end with a plain comparison.
    timer = std::min(timer + speed * FrameTime(), ROLL_TIME);
}

void SlotMachineItem::UpdateLine(Line& reel) {
    host::Transform* line = reel.line.get();
    if (!line) return;
    line->setLocalY(LINE_Y - ICON_GAP * reel.timer);
    // One icon goes round per step; after a long frame the missed ones follow at once.
    while (reel.counter < static_cast<int>(std::floor(reel.timer - RECYCLE_AT)) && line->childCount() >= 3) {
        // Child 0 is the top icon and child 2 the bottom one; the move to sibling index 0 keeps
        // that true for the next turn. Positions are relative to the line, which sinks as the
        // icons climb.
        host::Transform* bottom = line->child(2);
        bottom->setLocalPosition({0.0f, line->child(0)->localPosition().y + ICON_GAP, 0.0f});
        bottom->setSiblingIndex(0);
        ++reel.counter;
        ChangeIcon(bottom->getComponent<host::SpriteRenderer>(), reel, reel.counter);
    }
}

void SlotMachineItem::ChangeIcon(host::SpriteRenderer* icon, const Line& reel, int step) {
    if (!icon || itemIcons.empty()) return;
    if (step == RESULT_STEP) {
        if (host::SpriteRenderer* prize = itemIcons[static_cast<std::size_t>(reel.newIcon)].get())
            icon->setSprite(prize->sprite());
        return;
    }
    // Steps 0 to 34 and 38 keep the sprites the icons already have. With three icons on a reel,
    // step 38 brings back the one changed at step 35.
    if (step < FIRST_SHUFFLE_STEP || step > RESULT_STEP) return;
    // Another prize than the reel shows; with as few prizes as icons on a reel, any prize.
    auto onReel = [&](const host::Handle<host::SpriteRenderer>& prize) {
        const std::string* name = SpriteName(prize);
        return name && std::ranges::any_of(reel.sprites, [&](const auto& shown) {
                   const std::string* shownName = SpriteName(shown);
                   return shownName && *shownName == *name;
               });
    };
    const int free =
        static_cast<int>(std::ranges::count_if(itemIcons, [&](const auto& prize) { return !onReel(prize); }));
    host::Random& random = host::random();
    // pick counts down over the eligible prizes: with free at 2 and pick at 1, the first prize not
    // on the reel is passed over and the second is shown.
    int pick = random.range(0, free > 0 ? free : static_cast<int>(itemIcons.size()));
    for (const auto& prize : itemIcons) {
        if (free > 0 && onReel(prize)) continue;
        if (pick-- > 0) continue;
        if (const host::SpriteRenderer* chosen = prize.get()) icon->setSprite(chosen->sprite());
        return;
    }
}

// Undoes the drift of a roll without a visible jump. For a reel that started on these rows, the
// line has sunk from 2.47 to -17.03 and the top icon stands at 20 within it, so at 2.97, just as
// 2.47 + 0.5 gives afterwards.
void SlotMachineItem::ResetLine(host::Transform* line) {
    if (!line) return;
    line->setLocalY(LINE_Y);
    constexpr std::array<float, 3> rows{ICON_GAP, 0.0f, -ICON_GAP};
    for (std::size_t i = 0; i < rows.size() && i < line->childCount(); ++i)
        line->child(i)->setLocalY(rows[i]);
}

void SlotMachineItem::StepLights(float dt) {
    lightTimer += dt;
    if (lightTimer < TOP_LIGHT_INTERVAL) return;
    lightTimer = 0.0f;
    topLightIndex = (topLightIndex + 1) % static_cast<int>(topLights.size());
    PlayOnce(topLights[static_cast<std::size_t>(topLightIndex)]);
}

void SlotMachineItem::StopAnim() {
    anim = Anim::Static;
    StopOnFirstFrame(leftLight);
    StopOnFirstFrame(rightLight);
    RemoveAudioPlayer();
}

bool SlotMachineItem::CreateGashapon() {
    if (createItemId.empty() || !ProductMaker::CanMake(*this)) return false;
    const host::Vec3 at = GetPosition();
    BaseItem* prize = ItemScene().CreateItem(createItemId, {at.x + PRIZE_OFFSET.x, at.y + PRIZE_OFFSET.y}, 0);
    if (!prize) return false;
    AttachItem(prize, DepthType::Ahead, AttachType::Place, false);
    if (prize->depthSystem) prize->depthSystem->SortBaseNode();
    AddCreateItem(prize);
    PRIZE_POP.Show(prize->GetPosition());
    return true;
}
