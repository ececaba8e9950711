/*
 * Runs a fridge of which at most one door is open at a time. A tap is resolved by a point query
 * against the two door transforms; it changes the state, starts the matching frame animation and
 * ends in UpdateState, which derives the colliders from the state alone. A saved state goes
 * through SetState instead, which jumps the animation to its last frame rather than playing it.
 * Closed is the default and is not written to the save.
 */
#include "items/other/doors/RefrigeratorItem.hpp"

#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "host/physics/physics_world.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {
constexpr float ANIM_Z = -0.00001f;
constexpr float COLL_Y = -0.2f;
constexpr float COLL_HEIGHT = 1.49f;
constexpr float CLOSED_WIDTH = 5.34f;
constexpr float LEFT_OPEN_X = 1.21f;
constexpr float LEFT_OPEN_WIDTH = 2.91f;
constexpr float RIGHT_OPEN_X = -1.12f;
constexpr float RIGHT_OPEN_WIDTH = 2.94f;

// Passes null along at each step, so a model without the child or without its component just gives
// a null animation, and the door still works without one.
FrameAnimation* AnimOf(host::Transform* parent, std::string_view name) {
    host::Transform* child = parent ? parent->findChild(name) : nullptr;
    return child ? child->getComponent<FrameAnimation>() : nullptr;
}

bool Playing(const host::Handle<FrameAnimation>& anim) {
    const FrameAnimation* frames = anim.get();
    return frames && frames->isPlaying;
}
}  // namespace

void RefrigeratorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    leftDoor = modelTrans ? modelTrans->findChild("LeftDoor") : nullptr;
    rightDoor = modelTrans ? modelTrans->findChild("RightDoor") : nullptr;
    for (host::Transform* door : {leftDoor.get(), rightDoor.get()}) {
        if (door) door->setLayer(LayerConst::ITEM_CHECK_AREA);
    }
    host::Transform* mask = frontMask.get();
    animTrans = mask ? mask->findChild("Anim") : nullptr;
    VelTransform::SetLocalZ(animTrans.get(), ANIM_Z);
    leftAnim = AnimOf(animTrans.get(), "LeftAnim");
    rightAnim = AnimOf(animTrans.get(), "RightAnim");
    // A closed save needs no call: the state already starts at Close, and SetState would return at
    // once.
    if (archiveData && archiveData->state != static_cast<int>(State::Close)) SetState(archiveData->state);
}

void RefrigeratorItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // Taps do nothing more while either animation runs, forwards or backwards, so a door is never
    // turned round halfway. The base handling has already run by then.
    if (Playing(leftAnim) || Playing(rightAnim)) return;
    host::PhysicsWorld* physics = host::PhysicsWorld::of(object().world());
    host::PhysicsHit hit;
    if (!physics || !physics->pointQuery(touchEventData.curPos, LayerConst::ITEM_CHECK_AREA, hit)) return;
    const host::Transform* touched = hit.collider ? &hit.collider->object() : nullptr;
    const bool onLeft = touched && touched == leftDoor.get();
    const bool onRight = touched && touched == rightDoor.get();
    // An open fridge only ever closes on a tap, so going from LeftOpen to RightOpen takes two
    // taps.
    if ((onLeft || onRight) && state != State::Close) {
        AudioManager::Instance().PlaySound("sound_refrigerator_close", 0);
        CloseDoor();
    } else if (onLeft || onRight) {
        state = onLeft ? State::LeftOpen : State::RightOpen;
        if (FrameAnimation* frames = ShowDoor(onLeft)) frames->Play(false);
        AudioManager::Instance().PlaySound("sound_refrigerator_open", 0);
    }
    // Also reached when the query hit some other object on the layer; the state is then unchanged
    // and its shape is simply applied again.
    UpdateState();
}

// Hands back null when that side has no animation, so callers check before they play it or set its
// frame.
FrameAnimation* RefrigeratorItem::ShowDoor(bool left) {
    FrameAnimation* shown = (left ? leftAnim : rightAnim).get();
    FrameAnimation* hidden = (left ? rightAnim : leftAnim).get();
    if (hidden) VelTransform::SetObjectActive(&hidden->object(), false);
    if (shown) VelTransform::SetObjectActive(&shown->object(), true);
    return shown;
}

void RefrigeratorItem::CloseDoor() {
    // The old state tells which animation to run backwards, so it is kept before the field is
    // overwritten. The animation object stays active afterwards; only ShowDoor for the other side
    // hides it.
    const State was = state;
    state = State::Close;
    FrameAnimation* shown = (was == State::LeftOpen ? leftAnim : rightAnim).get();
    if (shown) shown->PlayReversed();
}

// Takes a raw saved number. 0, 1 and 2 are known; a 3 is logged and dropped, leaving state and
// colliders as they were.
void RefrigeratorItem::SetState(int val) {
    if (val == static_cast<int>(state)) return;
    if (val != static_cast<int>(State::LeftOpen) && val != static_cast<int>(State::RightOpen) &&
        val != static_cast<int>(State::Close)) {
        Trace::LogError("RefrigeratorItem: unknown state " + std::to_string(val) + ", kept closed",
                        &object());
        return;
    }
    state = static_cast<State>(val);
    UpdateState();
    if (state == State::Close) return;
    if (FrameAnimation* frames = ShowDoor(state == State::LeftOpen)) frames->GotoLastFrame();
}

// Needs the item's own collider: without one the shelf is left alone too. The shelf is the first
// platform, and it may be missing.
void RefrigeratorItem::UpdateState() {
    host::BoxCollider* own = coll.get();
    if (!own) return;
    host::Transform* shelfArea = platforms.empty() ? nullptr : platforms.front().get();
    host::BoxCollider* shelf = shelfArea ? shelfArea->getComponent<host::BoxCollider>() : nullptr;
    switch (state) {
        case State::Close:
            own->setOffset({0.0f, COLL_Y});
            own->setSize({CLOSED_WIDTH, COLL_HEIGHT});
            if (shelf) shelf->setEnabled(false);
            return;
        case State::LeftOpen:
            // Opening the left door moves the own collider to the positive side: centre 1.21 and
            // width 2.91 cover about -0.245 to 2.665, against -2.67 to 2.67 when closed.
            own->setOffset({LEFT_OPEN_X, COLL_Y});
            own->setSize({LEFT_OPEN_WIDTH, COLL_HEIGHT});
            break;
        case State::RightOpen:
            own->setOffset({RIGHT_OPEN_X, COLL_Y});
            own->setSize({RIGHT_OPEN_WIDTH, COLL_HEIGHT});
            break;
    }
    if (!shelf) return;
    // The shelf fills the half the open door uncovers.
    shelf->setEnabled(true);
    // The shelf takes the offset of the opposite case. With the left door open it sits at -1.12
    // and, at the same width of 2.91, covers about -2.575 to 0.335.
    shelf->setOffset({state == State::LeftOpen ? RIGHT_OPEN_X : LEFT_OPEN_X, COLL_Y});
    // Reads the size the switch has just set, so it has to come after it.
    shelf->setSize(own->size());
}

void RefrigeratorItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    if (state != State::Close) obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
