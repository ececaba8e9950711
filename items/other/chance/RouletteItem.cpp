/*
 * Runs a game as a state machine stepped once a frame. TouchDown draws the stopping point and
 * starts it; StepStage speeds the light up, holds it, slows it down and blinks the result, while
 * FadePoints dims the trail behind it. The prize is read from the icon on the point where the
 * light stops, so icons are dealt only in Init and after a game ends. Two clocks drive the stages:
 * animTimer measures the time in a stage and moveTimer the wait until the next step.
 */
#include "items/other/chance/RouletteItem.hpp"

#include <algorithm>
#include <string_view>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/CreatePoint.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemPop.hpp"

namespace {

constexpr std::string_view STEP_SOUND = "sound_roulette_1";
constexpr std::string_view SUCCESS_SOUND = "sound_roulette_success";
constexpr std::string_view FAILURE_SOUND = "sound_roulette_failure";
// Blank points carry an icon whose name begins so.
constexpr std::string_view BLANK_PREFIX = "roulette";
constexpr float SPEED_STEP = 0.05f;
constexpr float SLOWEST_INTERVAL = 1.0f;
constexpr float FULL_SPEED_TIME = 2.0f;
constexpr float SLOW_DOWN_TIME = 1.0f;
constexpr float RESULT_TIME = 2.0f;
constexpr float BLINK_INTERVAL = 0.1f;
// Kept above the 1.0 that passed points start from, so FadePoints can tell a lit point from a
// fading one.
constexpr float LIT = 2.0f;
constexpr ItemPop GIFT_POP{{0.0f, 0.4f, -0.0004f}, 1.0f, {0.0f, 0.2f, -0.0004f}, 3.0f};

template <class T>
T* ComponentOf(host::Transform* parent, std::string_view name) {
    host::Transform* child = parent ? parent->findChild(name) : nullptr;
    return child ? child->getComponent<T>() : nullptr;
}

// A missing row or record counts as being at the limit, so a caller that gets false may use the
// row without checking it.
bool AtLimit(const BaseItem& item) {
    const ItemData* row = item.itemData();
    return !row || !item.archiveData ||
           static_cast<int>(item.archiveData->createIndexs.size()) >= row->createAmount;
}

}  // namespace

void RouletteItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    btns = modelTrans->findChild("Btns");
    giftSprites = modelTrans->getComponent<SpriteAssets>();
    if (host::Transform* pointsTrans = modelTrans->findChild("Points")) {
        for (std::size_t i = 0; i < pointsTrans->childCount(); ++i) {
            host::Transform* point = pointsTrans->child(i);
            // Both lists are filled in the same loop, so an index means the same point in each.
            points.emplace_back(point);
            pointSprites.emplace_back(0.0f, point->getComponent<host::SpriteRenderer>(),
                                      ComponentOf<host::SpriteRenderer>(point, "Sprite"));
        }
    }
    lampAnim = ComponentOf<FrameAnimation>(modelTrans, "Lamp");
    ResetGiftIcon();
}

// Deals without repeats: 12 points and 4 sprites fill points 0, 2, 4 and 6, while 5 points and 4
// sprites fill 0, 2 and 4. With no sprite assets the list is empty and the loop does not run.
void RouletteItem::ResetGiftIcon() {
    const SpriteAssets* assets = giftSprites.get();
    const int count = assets ? assets->GetSpriteCount() : 0;
    undealt.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) undealt[static_cast<std::size_t>(i)] = i;
    // As many prizes as there are sprites and even points, each sprite at most once.
    host::Random& random = host::random();
    for (std::size_t point = 0; point < pointSprites.size() && !undealt.empty(); point += 2) {
        const auto drawn = static_cast<std::size_t>(random.range(0, static_cast<int>(undealt.size())));
        const int sprite = undealt[drawn];
        // Taking the drawn index out is what keeps a sprite from being dealt twice.
        undealt.erase(undealt.begin() + static_cast<std::ptrdiff_t>(drawn));
        if (host::SpriteRenderer* icon = pointSprites[point].iconRender.get())
            icon->setSprite(assets->GetSprite(sprite));
    }
}

void RouletteItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    // A press during a game must not draw a new point or restart the timers.
    if (anim == Anim::Running) return;
    // The button goes down even when the limit then refuses the game.
    SetBtnState(btns.get(), true);
    if (AtLimit(*this)) {
        AudioManager::Instance().PlaySound(AudioConst::ERROR, 0);
        return;
    }
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    anim = Anim::Running;
    animTimer = 0.0f;
    curPointIndex = 0;
    // One draw sets both indexes: full speed ends on this point and so does the game. The icons
    // are already dealt, so the point's prize is settled at the press.
    targetPointIndex = stopPointIndex = host::random().range(0, static_cast<int>(points.size()));
    // Zero makes the first step due on the next frame.
    moveTimer = 0.0f;
    animStage = AnimStage::Stage1;
    pointMoveSpeed = START_MOVE_SPEED;
    if (FrameAnimation* lamp = lampAnim.get()) lamp->Play(false);
}

void RouletteItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    SetBtnState(btns.get(), false);
}

void RouletteItem::SetBtnState(host::Transform* button, bool isDown) {
    if (!button) return;
    VelTransform::SetObjectActive(button->findChild("Down"), isDown);
    VelTransform::SetObjectActive(button->findChild("Up"), !isDown);
}

void RouletteItem::MoveNextPoint() {
    // Set afresh rather than added to, so a long frame gives one step and not several to catch up.
    moveTimer = pointMoveSpeed;
    if (pointSprites.empty()) return;
    // The point being left starts its fade here, which makes the trail; the index wraps from the
    // last point to the first.
    pointSprites[static_cast<std::size_t>(curPointIndex)].SetAlpha(1.0f);
    curPointIndex = (curPointIndex + 1) % static_cast<int>(pointSprites.size());
    AudioManager::Instance().PlaySound(STEP_SOUND, 0);
}

void RouletteItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (anim != Anim::Running) return;
    const float dt = object().world().time().deltaTime;
    animTimer += dt;
    moveTimer -= dt;
    // The stage runs before the fade, so a point left in this frame already loses this frame's
    // share.
    StepStage(moveTimer <= 0.0f);
    FadePoints(dt);
}

void RouletteItem::StepStage(bool stepDue) {
    switch (animStage) {
        case AnimStage::Stage1:
            if (!stepDue) return;
            // From 0.3 the wait shrinks by 0.05 a step, to 0.25, 0.20 and so on, until the clamp
            // holds it at 0.05 and full speed begins.
            pointMoveSpeed = std::clamp(pointMoveSpeed - SPEED_STEP, POINT_MOVE_SPEED, SLOWEST_INTERVAL);
            MoveNextPoint();
            if (pointMoveSpeed <= POINT_MOVE_SPEED) {
                animStage = AnimStage::Stage2;
                animTimer = 0.0f;
            }
            return;
        case AnimStage::Stage2:
            if (stepDue) MoveNextPoint();
            // Tested every frame, not just on steps. The light moves at most one point a frame, so
            // it cannot skip the stopping point.
            if (animTimer >= FULL_SPEED_TIME && curPointIndex == stopPointIndex) {
                animStage = AnimStage::Stage3;
                animTimer = 0.0f;
            }
            return;
        case AnimStage::Stage3:
            if (!stepDue) return;
            // The light starts slowing on the target itself, so the time test makes it go round
            // again. On 4 points one lap takes about 0.1 + 0.15 + 0.2 + 0.25 = 0.7 s, too short,
            // and it stops after the second. The test comes before the step, so the light rests on
            // the target for a full wait first.
            if (animTimer > SLOW_DOWN_TIME && curPointIndex == targetPointIndex) {
                ShowResult();
                return;
            }
            pointMoveSpeed = std::clamp(pointMoveSpeed + SPEED_STEP, POINT_MOVE_SPEED, SLOWEST_INTERVAL);
            MoveNextPoint();
            return;
        case AnimStage::Stage4: {
            lampTimer += object().world().time().deltaTime;
            RoulettePointData* current =
                pointSprites.empty() ? nullptr : &pointSprites[static_cast<std::size_t>(curPointIndex)];
            if (lampTimer >= BLINK_INTERVAL) {
                lampTimer = 0.0f;
                // Exact comparison works because the alpha was set from this same constant; the
                // two blink values, 0 and 2, are both left alone by FadePoints.
                if (current) current->SetAlpha(current->alpha == LIT ? 0.0f : LIT);
            }
            if (animTimer < RESULT_TIME) return;
            anim = Anim::None;
            animStage = AnimStage::None;
            if (FrameAnimation* lamp = lampAnim.get()) {
                lamp->Stop();
                lamp->GotoFirstFrame();
            }
            // Dealt only now, so the winning icon stays in view for the whole result time.
            ResetGiftIcon();
            return;
        }
        case AnimStage::None:
            return;
    }
}

void RouletteItem::ShowResult() {
    animStage = AnimStage::Stage4;
    animTimer = 0.0f;
    lampTimer = 0.0f;
    if (pointSprites.empty()) return;
    RoulettePointData& point = pointSprites[static_cast<std::size_t>(curPointIndex)];
    point.SetAlpha(LIT);
    const host::SpriteRenderer* icon = point.iconRender.get();
    // The sprite's name doubles as the prize's item id; a point with no icon or sprite counts as a
    // blank.
    const host::Sprite* gift = icon ? icon->sprite().get() : nullptr;
    // A game that makes nothing sounds like a blank, whatever the point showed.
    const bool made = gift && !gift->name().starts_with(BLANK_PREFIX) && CreateGiftBox(gift->name());
    AudioManager::Instance().PlaySound(made ? SUCCESS_SOUND : FAILURE_SOUND, 0);
}

void RouletteItem::FadePoints(float dt) {
    for (RoulettePointData& point : pointSprites) {
        // A passed point falls from 1 to dark in one second, whatever the frame rate.
        if (point.alpha > 0.0f && point.alpha < LIT) point.SetAlpha(std::max(point.alpha - dt, 0.0f));
    }
}

bool RouletteItem::CreateGiftBox(const std::string& giftId) {
    const ItemData* row = itemData();
    // The limit test comes first because it also rules out a null row for the tests after it.
    if (AtLimit(*this) || !row->changeIds || row->changeIds->empty()) return false;
    // The icon's name must be listed among the row's createIds, or the prize is logged as missing
    // and not made.
    if (!row->createIds || std::ranges::find(*row->createIds, giftId) == row->createIds->end()) {
        Trace::LogError("礼物不存在" + giftId, &object());
        return false;
    }
    const host::Vec3 at = CreatePoint::Position(*this);
    // For this item changeIds lists the boxes, and one is picked at random.
    const std::vector<std::string>& boxIds = *row->changeIds;
    const std::string& boxId =
        boxIds[static_cast<std::size_t>(host::random().range(0, static_cast<int>(boxIds.size())))];
    BaseItem* box = ItemScene().CreateItem(boxId, at.xy(), 0);
    // Without a box the gift is not made at all, since it would have nothing to go into.
    if (!box) return false;
    AttachItem(box, static_cast<DepthType>(row->placeSortType),
               static_cast<AttachType>(row->placeAttachType + 1), false);
    BaseItem* gift = ItemScene().CreateItem(giftId, at.xy(), 0);
    if (gift) {
        // Only the gift is passed on as a created item; the box is not.
        AddCreateItem(gift);
        box->AttachItem(gift, DepthType::Back, AttachType::Pack, false);
    }
    // Sorted after the gift is attached, so the order takes in both.
    if (box->depthSystem) box->depthSystem->SortBaseNode();
    if (gift) GIFT_POP.Show(at);
    return gift != nullptr;
}
