/*
 * Lets the finger slide the halves of two cut pictures sideways until they line up. The HALVES
 * table drives it: SetUp finds and shifts each half through it, and TouchDown uses it to turn the
 * pressed object into a held half, a partner and a range. TouchMove slides the held half until it
 * is near its partner's x, and CompletePair then closes that pair and ends the drag.
 */
#include "items/medical/operating/panels/Game5Component.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"
#include "host/physics/box_collider.hpp"
#include "items/framework/TouchEventData.hpp"

namespace Operation {

// Member pointers let one static table serve every instance; they are applied with this->*. Each
// pair takes two rows that name each other as partner and share one complete flag.
const Game5Component::Half Game5Component::HALVES[4] = {
    {"Tile1A", &Game5Component::tile1A, &Game5Component::tile1B, &Game5Component::tile1Complete, MIN_1_A_X,
     MAX_1_A_X},
    {"Tile1B", &Game5Component::tile1B, &Game5Component::tile1A, &Game5Component::tile1Complete, MIN_1_B_X,
     MAX_1_B_X},
    {"Tile2A", &Game5Component::tile2A, &Game5Component::tile2B, &Game5Component::tile2Complete, MIN_2_A_X,
     MAX_2_A_X},
    {"Tile2B", &Game5Component::tile2B, &Game5Component::tile2A, &Game5Component::tile2Complete, MIN_2_B_X,
     MAX_2_B_X},
};

namespace {

// Where the sparkle of a whole pair shows, from the world point of its B half.
constexpr host::Vec2 PAIR_1_EFFECT{0.2f, 0.8f};
constexpr host::Vec2 PAIR_2_EFFECT{-1.0f, 2.0f};

}  // namespace

void Game5Component::SetUp() {
    host::Random& random = object().world().random();
    for (const Half& half : HALVES) {
        host::Transform* tile = object().findChild(half.name);
        // Assigned even when null, so the handle of a missing half is empty.
        this->*half.tile = tile;
        // A pair missing a half cannot be made whole; the other pair still plays.
        if (tile)
            tile->setLocalX(random.range(half.minX, half.maxX));
        else
            Trace::LogError(std::string("手术游戏5 缺少 ") + half.name, &object());
    }
}

void Game5Component::TouchDown(TouchEventData& touch) {
    selectTile = {};
    targetTile = {};
    host::Object* hit = BeginPress(touch);
    if (hit) {
        for (const Half& half : HALVES) {
            // The hit is known to be non-null here, so a missing half's empty handle cannot match
            // it. Either half of a finished pair is passed over.
            if (hit != (this->*half.tile).get() || this->*half.complete) continue;
            selectTile = hit;
            targetTile = this->*half.partner;
            minX = half.minX;
            maxX = half.maxX;
            break;
        }
    }
    StoreTouchPoint(touch);
}

void Game5Component::TouchMove(TouchEventData& touch) {
    host::Transform* held = selectTile.get();
    host::Transform* partner = targetTile.get();
    // Both are needed, so a half whose partner is missing stays put.
    if (held && partner) {
        const host::Vec3 at = held->localPosition();
        // Only x follows the finger; the height never changes.
        newX = std::clamp(at.x + FingerMove(touch, held->parent()).x, minX, maxX);
        newY = at.y;
        const float partnerX = partner->localPosition().x;
        // Measured after the clamp. With Tile1B at 1.45, Tile1A stops at 1.37, is 0.08 away and so
        // snaps.
        if (std::abs(newX - partnerX) < SNAP_DISTANCE) {
            // Takes the partner's exact x, which may lie slightly outside the held half's own
            // range.
            held->setLocalX(partnerX);
            CompletePair(*held, *partner);
        } else {
            held->setLocalX(newX);
        }
    }
    StoreTouchPoint(touch);
}

void Game5Component::CompletePair(host::Transform& held, host::Transform& partner) {
    AudioManager::Instance().PlaySound(AudioConst::EMBED, 0);
    // Either half may be the one held, so both are compared to find the pair.
    const bool first = &held == tile1A.get() || &held == tile1B.get();
    (first ? tile1Complete : tile2Complete) = true;
    // This is either the held half or its partner, so it is not null here.
    host::Transform* b = (first ? tile1B : tile2B).get();
    const host::Vec2 offset = first ? PAIR_1_EFFECT : PAIR_2_EFFECT;
    // Read after the snap, so the sparkle sits on the finished picture whichever half moved: a
    // first-pair B half at (0, -1) puts it at (0.2, -0.2).
    const host::Vec3 at = b->position();
    PlayCompleteEfc({at.x + offset.x, at.y + offset.y, at.z});
    // Both halves lose their colliders, since either could otherwise be pressed.
    for (host::Transform* half : {&held, &partner}) {
        if (auto* coll = half->getComponent<host::BoxCollider>()) coll->setEnabled(false);
    }
    selectTile = {};
    targetTile = {};
}

}  // namespace Operation
