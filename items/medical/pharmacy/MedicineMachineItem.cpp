/*
 * Turns an ingredient into a medicine in three timed stages: pour, brew and settle. Attaching an
 * ELEMENT item calls StartRunning, which resets the gauges and remembers the item; AfterFrameStep
 * then calls Run until the last stage sets anim back to Static. FinishIngredient swaps the
 * ingredient for the medicine between brewing and settling. The stages share one timer, which
 * counts from 0 to 1 in each of them. Between runs, a press on the bottle steps through the liquid
 * colours, and the chosen index is what gets saved.
 */
#include "items/medical/pharmacy/MedicineMachineItem.hpp"

#include <algorithm>
#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/PlaceTypeConst.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "host/core/random.hpp"
#include "host/core/world.hpp"
#include "items/framework/CreatePoint.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/LiquidFill.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {

// The liquid of the tube starts at its normal mark and fills the rest of it.
constexpr float TUBE_FILL_SPAN = 1.0f - MedicineMachineItem::TUBE_NORMAL_FILL;
constexpr float SHAKE = 0.02f;
// Stage lengths in seconds: the pour, the brewing, the settling.
constexpr float POUR_TIME = 1.0f;
constexpr float BREW_TIME = 3.0f;
constexpr float SETTLE_TIME = 1.0f;
// Degrees per second a dial turns while it wanders and while it settles; bar levels per second.
constexpr float POINTER_SPEED = 90.0f;
constexpr float POINTER_SETTLE_SPEED = 40.0f;
constexpr float BAR_SPEED = 0.5f;
// The counter flickers every 0.2 s by up to 10 either way.
constexpr float NUM_STEP_TIME = 0.2f;
// Whole-number ranges leave out their upper end, so StepNumber adds 1 to it to reach +10 as well
// as -10.
constexpr int NUM_JITTER = 10;
// The drag effect bubbles just in front of the machine.
constexpr float BUBBLES_Z = -0.0004f;
// The pop below the new medicine, in front of the machine.
constexpr float POP_Z = -0.002f;
const ItemPop MEDICINE_POP{{0.0f, -0.2f, 0.0f}, 1.0f, {0.0f, -0.5f, 0.0f}, 3.0f};

// Gives null when the model, the path or the renderer is missing.
host::SpriteRenderer* LiquidOf(host::Transform* modelTrans, const char* path) {
    host::Transform* liquid = modelTrans ? modelTrans->find(path) : nullptr;
    return liquid ? liquid->getComponent<host::SpriteRenderer>() : nullptr;
}

}  // namespace

void MedicineMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    bottleWater = LiquidOf(modelTrans, "Bottle/WaterFill");
    tubeWater = LiquidOf(modelTrans, "Tube/WaterFill");
    redWater = LiquidOf(modelTrans, "RedBar/WaterFill");
    blueWater = LiquidOf(modelTrans, "BlueBar/WaterFill");
    for (host::SpriteRenderer* liquid : {bottleWater.get(), tubeWater.get(), redWater.get(), blueWater.get()})
        LiquidFill::Init(liquid, 0.0f);
    // The bottle is the only button in this set, which is why TouchDown compares with index 0.
    bottle_.Init({modelTrans->findChild("Bottle")});
    pointer1.trans = modelTrans->find("ClockA/Pointer");
    pointer2.trans = modelTrans->find("ClockB/Pointer");
    const host::Transform* front = frontMask.get();
    numDisplay_.Init(front ? front->findChild("Num") : nullptr, modelTrans->getComponent<SpriteAssets>());
    SetBottleFillAmount(1.0f);
    SetTubeFillAmount(0.0f);
    SetRedFillAmount(BAR_NORMAL_FILL);
    SetBlueFillAmount(BAR_NORMAL_FILL);
    // The rest place of the model: Shake offsets from it and FinishIngredient returns to it.
    modelOriginalX = modelTrans->localPosition().x;
    modelOriginalY = modelTrans->localPosition().y;
    // The saved state is the colour index; without saved data the first colour is used.
    SetColor(archiveData ? archiveData->state : 0);
}

void MedicineMachineItem::SetBottleFillAmount(float val) {
    bottleFillAmount = val;
    LiquidFill::SetFill(bottleWater.get(), val);
}

void MedicineMachineItem::SetTubeFillAmount(float val) {
    tubeFillAmount = val;
    // Maps 0..1 onto the part of the tube above its normal mark. Were the mark 0.3, a value of 0.5
    // would show as 0.5 * 0.7 + 0.3 = 0.65.
    LiquidFill::SetFill(tubeWater.get(), val * TUBE_FILL_SPAN + TUBE_NORMAL_FILL);
}

void MedicineMachineItem::SetRedFillAmount(float val) {
    // Kept in the field as well, because Run reads the level back each frame to move it on.
    redFillAmount = val;
    LiquidFill::SetFill(redWater.get(), val);
}

void MedicineMachineItem::SetBlueFillAmount(float val) {
    blueFillAmount = val;
    LiquidFill::SetFill(blueWater.get(), val);
}

void MedicineMachineItem::SetColor(int index) {
    // This makes the colours go round: one step past the last index equals the size and becomes 0.
    // A saved index outside the list also falls back to the first colour.
    if (index < 0 || index >= static_cast<int>(colors.size())) index = 0;
    colorIndex = index;
    for (host::SpriteRenderer* liquid : {bottleWater.get(), tubeWater.get()}) {
        if (liquid) liquid->setColor32(colors[index]);
    }
}

void MedicineMachineItem::SetNumber(int val) {
    // Keeps the counter in its limits whatever the caller adds, so StepNumber need not check the
    // sum.
    num = std::clamp(val, MIN_NUM, MAX_NUM);
    numDisplay_.SetNumber(num);
}

float MedicineMachineItem::GetRandomTime() {
    return host::random().range(0.2f, 0.5f);
}

void MedicineMachineItem::SetPointerAngle(Pointer& pointer, float val) {
    pointer.angle = val;
    if (host::Transform* trans = pointer.trans.get()) trans->setLocalRotation(val);
}

void MedicineMachineItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    host::Object* hit = ItemButtons::HitAt(object().world(), touchEventData.curPos, bottle_.Layer());
    if (bottle_.IndexOf(hit) != 0) return;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    // During a run the bottle still clicks, but the colour stays as it was when the run began.
    if (anim == Anim::Static) SetColor(colorIndex + 1);
}

bool MedicineMachineItem::CanPlaceItem(BaseItem* item) {
    // Nothing can be placed during a run, settling included, so the item being brewed is not
    // joined by a second one.
    return anim == Anim::Static && BaseItem::CanPlaceItem(item);
}

bool MedicineMachineItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                     bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    const ItemData* row = item->itemData();
    // Other items are attached without starting the machine.
    if (row && row->placeType == PlaceTypeConst::ELEMENT) StartRunning(item);
    return true;
}

void MedicineMachineItem::StartRunning(BaseItem* item) {
    if (anim == Anim::Running || !item) return;
    PlayDragEffect(BUBBLES_Z, 0);
    anim = Anim::Running;
    timer = 0.0f;
    stage = 0;
    targetItem = item;
    // With its colliders off, the ingredient cannot be hit while it brews away.
    item->SetAllCollidersEnabled(false);
    SetBottleFillAmount(1.0f);
    SetTubeFillAmount(TUBE_NORMAL_FILL);
    SetRedFillAmount(BAR_NORMAL_FILL);
    SetBlueFillAmount(BAR_NORMAL_FILL);
    for (Pointer* pointer : {&pointer1, &pointer2}) {
        pointer->timer = 0.0f;
        // Each dial draws its own wait, so the two do not turn round in step.
        pointer->waitTimer = GetRandomTime();
    }
    // The dials set off in opposite directions.
    pointer1.moveLeft = false;
    pointer2.moveLeft = true;
    SetNumber(host::random().range(MIN_NUM, MAX_NUM));
    numTimer = 0.0f;
    PlayAudio(AudioConst::MEDICINE_MACHINE_1, true);
}

void MedicineMachineItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (anim == Anim::Running) Run(object().world().time().deltaTime);
}

void MedicineMachineItem::Shake() {
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    // Offset from the rest place and not from the current one, so the shaking never adds up to a
    // drift.
    const float x = modelOriginalX + host::random().range(-SHAKE, SHAKE);
    const float y = modelOriginalY + host::random().range(-SHAKE, SHAKE);
    modelTrans->setLocalPosition({x, y, modelTrans->localPosition().z});
}

void MedicineMachineItem::StepNumber(float dt) {
    numTimer += dt;
    if (numTimer <= NUM_STEP_TIME) return;
    numTimer = 0.0f;
    SetNumber(num + host::random().range(-NUM_JITTER, NUM_JITTER + 1));
}

// Moves one dial and its bar together, turning both round after a random wait. With moveLeft set,
// a frame of 0.1 s raises the bar by 0.05 and lowers the angle by 9 degrees; otherwise the signs
// swap. Both stop at their limits until the next turn.
void MedicineMachineItem::WanderPointer(Pointer& pointer, float& barFill, float dt) {
    pointer.timer += dt;
    if (pointer.timer > pointer.waitTimer) {
        pointer.timer = 0.0f;
        pointer.waitTimer = GetRandomTime();
        pointer.moveLeft = !pointer.moveLeft;
    }
    const float sign = pointer.moveLeft ? 1.0f : -1.0f;
    barFill = std::clamp(barFill + sign * BAR_SPEED * dt, BAR_MIN_FILL, BAR_MAX_FILL);
    SetPointerAngle(pointer, std::clamp(pointer.angle - sign * POINTER_SPEED * dt, MIN_ANGLE, MAX_ANGLE));
}

// The counterpart of WanderPointer: bar and dial head for their rest values, and MoveTowards stops
// there without swinging past.
void MedicineMachineItem::SettlePointer(Pointer& pointer, float& barFill, float dt) {
    barFill = MathUtil::MoveTowards(barFill, BAR_NORMAL_FILL, BAR_SPEED * dt);
    SetPointerAngle(pointer, MathUtil::MoveTowards(pointer.angle, 0.0f, POINTER_SETTLE_SPEED * dt));
}

void MedicineMachineItem::Run(float dt) {
    // Runs before the switch, so in the frame that ends brewing FinishIngredient has the last word
    // and the model is left at rest.
    if (stage < 2) Shake();
    // Working copies: the dial steps change them by reference, and the setters after the switch
    // write them to both field and liquid. The pour leaves them unchanged.
    float blue = blueFillAmount;
    float red = redFillAmount;
    switch (stage) {
        case 0:
            timer += dt / POUR_TIME;
            SetBottleFillAmount(1.0f - timer);
            SetTubeFillAmount(timer);
            if (timer >= 1.0f) {
                // Restarting from 0 drops any time past the end of the stage, so brewing begins at
                // its full length.
                timer = 0.0f;
                stage = 1;
            }
            StepNumber(dt);
            break;
        case 1:
            timer += dt / BREW_TIME;
            // The item may be gone by now; brewing then carries on without it.
            if (BaseItem* item = targetItem.get()) item->SetAlpha(1.0f - timer);
            SetTubeFillAmount(1.0f - timer);
            WanderPointer(pointer1, blue, dt);
            WanderPointer(pointer2, red, dt);
            StepNumber(dt);
            if (timer >= 1.0f) FinishIngredient();
            break;
        default:
            timer += dt / SETTLE_TIME;
            SetBottleFillAmount(timer);
            SettlePointer(pointer1, blue, dt);
            SettlePointer(pointer2, red, dt);
            // Reopens the machine for the next ingredient and for colour changes.
            if (timer >= 1.0f) anim = Anim::Static;
            break;
    }
    SetBlueFillAmount(blue);
    SetRedFillAmount(red);
}

// Ends the brewing and prepares the settling. If the ingredient has gone meanwhile, no medicine is
// made, but the machine is still reset and moves on to stage 2.
void MedicineMachineItem::FinishIngredient() {
    if (BaseItem* item = targetItem.get()) {
        // Fired by index before the medicine is created; the ingredient is not used again after
        // this.
        GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, item->Index()));
        const std::string* id = CreatePoint::RandomId(itemData());
        const host::Vec3 at = CreatePoint::Position(*this);
        // Without an id to draw there is no medicine, and the drop and the pop are skipped.
        BaseItem* medicine = id ? ItemScene().CreateItem(*id, at.xy(), 0) : nullptr;
        if (medicine) {
            const host::Transform* check = model ? model->findChild("CheckPoint") : nullptr;
            // Drops to "CheckPoint" when the model has one, else to the point where it was
            // created.
            medicine->DropDown(check ? check->position() : at, true);
            const host::Vec3 landed = medicine->GetPosition();
            MEDICINE_POP.Show({landed.x, landed.y, GetPosition().z + POP_Z});
        }
    }
    targetItem.reset();
    SetNumber(MIN_NUM);
    if (host::Transform* modelTrans = model.get())
        modelTrans->setLocalPosition({modelOriginalX, modelOriginalY, modelTrans->localPosition().z});
    timer = 0.0f;
    stage = 2;
    StopDragEffect();
    RemoveAudioPlayer();
}

void MedicineMachineItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // The colour is all this class adds to the saved data; Init gets it back as
    // archiveData->state.
    obj.Set(AttributeName::STATE, JsonValue(colorIndex));
}
