// The touch routing on a running place: what a press takes (item, fallback, box, camera), edge scrolling,
// the camera drag and its fling, the box's button and scroll owner, a character taken out of the box, and
// fingers beyond eleven.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/characters/CharacterItem.hpp"
#include "scene/CameraMotion.hpp"
#include "tests/scene/TouchFixture.hpp"

namespace scenetest {
namespace {

using CameraMoveType = Scene::CameraMoveType;

// The helpers find press points by asking the physics what lies at a point, not by fixed
// coordinates. They therefore need the box slid out and at rest: the tests open it and let 40
// frames pass before looking for a spot. A search that finds nothing returns false and leaves
// `out` unset, so callers assert on the result before using the spot.
class TouchRoutingTest : public TouchFixture {
  protected:
    // A spot on the box's open floor with no item under it.
    bool EmptyFloorSpot(host::Vec2& out) {
        host::Object* floor = TheScene().storageBox->floor.get();
        if (!floor) return false;
        std::vector<host::PhysicsHit> found;
        // Tries heights from 1.0 to 9.25 in quarter steps along the floor's own x, and the lowest
        // one that fits wins.
        for (float y = 1.0f; y < 9.5f; y += 0.25f) {
            const host::Vec2 at{floor->position().x, y};
            physics_.pointQueryAll(at, LayerConst::ITEM, found);
            // An item here would take the press itself, so the height is skipped. Past this line
            // the list is empty, so what the next query finds is on the box's layer alone.
            if (!found.empty()) continue;
            physics_.pointQueryAll(at, LayerConst::STORAGE_BOX, found);
            if (found.empty()) continue;
            out = at;
            return true;
        }
        return false;
    }
    // A world point over the box's area where the item is the front-most item hit.
    bool SpotOn(const BaseItem* item, host::Vec2& out) {
        std::vector<host::PhysicsHit> found;
        const host::Vec3 at = item->object().position();
        // Climbs from just above the item's own position, about 4 units at most, because its lower
        // part may be covered by something in front.
        for (float dy = 0.1f; dy < 4.0f; dy += 0.1f) {
            physics_.pointQueryAll({at.x, at.y + dy}, LayerConst::ITEM, found);
            // The emptiness test must come first, since `front()` of an empty vector is undefined.
            // The collider sits on a child of the item's object, so the hit's parent is compared.
            if (found.empty() || found.front().parent.get() != &item->object()) continue;
            physics_.pointQueryAll({at.x, at.y + dy}, LayerConst::STORAGE_BOX, found);
            if (found.empty()) continue;
            out = {at.x, at.y + dy};
            return true;
        }
        return false;
    }
    // Expects the box shut, as the button's name "Open" shows; called on an open box it fails
    // instead of shutting it. Finger 9 is used so that the low finger numbers stay free for the
    // test. An assertion failing in here ends only this helper, not the test that called it.
    void OpenBox() {
        host::Object* button = TheScene().storageBox->btn.get();
        ASSERT_TRUE(button);
        ASSERT_EQ(button->name(), "Open");
        Press(9, Screen(button->position().xy()));
        Release(9, Screen(button->position().xy()));
        Frames(40);
    }
};

TEST_F(TouchRoutingTest, ThePressClaimsTheCameraOnlyWithoutAnItemThatDragsOrLocksIt) {
    struct Case {
        const char* name;
        bool hasItem;
        bool canDrag;
        bool lockCamera;
        bool claims;
    } cases[] = {
        {"empty ground", false, false, false, true},
        {"draggable item", true, true, false, false},
        {"touch-only item", true, false, false, true},
        {"touch-only item that locks the camera", true, false, true, false},
    };
    // Raised before each use, so the cases stand at x 14, 16, 18 and 20. Items of earlier cases
    // stay in the world, and with models 1 unit wide a gap of 2 keeps them from being hit by a
    // later press.
    float x = 12.0f;
    for (const Case& c : cases) {
        x += 2.0f;
        if (c.hasItem) {
            MakeItem({x, 3.0f}, [&](ItemData& row) {
                row.canDrag = c.canDrag;
                row.canTouch = true;
                row.lockCamera = c.lockCamera;
            });
        }
        // The screen point is worked out anew for each event, because a claimed camera may have
        // moved since the last one.
        Press(0, Screen({x, 3.0f}));
        EXPECT_EQ(Record(0).canClrCameraMove, c.claims) << c.name;
        EXPECT_EQ(TheScene().clrCameraTouchId, c.claims ? 0 : -1) << c.name;
        // Only a claiming case has an owner to defend. The item's model reaches up to y 3.5, so
        // the second finger at 4.5 is on empty ground and would claim the camera if it were free.
        if (c.claims) {
            // A second finger on empty ground while the first drags the camera takes nothing.
            Press(1, Screen({x, 4.5f}));
            EXPECT_FALSE(Record(1).canClrCameraMove) << c.name;
            EXPECT_EQ(TheScene().clrCameraTouchId, 0) << c.name;
            Release(1, Screen({x, 4.5f}));
        }
        Release(0, Screen({x, 3.0f}));
        EXPECT_EQ(TheScene().clrCameraTouchId, -1) << c.name;
        Frames(5);
    }
}

TEST_F(TouchRoutingTest, AFastCameraDragFlingsAndSlowsDownASlowOneStopsWhereTheFingerLeftIt) {
    Scene& scene = TheScene();
    host::Vec2 finger = Screen({16.0f, 4.5f});
    Press(0, finger);
    ASSERT_EQ(scene.clrCameraTouchId, 0);
    const float start = CameraX();
    // The world follows the finger: a finger moving left sends the camera right.
    for (int i = 0; i < 8; ++i) {
        // Eight steps of 30 pixels, 240 in all, to build up speed before the finger lifts.
        finger.x -= 30.0f;
        Move(0, finger);
    }
    EXPECT_GT(CameraX(), start);
    // Asserted before the release, because below this speed there is no fling and the checks after
    // it would mean nothing.
    ASSERT_GT(std::fabs(scene.cameraMoveV), CameraMotion::FLING_MIN_V);
    Release(0, finger);
    EXPECT_EQ(scene.cameraMoveType, CameraMoveType::Interia);
    const float released = CameraX();
    // The fling has to die out by itself: no finger is down any more, and 300 frames are the
    // limit.
    ASSERT_TRUE(FramesUntil([&] { return scene.cameraMoveType == CameraMoveType::Static; }, 300));
    EXPECT_GT(CameraX(), released + 1.0f);
    EXPECT_EQ(scene.cameraMoveV, 0.0f);

    // Second half, from a known place: the camera is put back first and the finger's point
    // computed after it, since the same world point lies elsewhere on the screen for another
    // camera position.
    CameraManager::Instance().SetPositionX(16.0f);
    finger = Screen({16.0f, 4.5f});
    Press(0, finger);
    for (int i = 0; i < 8; ++i) {
        finger.x += 2.0f;
        Move(0, finger);
    }
    // The same number of steps at 2 pixels each must stay under the fling threshold, or the
    // release would take the other branch.
    ASSERT_LT(std::fabs(scene.cameraMoveV), CameraMotion::FLING_MIN_V);
    Release(0, finger);
    EXPECT_EQ(scene.cameraMoveType, CameraMoveType::Follow);
    const float target = scene.targetCameraX;
    // Eight moves of 2 pixels are 16 pixels to the right, so the target lies 16 times the world
    // size of a pixel to the left of the starting x of 16.
    EXPECT_NEAR(target, 16.0f - 16.0f * CameraManager::Instance().pixelWSize, 1e-3f);
    ASSERT_TRUE(FramesUntil([&] { return scene.cameraMoveType == CameraMoveType::Static; }, 60));
    // Following ends exactly on the target stored at release, with no overshoot.
    EXPECT_FLOAT_EQ(CameraX(), target);
}

TEST_F(TouchRoutingTest, AnItemHeldAtAScreenSideScrollsTheCameraTheRightSideOnlyWhileTheBoxIsShut) {
    Scene& scene = TheScene();
    CountingItem* item = MakeItem({16.0f, 3.0f});
    const float y = Screen({16.0f, 3.0f}).y;
    const float width = ScreenWidth();
    Press(0, {Screen({16.0f, 3.0f}).x, y});
    ASSERT_EQ(item->downs, 1);
    // A draggable item keeps the camera unclaimed at the press. The same finger gets it only on
    // reaching a screen side, as checked below.
    EXPECT_EQ(scene.clrCameraTouchId, -1);

    Move(0, {0.1f * width, y});
    EXPECT_EQ(scene.cameraMoveType, CameraMoveType::Uniform);
    // The speed grows with the depth into the side area and is negative on the left. For instance,
    // with a width of 1000 and a `cameraMoveMinArea` of 200, a finger at 100 gives (100 - 200) /
    // 25 = -4, and at 50 it gives -6, which is why the next move must yield a smaller value.
    EXPECT_NEAR(scene.cameraMoveV, (0.1f * width - scene.cameraMoveMinArea) / 25.0f, 1e-3f);
    EXPECT_EQ(scene.clrCameraTouchId, 0);
    const float scrolling = CameraX();
    Move(0, {0.05f * width, y});
    EXPECT_LT(CameraX(), scrolling);
    EXPECT_LT(scene.cameraMoveV, (0.1f * width - scene.cameraMoveMinArea) / 25.0f);

    // Back in the middle the camera stops at once.
    Move(0, {0.5f * width, y});
    EXPECT_EQ(scene.cameraMoveType, CameraMoveType::Static);
    EXPECT_EQ(scene.clrCameraTouchId, -1);
    const float stopped = CameraX();
    // One pixel of movement gives the routing a real move to handle, and the camera still has to
    // stay put.
    Move(0, {0.5f * width + 1.0f, y});
    EXPECT_FLOAT_EQ(CameraX(), stopped);

    Move(0, {0.95f * width, y});
    EXPECT_EQ(scene.cameraMoveType, CameraMoveType::Uniform);
    // Mirrored for the right: the distance is taken from the right edge, here 0.05 of the width,
    // and the sign is turned round, so the speed is positive.
    EXPECT_NEAR(scene.cameraMoveV, (scene.cameraMoveMinArea - 0.05f * width) / 25.0f, 1e-3f);

    // With the box open the right side does not scroll.
    host::Object* button = scene.storageBox->btn.get();
    ASSERT_TRUE(button);
    Press(1, Screen(button->position().xy()));
    ASSERT_TRUE(scene.isSBOpen);
    // The position is read again because the button has begun to slide with the box. Finger 0
    // holds the item all the while.
    Release(1, Screen(button->position().xy()));
    Move(0, {0.96f * width, y});
    EXPECT_EQ(scene.cameraMoveType, CameraMoveType::Static);
    EXPECT_EQ(scene.clrCameraTouchId, -1);
    // The open box blocks the right side only, so the same held item can still scroll to the left.
    Move(0, {0.05f * width, y});
    EXPECT_EQ(scene.cameraMoveType, CameraMoveType::Uniform);

    // Letting go of the item ends its edge scroll.
    Release(0, {0.05f * width, y});
    EXPECT_EQ(scene.cameraMoveType, CameraMoveType::Static);
    EXPECT_EQ(item->ups, 1);
}

TEST_F(TouchRoutingTest, TheBoxButtonSlidesItAndTheFirstFingerInItsAreaOwnsTheScroll) {
    Scene& scene = TheScene();
    StorageBox& box = *scene.storageBox;
    host::Object* button = box.btn.get();
    ASSERT_TRUE(button);
    // Shut, the box's origin lies on the right edge of the view: camera x plus half the view's
    // width.
    EXPECT_NEAR(box.storageBox->position().x, CameraX() + box.screenHalfWidth, 1e-3f);

    Press(9, Screen(button->position().xy()));
    EXPECT_TRUE(scene.isSBOpen);
    EXPECT_TRUE(Record(9).isClickSBBtn);
    EXPECT_EQ(button->name(), "Close");
    EXPECT_TRUE(box.floor->activeSelf());
    // While the box slides, the floor is visible but its collider is off. It comes on once the
    // slide is over, as checked after the 40 frames.
    EXPECT_FALSE(box.floorColl->enabled());
    Release(9, Screen(button->position().xy()));
    Frames(40);
    EXPECT_EQ(box.difValX, 2.0f);
    EXPECT_TRUE(box.floorColl->enabled());
    // Fully open means moved 2 units left from the shut position, relative to the camera.
    EXPECT_NEAR(box.storageBox->position().x, CameraX() + box.screenHalfWidth - 2.0f, 1e-3f);

    host::Vec2 spot;
    ASSERT_TRUE(EmptyFloorSpot(spot));
    Press(2, Screen(spot));
    EXPECT_TRUE(Record(2).inSBArea);
    EXPECT_EQ(scene.clrStorageBoxTouchId, 2);
    EXPECT_EQ(scene.clrCameraTouchId, -1);
    Press(3, Screen(spot));
    EXPECT_TRUE(Record(3).inSBArea);
    // Both fingers are in the box's area, but the scroll stays with the one that came first.
    // Lifting finger 3 must not free it either: the moves of finger 2 below still have to drive
    // the column.
    EXPECT_EQ(scene.clrStorageBoxTouchId, 2);
    Release(3, Screen(spot));

    // The column follows the finger, up to its drag range, and springs back into its resting range.
    const float pixel = CameraManager::Instance().pixelWSize;
    const float before = box.GetBoxY();
    host::Vec2 finger = Screen(spot);
    finger.y += 40.0f;
    Move(2, finger);
    // The target is compared here, not the box, which takes some frames to catch up. The finger's
    // 40 pixels are turned into world units and passed through the box's own limit function.
    EXPECT_NEAR(scene.targetSBY, box.CalBoxMoveY(before + 40.0f * pixel), 1e-4f);
    Frames(10);
    EXPECT_NEAR(box.GetBoxY(), scene.targetSBY, 1e-4f);
    // Six moves of 300 pixels, 1800 in all, push far past the range, so the target must stop
    // exactly at the drag limit.
    for (int i = 0; i < 6; ++i) {
        finger.y += 300.0f;
        Move(2, finger);
    }
    EXPECT_FLOAT_EQ(scene.targetSBY, box.boxMoveMaxY);
    Release(2, finger);
    EXPECT_EQ(scene.clrStorageBoxTouchId, -1);
    EXPECT_EQ(scene.sbMoveType, Scene::StorageBoxMoveType::Elastic);
    // The release changes the target from the drag limit to the resting limit, and the elastic
    // move then carries the column there.
    EXPECT_FLOAT_EQ(scene.targetSBY, box.boxStaticMaxY);
    ASSERT_TRUE(FramesUntil([&] { return scene.sbMoveType == Scene::StorageBoxMoveType::Static; }, 200));
    EXPECT_FLOAT_EQ(box.GetBoxY(), box.boxStaticMaxY);

    // Shutting takes the floor's collider away at once and the floor when fully shut.
    Press(9, Screen(button->position().xy()));
    EXPECT_FALSE(scene.isSBOpen);
    EXPECT_EQ(button->name(), "Open");
    EXPECT_FALSE(box.floorColl->enabled());
    // The floor stays visible during the slide and is switched off only when `difValX` is back at
    // 0.
    EXPECT_TRUE(box.floor->activeSelf());
    Release(9, Screen(button->position().xy()));
    Frames(40);
    EXPECT_EQ(box.difValX, 0.0f);
    EXPECT_FALSE(box.floor->activeSelf());
}

TEST_F(TouchRoutingTest, ACharacterTakenFromTheBoxJoinsThePlaceAtItsFirstMove) {
    Scene& scene = TheScene();
    StorageBox& box = *scene.storageBox;
    OpenBox();
    BaseItem* character = nullptr;
    host::Vec2 spot;
    // Takes the first held item that can be hit at some point, since others may be covered. Empty
    // entries are skipped.
    for (const auto& held : box.items) {
        if (held && SpotOn(held.get(), spot)) {
            character = held.get();
            break;
        }
    }
    ASSERT_TRUE(character);
    // Count and height are noted before the press, because taking the character out changes both.
    const std::size_t held = box.items.size();
    const float height = box.boxHeight;
    Press(0, Screen(spot));
    ASSERT_EQ(Record(0).selectItem.get(), character);
    EXPECT_TRUE(Record(0).inSBArea);
    // The press alone decides nothing yet: the finger has both the character and the box's scroll
    // until it moves.
    EXPECT_EQ(scene.clrStorageBoxTouchId, 0);
    EXPECT_EQ(scene.clrCameraTouchId, -1);

    // Three units is more than the 2 the box slides out, so this one move takes the finger out of
    // its area.
    Move(0, Screen({spot.x - 3.0f, spot.y}));
    EXPECT_FALSE(Record(0).inSBArea);
    EXPECT_EQ(character->archiveData->layer, GameConst::LAYER_SCENE);
    EXPECT_FALSE(box.Contains(character));
    EXPECT_EQ(box.items.size(), held - 1);
    const auto* asCharacter = dynamic_cast<const CharacterItem*>(character);
    ASSERT_TRUE(asCharacter);
    // The column shrinks by the character's height plus the gap kept for each character. With a
    // height of 10, a character of 2 and a gap of 0.5, it would become 7.5.
    EXPECT_NEAR(box.boxHeight, height - asCharacter->characterHeight - StorageBox::CHARACTER_GAP, 1e-4f);
    // Leaving the box gives up its scroll, although the finger is still down.
    EXPECT_EQ(scene.clrStorageBoxTouchId, -1);
    Release(0, Screen({spot.x - 3.0f, spot.y}));
    EXPECT_EQ(Record(0).selectItem.get(), nullptr);
}

TEST_F(TouchRoutingTest, ATapOnANonDraggableItemEndsOnItOnlyWhenReleasedOverIt) {
    CountingItem* tapped = MakeItem({14.0f, 3.0f}, [](ItemData& row) {
        row.canDrag = false;
        row.canTouch = true;
    });
    CountingItem* dragged = MakeItem({18.0f, 3.0f});
    Press(0, Screen({14.0f, 3.0f}));
    // 0.2 to the side and 0.1 up is still inside the model, which reaches 0.5 from its centre.
    Release(0, Screen({14.2f, 3.1f}));
    EXPECT_EQ(tapped->sameItemUps, 1);
    Press(0, Screen({14.0f, 3.0f}));
    Move(0, Screen({16.0f, 4.5f}));
    Release(0, Screen({16.0f, 4.5f}));
    // The second release is away from the item, so this count stays at 1 while the plain `ups`
    // goes to 2: the item that took the press gets its release wherever the finger is.
    EXPECT_EQ(tapped->sameItemUps, 1);
    EXPECT_EQ(tapped->ups, 2);

    Press(0, Screen({18.0f, 3.0f}));
    Release(0, Screen({18.0f, 3.0f}));
    EXPECT_EQ(dragged->ups, 1);
    // A draggable item gets no such tap, even when released exactly where it was pressed.
    EXPECT_EQ(dragged->sameItemUps, 0);
}

TEST_F(TouchRoutingTest, WhatAPressTakesAmongTheItemsUnderTheFinger) {
    // Each case: the items at one spot, front-most first; which of them the press takes (-1: none).
    struct Spec {
        bool touchable;
        bool inBox;
        bool character;
    };
    struct Case {
        const char* name;
        std::vector<Spec> items;
        int pressed;
    } cases[] = {
        {"an untouchable item alone is the fallback", {{false, false, false}}, 0},
        {"a touchable item behind an untouchable one wins", {{false, false, false}, {true, false, false}}, 1},
        {"a touchable item in the box is passed over", {{true, true, false}, {true, false, false}}, 1},
        {"an item in the box is never pressed", {{true, true, false}}, -1},
        {"nor as the fallback", {{false, true, false}}, -1},
        {"a character in the box is pressed", {{true, true, true}}, 0},
    };
    // High on the wall, clear of the salon's own items (the hair dryer's cord hangs near x 12).
    constexpr float kFreeWallY = 8.0f;
    // The six cases stand at x 12 to 22, 2 units apart, so the items left by one case are out of
    // reach of the next.
    float x = 10.0f;
    for (const Case& c : cases) {
        x += 2.0f;
        std::vector<CountingItem*> made;
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            const Spec spec = c.items[i];
            CountingItem* item = MakeItem(
                {x, kFreeWallY},
                [&](ItemData& row) {
                    // Not draggable, so that only touchability, layer and script type tell the
                    // items apart. The object stays a `CountingItem` even as a character, since
                    // the row's script type marks it as one.
                    row.canDrag = false;
                    row.canTouch = spec.touchable;
                    if (spec.character) row.scriptType = ItemScriptTypeConst::CHARACTER;
                },
                spec.inBox ? GameConst::LAYER_STORAGE_BOX : GameConst::LAYER_SCENE);
            // Later ones stand behind.
            item->object().setLocalZ(-3.0f + 0.1f * static_cast<float>(i));
            made.push_back(item);
        }
        Press(0, Screen({x, kFreeWallY}));
        Release(0, Screen({x, kFreeWallY}));
        for (std::size_t i = 0; i < made.size(); ++i) {
            // A `pressed` of -1 equals no index, so every item of such a case must have counted
            // nothing.
            const int expected = static_cast<int>(i) == c.pressed ? 1 : 0;
            EXPECT_EQ(made[i]->downs, expected) << c.name << ", item " << i;
            EXPECT_EQ(made[i]->ups, expected) << c.name << ", item " << i;
        }
    }
}

TEST_F(TouchRoutingTest, WithTwelveFingersDownTheFirstElevenAreRoutedAndEveryReleaseArrives) {
    Scene& scene = TheScene();
    CountingItem* held = MakeItem({14.0f, 3.0f});
    CountingItem* late = MakeItem({18.0f, 3.0f});
    Press(0, Screen({14.0f, 3.0f}));
    ASSERT_TRUE(held->isDrag);
    // Ten more fingers on empty ground, in one frame; the first of them drags the camera.
    for (int finger = 1; finger <= 10; ++finger) {
        host::input().press(finger, Screen({10.0f + static_cast<float>(finger), 4.5f}));
    }
    Frame();
    ASSERT_EQ(host::input().touchCount(), 11);
    // Finger 0 holds a draggable item and so left the camera free for finger 1.
    EXPECT_EQ(scene.clrCameraTouchId, 1);

    // The twelfth finger is not routed: its item is not pressed, and nothing of its touch counts later.
    Press(11, Screen({18.0f, 3.0f}));
    ASSERT_EQ(host::input().touchCount(), 12);
    EXPECT_EQ(late->downs, 0);

    // Held fingers are still routed with twelve down.
    const int moves = held->moves;
    Move(0, Screen({14.5f, 3.0f}));
    EXPECT_GT(held->moves, moves);
    // The item's drag point follows the finger in world units, from 14 to 14.5.
    EXPECT_NEAR(held->dragPosition.x, 14.5f, 1e-3f);

    // Lifted in a frame with twelve down: the item is let go and the camera freed.
    host::input().release(0, Screen({14.5f, 3.0f}));
    host::input().release(1, Screen({11.0f, 4.5f}));
    // Both releases are queued before this single frame, so they are handled while the list still
    // holds twelve touches.
    Frame();
    EXPECT_EQ(held->ups, 1);
    EXPECT_FALSE(held->isDrag);
    EXPECT_EQ(Record(0).selectItem.get(), nullptr);
    EXPECT_EQ(scene.clrCameraTouchId, -1);

    // Ten fingers are left, so the twelfth now fits within the limit. It must still reach no item,
    // because its press was never routed.
    Move(11, Screen({19.0f, 3.0f}));
    Release(11, Screen({19.0f, 3.0f}));
    EXPECT_EQ(late->downs + late->moves + late->ups, 0);
    // The release point does not matter, as none of these fingers holds an item.
    for (int finger = 2; finger <= 10; ++finger) host::input().release(finger, {0.0f, 0.0f});
    // Ended touches are listed for one frame.
    Frames(2);
    EXPECT_EQ(host::input().touchCount(), 0);
}

TEST_F(TouchRoutingTest, ReleasingAllFingersLetsGoOfItemsAlsoWhenTheHostForgotTheFingers) {
    Scene& scene = TheScene();
    CountingItem* first = MakeItem({14.0f, 3.0f});
    CountingItem* second = MakeItem({18.0f, 3.0f});
    Press(0, Screen({14.0f, 3.0f}));
    Press(1, Screen({18.0f, 3.0f}));
    Press(2, Screen({16.0f, 4.5f}));
    ASSERT_EQ(scene.clrCameraTouchId, 2);
    // Called between frames: items and camera must be let go by the call itself, so the checks
    // follow without a frame.
    scene.ReleaseAllTouch();
    EXPECT_EQ(first->ups, 1);
    EXPECT_EQ(second->ups, 1);
    EXPECT_EQ(scene.clrCameraTouchId, -1);
    // The fingers are still down for the host, and clearing it lets the next round press the same
    // numbers again.
    host::input().clear();
    Frame();

    Press(0, Screen({14.0f, 3.0f}));
    Press(2, Screen({16.0f, 4.5f}));
    // Focus loss: the window's input forgets every finger before the scene lets go.
    host::input().clear();
    // The scene runs one frame without any touch listed before it is told to let go. The held item
    // must still end up with exactly one more release, so letting go has to work from the scene's
    // own touch records.
    Frame();
    scene.ReleaseAllTouch();
    EXPECT_EQ(first->ups, 2);
    EXPECT_FALSE(first->isDrag);
    EXPECT_EQ(scene.clrCameraTouchId, -1);
    for (const TouchEventData& data : scene.touchEvtDatas) EXPECT_FALSE(data.selectItem);
}

}  // namespace
}  // namespace scenetest
