/*
 * Scatters jigsaw tiles and lets the finger drag each one to the box that shares its name.
 * TouchDown pairs the pressed tile with its box, and TouchMove works only while both handles are
 * set, so clearing them ends the drag. A snapped tile goes into completeTiles and loses its
 * collider, and TouchDown refuses tiles in that list.
 */
#include "items/medical/operating/panels/Game4Component.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"
#include "host/physics/box_collider.hpp"
#include "items/framework/TouchEventData.hpp"

namespace Operation {

namespace {

constexpr std::string_view TILE = "Tile";
// A tile's name is at most this long; its box, the tile's name with "Box" after it, is longer.
constexpr std::size_t TILE_NAME_MAX = 5;

bool IsTileName(std::string_view name) {
    return name.find(TILE) != std::string_view::npos;
}

}  // namespace

void Game4Component::SetUp() {
    // Must come before the scatter, because a derived game may change the bounds the random places
    // are drawn from.
    Init();
    host::Random& random = object().world().random();
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        host::Transform* child = object().child(i);
        // "Tile1" has five characters and is scattered; "Tile1Box" has eight and stays where the
        // template put it. A tile name of six characters, such as "Tile10", would be passed over
        // as well.
        if (!IsTileName(child->name()) || child->name().size() > TILE_NAME_MAX) continue;
        const float x = random.range(MIN_X, MAX_X);
        const float y = random.range(MIN_Y, MAX_Y);
        child->setLocalPosition({x, y, child->localPosition().z});
    }
}

void Game4Component::TouchDown(TouchEventData& touch) {
    touchTile = {};
    targetTileBox = {};
    host::Object* hit = BeginPress(touch);
    if (hit && IsTileName(hit->name()) && !IsComplete(hit)) {
        // A tile without a matching box is not picked up, so it cannot be dragged.
        if (host::Transform* box = object().findChild(hit->name() + "Box")) {
            touchTile = hit;
            targetTileBox = box;
        }
    }
    StoreTouchPoint(touch);
}

void Game4Component::TouchMove(TouchEventData& touch) {
    host::Transform* tile = touchTile.get();
    host::Transform* box = targetTileBox.get();
    if (tile && box) {
        const host::Vec2 move = FingerMove(touch, &object());
        const host::Vec3 at = tile->localPosition();
        newX = std::clamp(at.x + move.x, MIN_X, MAX_X);
        newY = std::clamp(at.y + move.y, MIN_Y, MAX_Y);
        const host::Vec3 boxAt = box->localPosition();
        // Both axes must be close. With the box at (0.5, 1.0), a tile at (0.58, 1.05) snaps, while
        // one at (0.58, 1.2) just moves.
        if (std::abs(newX - boxAt.x) < SNAP_DISTANCE && std::abs(newY - boxAt.y) < SNAP_DISTANCE) {
            // Takes the box's x and y but keeps the tile's own depth.
            tile->setLocalPosition({boxAt.x, boxAt.y, at.z});
            AudioManager::Instance().PlaySound(AudioConst::EMBED, 0);
            PlayCompleteEfc(tile->position());
            completeTiles.emplace_back(tile);
            if (auto* coll = tile->getComponent<host::BoxCollider>()) coll->setEnabled(false);
            // The finger may still be down; with the handles empty, its further moves leave the
            // snapped tile alone.
            touchTile = {};
            targetTileBox = {};
        } else {
            tile->setLocalPosition({newX, newY, at.z});
        }
    }
    StoreTouchPoint(touch);
}

bool Game4Component::IsComplete(const host::Transform* tile) const {
    // Compares object identity, not names.
    return std::any_of(completeTiles.begin(), completeTiles.end(),
                       [tile](const host::Handle<host::Transform>& done) { return done.get() == tile; });
}

}  // namespace Operation
