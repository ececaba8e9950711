/*
 * Runs belt, platform and display from one of three settings while the list of children is not
 * empty. SetState applies a setting to the speed, the display and the belt's frame interval, and
 * is used both at set-up and on a tap. Attaching and releasing start and stop the belt and put the
 * platform back in its place; the frame step moves the platform to and fro and counts the running
 * time.
 */
#include "items/other/playground/TreadmillItem.hpp"

#include <algorithm>
#include <array>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/core/world.hpp"
#include "items/place/pet/AnimalBItem.hpp"

namespace {
// One setting: the factor for belt, jiggle and running time, and the number that goes with it.
struct Setting {
    float speed;
    // What the display shows with a rider.
    int shown;
};
// A, B, C.
constexpr std::array<Setting, 3> SETTINGS{{{0.4f, 40}, {0.8f, 80}, {1.0f, 120}}};
// The platform jiggles between -JIGGLE and JIGGLE.
constexpr float JIGGLE = 0.1f;
// Running time (at full speed) that slims a pet.
constexpr float SLIM_TIME = 2.0f;

// The state is used as the index, so it must stay within 0 to 2; Init and QuicklyTouch see to
// that.
const Setting& SettingOf(TreadmillItem::State state) {
    return SETTINGS[static_cast<std::size_t>(state)];
}

}  // namespace

void TreadmillItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    host::Transform* animTrans = modelTrans ? modelTrans->findChild("Anim") : nullptr;
    trackAnim = animTrans ? animTrans->getComponent<FrameAnimation>() : nullptr;
    // Read before SetState below overwrites the interval, since every later setting is worked out
    // from this value.
    if (const FrameAnimation* belt = trackAnim.get()) trackAnimOriginalSpeed = belt->interval;
    if (const host::Transform* platform = platforms.empty() ? nullptr : platforms.front().get())
        originalPlatformPos = platform->localPosition().xy();
    numTrans = modelTrans ? modelTrans->findChild("Num") : nullptr;
    spriteAssets = modelTrans ? modelTrans->getComponent<SpriteAssets>() : nullptr;
    // A saved setting the treadmill does not have reads as the slowest.
    const int saved = archiveData ? archiveData->state : 0;
    // Comes last because it uses the belt, the display and the sprites found above.
    SetState(saved >= 0 && saved < static_cast<int>(SETTINGS.size()) ? static_cast<State>(saved) : State::A);
}

void TreadmillItem::SetState(State val) {
    state = val;
    speed = SettingOf(state).speed;
    UpdateNumber();
    // A longer interval is a slower belt: at 0.4 each frame lasts 2.5 times as long as at set-up,
    // at 1.0 just as long.
    if (FrameAnimation* belt = trackAnim.get()) belt->interval = trackAnimOriginalSpeed / speed;
}

void TreadmillItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    // Steps A, B, C and back to A: from C, (2 + 1) % 3 is 0.
    SetState(static_cast<State>((static_cast<int>(state) + 1) % static_cast<int>(SETTINGS.size())));
}

void TreadmillItem::UpdateNumber() {
    SetNumber(childItems.empty() ? 0 : SettingOf(state).shown, numTrans.get());
}

void TreadmillItem::SetNumber(int num, host::Transform* display) {
    // The digits are looked up again only when another display is passed in.
    if (numRendersOf_.get() != display) {
        numRenders_.Init(display, spriteAssets.get());
        numRendersOf_ = display;
    }
    numRenders_.SetNumber(num);
}

bool TreadmillItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                               bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    if (childItems.empty()) return true;
    if (FrameAnimation* belt = trackAnim.get()) belt->Continue();
    curDifX = 0.0f;
    curDifY = 0.0f;
    // Platform and timer start afresh with each attached item, also when another is already on the
    // belt.
    SetPlatformLocalPosition(0.0f, 0.0f);
    stayTimer = 0.0f;
    isMoveRight = true;
    UpdateNumber();
    return true;
}

void TreadmillItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    // The belt runs on until the last item has left.
    if (!childItems.empty()) return;
    if (FrameAnimation* belt = trackAnim.get()) belt->Stop();
    curDifX = 0.0f;
    curDifY = 0.0f;
    SetPlatformLocalPosition(0.0f, 0.0f);
    UpdateNumber();
}

void TreadmillItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (childItems.empty()) return;
    const float dt = object().world().time().deltaTime;
    if (isMoveRight) {
        // Clamped to the limit, so a long frame cannot push the platform past it: from 0.09, a
        // step of 0.03 ends at 0.1 and turns round.
        curDifX = std::min(curDifX + speed * dt, JIGGLE);
        if (curDifX >= JIGGLE) isMoveRight = false;
    } else {
        curDifX = std::max(curDifX - speed * dt, -JIGGLE);
        if (curDifX <= -JIGGLE) isMoveRight = true;
    }
    SetPlatformLocalPosition(curDifX, curDifY);
    // Counted in seconds times speed, so the 2.0 needed take 5 s at A, 2.5 s at B and 2 s at C.
    stayTimer += dt * speed;
    if (stayTimer < SLIM_TIME) return;
    stayTimer = 0.0f;
    // Only the first child can turn thin, however many are on the belt.
    BaseItem* runner = childItems.front().get();
    if (!runner || runner->ScriptType() != ItemScriptTypeConst::ANIMAL_B) return;
    if (auto* pet = dynamic_cast<AnimalBItem*>(runner)) pet->TurnToThin();
}

void TreadmillItem::SetPlatformLocalPosition(float x, float y) {
    host::Transform* platform = platforms.empty() ? nullptr : platforms.front().get();
    if (!platform) return;
    // The depth is read back from the platform, so moving it in x and y leaves its z alone.
    const float z = platform->localPosition().z;
    platform->setLocalPosition({originalPlatformPos.x + x, originalPlatformPos.y + y, z});
}

void TreadmillItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
