/*
 * Runs a button bounce, a zap timer and a staged claw sequence side by side from AfterFrameStep;
 * the touch handlers mostly just set their starting state. They meet in anim and clampElement: a
 * tile can be chosen only while the claw rests empty, and a zap uses up the copy only while the
 * claw rests holding it. selectElementIndex counts from 1 and useIndexs from 0. Both are saved,
 * and Init rebuilds the held copy and the used tiles from them.
 */
#include "items/other/elements/ElementCreatorItem.hpp"

#include <cmath>
#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/EffectConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemButtons.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {

constexpr const char* SOUND_CLAMP_1 = "sound_element_creator_1";
constexpr const char* SOUND_CLAMP_2 = "sound_element_creator_2";
constexpr const char* SOUND_ELECTRIC = "sound_electric_1";
// The claw's speeds along its rail and of a held copy into its point, units per second.
constexpr float RAIL_SPEED = 0.5f;
constexpr float COPY_SPEED = 1.0f;
constexpr float WAIT_TIME = 0.5f;
constexpr float ELECTRIC_TIME = 2.0f;
// Each half swing of the button's bounce lasts 1/4 s.
constexpr float SPRING_RATE = 4.0f;
constexpr float SPRITE_Y_PER_SCALE = 0.455f;
constexpr float ZAP_Z = -0.00005f;
constexpr host::Vec3 EXPLODE_OFFSET{0.0f, 0.1f, -0.0004f};
constexpr float EXPLODE_TIME = 1.0f;

void Play(const char* sound) {
    AudioManager::Instance().PlaySound(sound, 0);
}

}  // namespace

void ElementCreatorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* front = frontMask.get()) btnElectric = front->findChild("BtnElectric");
    if (host::Transform* button = btnElectric.get()) {
        // HitAt searches only this layer, so the button here and the tiles below must be on it to
        // be found by a touch.
        button->setLayer(LayerConst::ITEM_CHECK_AREA);
        btnElectricSpring = button->findChild("Spring");
        btnElectricSprite = button->findChild("Sprite");
    }
    if (host::Transform* modelTrans = model.get()) {
        clamp = modelTrans->findChild("Clamp");
        elements = modelTrans->findChild("Elements");
        checkPoint = modelTrans->findChild("CheckPoint");
    }
    if (host::Transform* claw = clamp.get()) {
        clampPoint = claw->findChild("Point");
        leftClamp = claw->findChild("Left");
        rightClamp = claw->findChild("Right");
    }
    if (host::Transform* tiles = elements.get()) {
        for (std::size_t i = 0; i < tiles->childCount(); ++i)
            tiles->child(i)->setLayer(LayerConst::ITEM_CHECK_AREA);
    }
    if (archiveData->intList) useIndexs = *archiveData->intList;
    selectElementIndex = archiveData->state;
    // A saved tile that the machine does not have is no tile: the claw starts empty.
    if (selectElementIndex < 0 || selectElementIndex > TileCount()) {
        Trace::LogWarning(
            "元素机 " + ConfigId() + " 保存的元素序号无效：" + std::to_string(selectElementIndex), &object());
        selectElementIndex = 0;
    }
    // Puts a saved copy straight into the closed claw, with no animation.
    CreateSelectElement(true);
    InitElements();
}

int ElementCreatorItem::TileCount() const {
    const host::Transform* tiles = elements.get();
    return tiles ? static_cast<int>(tiles->childCount()) : 0;
}

void ElementCreatorItem::InitElements() {
    host::Transform* tiles = elements.get();
    if (!tiles) return;
    // An index listed twice does no harm: its tile is just hidden again.
    for (int index : useIndexs) {
        // A saved index past the row of tiles names nothing.
        if (index >= 0 && index < TileCount())
            tiles->child(static_cast<std::size_t>(index))->setActive(false);
    }
}

void ElementCreatorItem::CreateSelectElement(bool isPlaceZero) {
    host::Transform* tiles = elements.get();
    host::Transform* point = clampPoint.get();
    if (selectElementIndex < 1 || !tiles || !point) return;
    // Back from the count that starts at 1: a selectElementIndex of 3 copies child 2.
    host::Transform* tile = tiles->child(static_cast<std::size_t>(selectElementIndex - 1));
    if (!tile) return;
    host::Transform* copy = object().world().copy(*tile, point);
    copy->setLocalScale({1.0f, 1.0f, 1.0f});
    clampElement = copy;
    if (isPlaceZero) {
        // No closing stage runs after loading, so the fingers are set to their shut angle here.
        SetFingers(CLAMP_TAKE_ANGLE);
        copy->setLocalPosition({0.0f, 0.0f, 0.0f});
    } else {
        // The copy starts exactly where the tile was, so nothing jumps when the tile is hidden;
        // stage 5 of UpdateClamp then draws it to the claw's point.
        copy->setPosition(tile->position());
        copy->setLocalZ(0.0f);
    }
    // UpdateElectric builds the new item's id from this name, so the copy must carry the tile's.
    copy->setName(tile->name());
    copy->setActive(true);
    tile->setActive(false);
}

void ElementCreatorItem::SelectElement() {
    host::Transform* tiles = elements.get();
    const host::Transform* target = touchElement.get();
    // A tile already hidden cannot be taken: selectElementIndex stays 0, CreateSelectElement makes
    // no copy, and the claw goes home empty.
    if (!tiles || !target || !target->activeSelf()) return;
    for (std::size_t i = 0; i < tiles->childCount(); ++i) {
        if (tiles->child(i) != target) continue;
        // For the third tile i is 2: selectElementIndex becomes 3, as 0 means no tile, while
        // useIndexs receives 2.
        selectElementIndex = static_cast<int>(i) + 1;
        useIndexs.push_back(static_cast<int>(i));
        return;
    }
}

host::Object* ElementCreatorItem::HitAt(const TouchEventData& touchEventData) const {
    return ItemButtons::HitAt(object().world(), touchEventData.curPos, LayerConst::ITEM_CHECK_AREA);
}

void ElementCreatorItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // One tile at a time: a tap is ignored while the claw moves and as long as it holds a copy.
    if (anim == Anim::Clamp || clampElement) return;
    host::Object* hit = HitAt(touchEventData);
    // The electric button is on the same layer, so only a direct child of the tile row counts as a
    // tile.
    if (!hit || !elements || hit->parent() != elements.get()) return;
    touchElement = hit;
    anim = Anim::Clamp;
    animTimer = 0.0f;
    animStage = 0;
    Play(SOUND_CLAMP_1);
}

void ElementCreatorItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    isTouchBtnElectric = false;
    // A press during a running zap is ignored, so the timer cannot be started over.
    if (isPlayElectricEfc || !btnElectric || HitAt(touchEventData) != btnElectric.get()) return;
    // Stops a bounce still under way; UpdateSpring would otherwise overwrite the pressed scale in
    // the next frame.
    btnAnim = BtnAnim::Staic;
    isTouchBtnElectric = true;
    SetBtnScale(SPRING_START_VAL);
    electricTimer = 0.0f;
    isPlayElectricEfc = true;
    const host::Transform* spark = model ? model->findChild("ElectriPoint") : nullptr;
    const ItemData* row = itemData();
    if (spark && row && clampPoint) {
        const host::Vec3 at = spark->position();
        // The effect takes x and y from the spark point but its depth from the claw's point, so it
        // is layered relative to the held copy.
        ItemPop::ShowEffect(row->effect, {at.x, at.y, clampPoint->position().z + ZAP_Z}, ELECTRIC_TIME);
    }
    PlayElectricSound();
    Play(AudioConst::BTN_1);
}

void ElementCreatorItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    if (!isTouchBtnElectric) return;
    btnAnim = BtnAnim::Spring;
    isTouchBtnElectric = false;
    springUp = true;
    // The first overshoot: 1 - 0.7 - 0.03 = 0.27, so the spring swings from 0.7 up to 1.27.
    // springSpeed is that whole distance, 0.57, and SPRING_RATE makes it last a quarter of a
    // second.
    springVal = 1.0f - SPRING_START_VAL - SPRING_MINUS_VAL;
    springCurVal = SPRING_START_VAL;
    springEndVal = 1.0f + springVal;
    springSpeed = springEndVal - springCurVal;
}

void ElementCreatorItem::AfterFrameStep() {
    const float dt = object().world().time().deltaTime;
    UpdateSpring(dt);
    UpdateElectric(dt);
    UpdateClamp(dt);
}

void ElementCreatorItem::UpdateSpring(float dt) {
    if (btnAnim != BtnAnim::Spring) return;
    springCurVal = MathUtil::MoveTowards(springCurVal, springEndVal, springSpeed * SPRING_RATE * dt);
    SetBtnScale(springCurVal);
    // The exact comparison relies on MoveTowards ending on the target value itself.
    if (springCurVal != springEndVal) return;
    // Each turn brings the target 0.03 nearer to 1, on alternate sides: 1.27, 0.76, 1.21, 0.82 and
    // so on. The bounce ends when springVal falls below 0, with the scale close to 1.
    springVal -= SPRING_MINUS_VAL;
    const float next = springUp ? 1.0f - springVal : 1.0f + springVal;
    springSpeed = std::fabs(next - springCurVal);
    springEndVal = next;
    springUp = !springUp;
    if (springVal < 0.0f) btnAnim = BtnAnim::Staic;
}

void ElementCreatorItem::UpdateElectric(float dt) {
    if (!isPlayElectricEfc) return;
    electricTimer += dt;
    if (electricTimer < ELECTRIC_TIME) return;
    isPlayElectricEfc = false;
    host::Transform* copy = clampElement.get();
    // A zap that ends while the claw is empty or still moving changes nothing; a copy on its way
    // stays and needs another press.
    if (!copy || anim != Anim::Static) return;
    std::string id = copy->name();
    // Swaps the last character of the tile's name for a number drawn by range(2, 4): "tile_1"
    // becomes "tile_" and that number. Only one character goes, so a name ending in two digits
    // would keep the first.
    if (!id.empty()) id.pop_back();
    id += std::to_string(object().world().random().range(2, 4));
    const host::Vec3 at = copy->position();
    if (BaseItem* made = ItemScene().CreateItem(id, {at.x, at.y}, 0)) {
        // The item appears where the copy hung and falls from there to the check point.
        if (const host::Transform* drop = checkPoint.get()) made->DropDown(drop->position(), true);
        Play(AudioConst::EXPLODE);
        ItemPop::ShowEffect(EffectConst::EXPLODE_1, made->GetPosition() + EXPLODE_OFFSET, EXPLODE_TIME);
    }
    // Made or not, the copy is used up and its tile stays used.
    copy->destroyNow();
    // Marks the claw as empty for PackData and lets QuicklyTouch accept a tile again; useIndexs is
    // left alone, so this tile stays hidden after loading too.
    selectElementIndex = 0;
    clampElement = nullptr;
    SetFingers(CLAMP_NORMAL_ANGLE);
}

void ElementCreatorItem::NextStage() {
    animTimer = 0.0f;
    ++animStage;
}

void ElementCreatorItem::UpdateClamp(float dt) {
    host::Transform* claw = clamp.get();
    const host::Transform* target = touchElement.get();
    if (anim != Anim::Clamp || !target || !claw) return;
    // The stages run in order: 0 along the rail to the tile, 1 pause, 2 down, 3 pause, 4 shut the
    // fingers and take the copy, 5 draw it to the claw's point, 6 up, and the default, 7, back
    // home.
    switch (animStage) {
        case 0: {
            // The tile's x is local to the tile row and the claw's is local to the model, so they
            // line up only while the row itself has no x offset or scale.
            const float x =
                MathUtil::MoveTowards(claw->localPosition().x, target->localPosition().x, RAIL_SPEED * dt);
            claw->setLocalX(x);
            if (x == target->localPosition().x) NextStage();
            break;
        }
        case 1:
        case 3:
            animTimer += dt;
            if (animTimer >= WAIT_TIME) {
                NextStage();
                // NextStage has already counted up, so 2 means that the pause before the descent
                // has just ended and 4 the pause before the grip.
                Play(animStage == 2 ? SOUND_CLAMP_2 : SOUND_CLAMP_1);
            }
            break;
        case 2:
        case 6: {
            animTimer += dt;
            const bool down = animStage == 2;
            // animTimer is in seconds here, so the way takes one second: a quarter of a second
            // into the descent from 3.8 to 2.8, y is 3.55.
            claw->setLocalY(down ? MathUtil::Lerp(MAX_CLAMP_Y, MIN_CLAMP_Y, animTimer)
                                 : MathUtil::Lerp(MIN_CLAMP_Y, MAX_CLAMP_Y, animTimer));
            if (animTimer >= 1.0f) {
                NextStage();
                if (!down) Play(SOUND_CLAMP_1);
            }
            break;
        }
        case 4:
            // Twice the frame time, so the fingers close in half a second.
            animTimer += 2.0f * dt;
            SetFingers(MathUtil::Lerp(0.0f, CLAMP_TAKE_ANGLE, animTimer));
            if (animTimer >= 1.0f) {
                NextStage();
                // Must come before CreateSelectElement, which copies the tile that
                // selectElementIndex names.
                SelectElement();
                CreateSelectElement(false);
            }
            break;
        case 5:
            animTimer += 2.0f * dt;
            if (host::Transform* copy = clampElement.get()) {
                const host::Vec3 local = copy->localPosition();
                const float length = std::hypot(local.x, local.y);
                const float step = COPY_SPEED * dt;
                // Shortens the offset without turning it: at length 0.5 and step 0.02 the factor
                // is 0.96. Once the rest is no longer than a step it becomes 0, which also avoids
                // dividing by a length of 0.
                const float keep = length > step ? (length - step) / length : 0.0f;
                copy->setLocalPosition({local.x * keep, local.y * keep, 0.0f});
            } else {
                // No copy was taken, so the fingers open again.
                SetFingers(MathUtil::Lerp(CLAMP_TAKE_ANGLE, 0.0f, animTimer));
            }
            if (animTimer >= 1.0f) {
                NextStage();
                Play(SOUND_CLAMP_2);
            }
            break;
        default: {
            const float x = MathUtil::MoveTowards(claw->localPosition().x, NORMAL_CLAMP_X, RAIL_SPEED * dt);
            claw->setLocalX(x);
            if (x == NORMAL_CLAMP_X) {
                // Only from here on can a zap use the copy, or a new tile be chosen if the claw
                // came back empty.
                anim = Anim::Static;
                animTimer = 0.0f;
                animStage = 0;
                touchElement = nullptr;
            }
            break;
        }
    }
}

// The fingers mirror each other, so one angle opens or shuts both.
void ElementCreatorItem::SetFingers(float angle) {
    VelTransform::SetLocalRotationZ(leftClamp.get(), angle);
    VelTransform::SetLocalRotationZ(rightClamp.get(), -angle);
}

void ElementCreatorItem::PlayElectricSound() {
    Play(SOUND_ELECTRIC);
}

// The sprite rides on the spring: its y is 0.455 at full height and 0.7 * 0.455 = 0.3185 while
// pressed.
void ElementCreatorItem::SetBtnScale(float val) {
    VelTransform::SetLocalScaleY(btnElectricSpring.get(), val);
    VelTransform::SetLocalY(btnElectricSprite.get(), val * SPRITE_Y_PER_SCALE);
}

bool ElementCreatorItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                    bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    // Done only once the base has accepted the item, so a refused machine stays touchable;
    // ReleaseAttachItem turns the colliders on again.
    if (item->ScriptType() == ItemScriptTypeConst::ELECTRIC_MACHINE) item->SetAllCollidersEnabled(false);
    return true;
}

void ElementCreatorItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    if (item && item->ScriptType() == ItemScriptTypeConst::ELECTRIC_MACHINE)
        item->SetAllCollidersEnabled(true);
}

bool ElementCreatorItem::ChangeElectricMachine(BaseItem* /*item*/) {
    return false;
}

void ElementCreatorItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // The claw's movement is not written here. Up to the grip in stage 4 the index is 0 and the
    // claw loads empty; after it, the copy loads already in place.
    obj.Set(AttributeName::STATE, JsonValue(selectElementIndex));
    obj.Set(AttributeName::INT_LIST, JsonValue(PackIntList(useIndexs)));
}
