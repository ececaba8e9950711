/*
 * Moves an icon along a horizontal path and drops dots behind it. OnLoaded derives the path from
 * two layout points and then starts MainLoop, which advances curX each frame and calls DropPoint
 * as step marks are passed. The panel ends through Close, either at the end of the path or at a
 * press on the mask, so the loop has to check after each wait that the view still exists.
 */
#include "views/SplashView.hpp"

#include <string>

#include "core/assets/ClientHooks.hpp"
#include "core/audio/AudioManager.hpp"
#include "core/ui/IViewController.hpp"
#include "core/ui/UIEventSystem.hpp"
#include "host/anim/animator.hpp"
#include "host/core/world.hpp"

namespace {

constexpr const char* POINT_SOUND = "sound_bug_point_";
constexpr const char* POINT_ANIM = "Anim";

}  // namespace

SplashView::SplashView(IViewController* controller) : BaseView("SplashView"), clr(controller) {}

void SplashView::OnLoaded() {
    host::Transform* iconTrans = GetChild("Icon");
    icon = iconTrans;
    iconY = iconTrans ? iconTrans->position().y : 0.0f;
    const host::Transform* left = GetChild("LeftPoint");
    const host::Transform* right = GetChild("RightPoint");
    startX = left ? left->position().x : 0.0f;
    endX = right ? right->position().x : startX;
    // The steps divide the span between the two points, so this must be computed before endX is
    // pushed out by the margin. Points at 100 and 1000 give steps of 100; with a margin of 750 the
    // icon then travels from -650 to 1750, about 436 per second.
    step = (endX - startX) / STEP_NUM;
    if (const host::Transform* group = GetChild("Points")) {
        for (std::size_t i = 0; i < group->childCount(); ++i) points.emplace_back(group->child(i));
    }
    // UI world positions are screen pixels: the margin scales with the panel on screen.
    const float margin = PATH_MARGIN * (transform ? transform->lossyScale().x : 1.0f);
    curX = startX - margin;
    endX += margin;
    moveSpeed = (endX - curX) / CROSSING_TIME;
    MoveIcon();
    host::Transform* mask = GetChild("CloseMask");
    closeMask = mask;
    if (mask) {
        UIEventSystem::Get(mask)->AddEventListener(host::ui::PointerEventKind::Down,
                                                   PointerListener(&SplashView::OnCloseMaskDown));
    }
    ClientHooks::StartRoutine(MainLoop());
}

void SplashView::MoveIcon() {
    if (host::Transform* iconTrans = icon.get()) iconTrans->setPosition({curX, iconY, 0.0f});
}

host::Routine SplashView::MainLoop() {
    // Kept in the routine's own frame, so it can still be tested once the view is destroyed. It
    // must be tested before `prefab`, which is a member.
    const std::weak_ptr<const void> alive = AliveToken();
    while (true) {
        co_await host::endOfFrame();
        if (alive.expired() || !prefab) co_return;
        if (curX >= endX) {
            // The controller destroys this view: nothing of it is touched afterwards.
            Close();
            co_return;
        }
        curX += moveSpeed * host::time().deltaTime;
        MoveIcon();
        // A loop, since one long frame can pass several marks. With startX 100 and steps of 100,
        // the dots fall at 400, 500, 600 and 700, for curStepIndex 2 to 5.
        while (curStepIndex < STEP_NUM && curX >= startX + step * (curStepIndex + 1)) {
            if (curStepIndex >= FIRST_POINT_STEP && curStepIndex <= LAST_POINT_STEP) {
                DropPoint(startX + step * (curStepIndex + 1));
            }
            ++curStepIndex;
        }
    }
}

// The dot lands on the exact mark rather than at curX, so uneven frames do not shift it.
void SplashView::DropPoint(float x) {
    if (curPointIndex >= static_cast<int>(points.size())) return;
    if (host::Transform* point = points[curPointIndex].get()) {
        const host::Vec3 at = icon ? icon->position() : host::Vec3{x, iconY, 0.0f};
        point->setPosition({x, at.y, at.z});
        // The dots wait hidden in the layout until they drop.
        point->setActive(true);
        if (auto* animator = point->getComponent<host::Animator>()) animator->play(POINT_ANIM);
    }
    // Advanced even when the dot's object is gone, so the sound numbers, which start at 1, stay in
    // step with the marks.
    ++curPointIndex;
    AudioManager::Instance().PlaySound(POINT_SOUND + std::to_string(curPointIndex), 0);
}

void SplashView::OnCloseMaskDown(host::ui::PointerEventData& evt) {
    Close();
}

void SplashView::Close() {
    if (clr) clr->OnSplashViewClose();
}
