// Touch routing: every finger, on its own, goes to exactly one owner: the UI (then the scene ignores it),
// the storage box's button or scroll, an item under the finger, or the camera drag. The motions the
// routing starts run after the frame (SceneMotion.cpp).
#include <cmath>
#include <span>

#include "core/audio/AudioManager.hpp"
#include "core/base/ClientConfig.hpp"
#include "core/camera/CameraManager.hpp"
#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/ui/UIManager.hpp"
#include "host/core/world.hpp"
#include "host/physics/physics_world.hpp"
#include "items/framework/BaseItem.hpp"
#include "scene/CameraMotion.hpp"
#include "scene/Scene.hpp"

namespace {

// More fingers than this are not routed in a frame (their releases still are).
constexpr std::size_t kRoutedTouches = 11;

// The id is used as an index into touchEvtDatas, so it must be checked before the cast: -1 would
// become a huge index.
bool IsRecordedFinger(int fingerId) {
    return fingerId >= 0 && fingerId < Scene::TOUCH_RECORDS;
}

// A cancelled touch counts as a release, so its item and holds are let go as well.
bool HasEnded(const host::Touch& t) {
    return t.phase == host::TouchPhase::Ended || t.phase == host::TouchPhase::Cancelled;
}

host::PhysicsWorld* Physics() {
    return host::PhysicsWorld::of(host::world());
}

// The item component sits on the parent of the object that was hit. Null when there is no parent
// or the parent is not an item.
BaseItem* ItemOf(const host::PhysicsHit& hit) {
    host::Object* parent = hit.parent.get();
    return parent ? parent->getComponent<BaseItem>() : nullptr;
}

// Goes by the layer in the archive record, which AttachItemToLayer changes when an item enters or
// leaves the box.
bool InBox(const BaseItem* item) {
    return item->archiveData && item->archiveData->layer == GameConst::LAYER_STORAGE_BOX;
}

bool IsCharacter(const BaseItem* item) {
    return item->ScriptType() == ItemScriptTypeConst::CHARACTER;
}

bool CanDrag(const BaseItem* item) {
    const ItemData* row = item->itemData();
    return row && row->canDrag;
}

// Callers pass the finger's previous world position as the fallback, so without a camera the
// position stays put instead of jumping to the origin.
host::Vec2 ScreenToWorld(const CameraManager* cameras, host::Vec2 screen, host::Vec2 fallback) {
    const host::Camera* camera = cameras ? cameras->camera.get() : nullptr;
    return camera ? camera->screenToWorldPoint({screen.x, screen.y, 0.0f}).xy() : fallback;
}

host::Vec2 WorldToScreen(const CameraManager* cameras, host::Vec2 world) {
    const host::Camera* camera = cameras ? cameras->camera.get() : nullptr;
    return camera ? camera->worldToScreenPoint({world.x, world.y, 0.0f}).xy() : host::Vec2{};
}

// An empty name for a missing object simply fails the comparisons with Open, Close and Floor.
const char* HitName(const host::PhysicsHit& hit) {
    host::Object* object = hit.object.get();
    return object ? object->name().c_str() : "";
}

}  // namespace

// Finger ids start at 0, so -1 marks the camera and the box scroll as held by nobody.
void Scene::InitTouchData() {
    clrCameraTouchId = -1;
    clrStorageBoxTouchId = -1;
    cameraMoveType = CameraMoveType::Static;
    sbCameraMoveType = StorageBoxCameraMoveType::Static;
    isSBOpen = false;
}

void Scene::Update() {
    if (!isGameStart) return;
    if (canTouch) {
        const std::span<const host::Touch> touches = host::input().touches();
        // In the editor only finger 0 is routed, through SimulateTouch: a press becomes 0, a
        // release or cancel 2, and moving or resting 1.
        if (ClientConfig::PLATFORM == PlatformType::Editor) {
            // The host's mouse is its finger 0.
            for (const host::Touch& t : touches) {
                if (t.fingerId != 0) continue;
                const int type = t.phase == host::TouchPhase::Began ? 0 : (HasEnded(t) ? 2 : 1);
                SimulateTouch(type, t.position);
            }
        } else {
            // The first eleven fingers are routed; a finger beyond them still has its release delivered, so
            // no item, camera drag or box scroll stays with a finger that is gone.
            for (std::size_t i = 0; i < touches.size(); ++i) {
                touch = touches[i];
                if (i >= kRoutedTouches) {
                    // TouchUp does nothing harmful for a finger that holds nothing, so each late
                    // release can be passed on.
                    if (HasEnded(touch)) {
                        TouchUp(touch);
                    } else if (touch.phase == host::TouchPhase::Began && IsRecordedFinger(touch.fingerId)) {
                        // A press that was not routed: the rest of this touch is ignored, as over the UI.
                        touchEvtDatas[static_cast<std::size_t>(touch.fingerId)].Init(true);
                    }
                    continue;
                }
                switch (touch.phase) {
                    case host::TouchPhase::Began:
                        TouchDown(touch);
                        break;
                    case host::TouchPhase::Moved:
                    // A resting finger is routed as a move too, since an item held at the screen's
                    // edge must keep the camera scrolling.
                    case host::TouchPhase::Stationary:
                        TouchMove(touch);
                        break;
                    case host::TouchPhase::Ended:
                    case host::TouchPhase::Cancelled:
                        TouchUp(touch);
                        break;
                }
            }
        }
    }
    // Outside the touch check, so sounds still follow the camera while touch is switched off.
    if (audioManager) audioManager->UpdateAudioPlayers(cameraManager->GetPosition().x);
}

// Accepts 0 for press, 1 for move and 2 for release; any other value is ignored before it can
// index kPhases.
void Scene::SimulateTouch(int type, host::Vec2 pos) {
    static constexpr host::TouchPhase kPhases[] = {host::TouchPhase::Began, host::TouchPhase::Moved,
                                                   host::TouchPhase::Ended};
    if (type < 0 || type > 2) return;
    touch = NewTouch(kPhases[type], pos);
    if (type == 0) {
        TouchDown(touch);
    } else if (type == 1) {
        TouchMove(touch);
    } else {
        TouchUp(touch);
    }
}

// Makes a touch of finger 0; ReleaseAllTouch puts the real finger id in afterwards.
host::Touch Scene::NewTouch(host::TouchPhase phase, host::Vec2 pos) {
    host::Touch made;
    made.fingerId = 0;
    made.phase = phase;
    made.position = pos;
    return made;
}

// ---- press

void Scene::TouchDown(const host::Touch& t) {
    if (!IsRecordedFinger(t.fingerId)) return;
    // An owner whose finger is no longer down is freed by the next press of any finger.
    if (clrCameraTouchId >= 0 || clrStorageBoxTouchId >= 0) {
        isClrCameraTouchExist = false;
        isClrStorageBoxTouchExist = false;
        for (const host::Touch& other : host::input().touches()) {
            // The pressing finger does not vouch for its own old hold. If finger 2 held the camera
            // and presses again, the old hold is stale: it is freed here and may be claimed anew
            // below.
            if (other.fingerId == t.fingerId) continue;
            isClrCameraTouchExist = isClrCameraTouchExist || other.fingerId == clrCameraTouchId;
            isClrStorageBoxTouchExist = isClrStorageBoxTouchExist || other.fingerId == clrStorageBoxTouchId;
        }
        if (!isClrCameraTouchExist) clrCameraTouchId = -1;
        if (!isClrStorageBoxTouchExist) clrStorageBoxTouchId = -1;
    }
    TouchEventData& data = touchEvtDatas[static_cast<std::size_t>(t.fingerId)];
    // Starts the finger's record afresh and notes whether the press was on the UI; moves and
    // releases obey that flag until the next press.
    data.Init(uiManager && uiManager->IsPointerOverUI({t.position.x, t.position.y, 0.0f}));
    data.curPos = ScreenToWorld(cameraManager, t.position, data.curPos);
    // Camera drag and box scroll measure their first movement from here.
    data.lastTouchPos = t.position;
    if (data.isClickUI) return;
    if (!TouchDownStorageBoxCheck(t, data)) TouchDownItemCheck(t, data);
}

// True means the button took the press and no item is looked for. A press elsewhere in the box
// only sets inSBArea and returns false, so a character in the box can still be picked.
bool Scene::TouchDownStorageBoxCheck(const host::Touch& t, TouchEventData& data) {
    host::PhysicsWorld* physics = Physics();
    if (!physics || !storageBox) return false;
    if (physics->pointQuery(data.curPos, LayerConst::STORAGE_BOX_BTN, hit)) {
        const std::string_view name = HitName(hit);
        // A hit with any other name falls through to the area test.
        if (name == "Close" || name == "Open") {
            const bool open = name == "Open";
            data.isClickSBBtn = true;
            sbCameraMoveType =
                open ? StorageBoxCameraMoveType::MoveLeft : StorageBoxCameraMoveType::MoveRight;
            // Opening shows the floor at once; shutting takes its collider away at once.
            if (open) {
                storageBox->SetFloorVisible(true);
            } else {
                storageBox->SetFloorColliderEnabled(false);
            }
            storageBox->IsOpen(open);
            isSBOpen = open;
            if (audioManager) audioManager->PlaySound("sound_btn_1", 0);
            return true;
        }
    }
    if (physics->pointQuery(data.curPos, LayerConst::STORAGE_BOX, hit)) data.inSBArea = true;
    return false;
}

// Picks at most one item for the finger, then decides whether the finger may also scroll the box
// or drag the camera. Pressing a character in the box can do both: hold the character and scroll
// the column.
void Scene::TouchDownItemCheck(const host::Touch& t, TouchEventData& data) {
    BaseItem* chosen = nullptr;
    // The first untouchable item under the finger, pressed when no touchable one is.
    BaseItem* fallback = nullptr;
    if (host::PhysicsWorld* physics = Physics()) {
        physics->pointQueryAll(data.curPos, LayerConst::ITEM, hits);
        for (const host::PhysicsHit& each : hits) {
            if (!each.collider) continue;
            BaseItem* item = ItemOf(each);
            if (!item) continue;
            if (!item->CanTouch()) {
                if (!fallback) fallback = item;
                continue;
            }
            // Other box items are passed over and the search goes on to the next hit.
            if (!InBox(item) || IsCharacter(item)) {
                chosen = item;
                break;
            }
        }
    }
    if (!chosen) chosen = fallback;
    // Only characters are taken from the box; a touch in the box's area never takes an item behind it.
    if (chosen && InBox(chosen) && !IsCharacter(chosen)) chosen = nullptr;
    if (chosen && data.inSBArea && !InBox(chosen)) chosen = nullptr;
    if (chosen) {
        // Recorded before the call, so the record the item receives already names it.
        data.selectItem = chosen;
        chosen->TouchDown(data);
    }
    if (data.inSBArea) {
        // The first finger keeps the scroll; a second one in the area may hold an item but does
        // not move the column.
        if (clrStorageBoxTouchId < 0 || clrStorageBoxTouchId == data.fingerId) {
            clrStorageBoxTouchId = data.fingerId;
            // Starting from the box's present height keeps the column from jumping on the first
            // move.
            if (storageBox) targetSBY = storageBox->GetBoxY();
        }
    } else {
        CheckTouchClrCamera(data);
    }
}

// A press on empty ground may drag the camera. A press on an item may do so only if its row
// neither makes it draggable nor locks the camera; an item without a row does not stand in the
// way.
bool Scene::CheckTouchCanClrCamera(const TouchEventData& data) const {
    if (data.inSBArea || data.isClickSBBtn) return false;
    const BaseItem* item = data.selectItem.get();
    if (!item) return true;
    const ItemData* row = item->itemData();
    return !row || (!row->canDrag && !row->lockCamera);
}

void Scene::CheckTouchClrCamera(TouchEventData& data) {
    if (!CheckTouchCanClrCamera(data)) {
        data.canClrCameraMove = false;
        return;
    }
    // Another finger already has the camera, so this one gets no drag.
    if (clrCameraTouchId >= 0 && clrCameraTouchId != data.fingerId) return;
    data.canClrCameraMove = true;
    clrCameraTouchId = data.fingerId;
    // Replaces a running glide with a Follow to where the camera already is, so a press stops the
    // glide.
    cameraMoveType = CameraMoveType::Follow;
    targetCameraX = cameraManager->GetPosition().x;
}

// ---- move

void Scene::TouchMove(const host::Touch& t) {
    if (!IsRecordedFinger(t.fingerId)) return;
    TouchEventData& data = touchEvtDatas[static_cast<std::size_t>(t.fingerId)];
    // Updated before the UI check, so the record has the finger's place even when the scene
    // ignores it.
    data.curPos = ScreenToWorld(cameraManager, t.position, data.curPos);
    if (data.isClickUI) return;
    // The scroll runs before the item check, because that check may take the item out of the box
    // and end the scroll.
    TouchMoveStorageBoxCheck(t, data);
    TouchMoveItemCheck(t, data);
    if (data.canClrCameraMove) {
        // The world follows the finger.
        targetCameraX = cameraManager->CalculateX(targetCameraX - (t.position.x - data.lastTouchPos.x) *
                                                                      cameraManager->pixelWSize);
        cameraMoveType = CameraMoveType::Follow;
        data.lastTouchPos = t.position;
    }
}

void Scene::TouchMoveStorageBoxCheck(const host::Touch& t, TouchEventData& data) {
    if (clrStorageBoxTouchId != data.fingerId || !storageBox) return;
    // Added rather than subtracted, so the column goes with the finger: at a pixelWSize of 0.01,
    // 30 pixels up raise the target by 0.3 before CalBoxMoveY adjusts it.
    targetSBY =
        storageBox->CalBoxMoveY(targetSBY + (t.position.y - data.lastTouchPos.y) * cameraManager->pixelWSize);
    sbMoveType = StorageBoxMoveType::Follow;
    data.lastTouchPos = t.position;
}

// While the finger is still marked as in the box, only leaving the box is tested and the item gets
// no move. Once out, the item is moved from the next call on, and a draggable one can scroll the
// camera at the screen's edges.
void Scene::TouchMoveItemCheck(const host::Touch& t, TouchEventData& data) {
    BaseItem* item = data.selectItem.get();
    if (!item) return;
    if (data.inSBArea) {
        host::PhysicsWorld* physics = Physics();
        const bool overArea = physics && physics->pointQuery(data.curPos, LayerConst::STORAGE_BOX, hit);
        // Out of the box's area, or over its floor: the item joins the place.
        if (!overArea || std::string_view(HitName(hit)) == "Floor") {
            data.inSBArea = false;
            AttachItemToLayer(item, GameConst::LAYER_SCENE);
            if (storageBox) storageBox->RemoveItem(item, true);
            // Ends this finger's scroll, so the column settles while the item is carried on.
            ReleaseClrStorageBoxTouch(data.fingerId);
        }
        return;
    }
    item->TouchMove(data);
    // Read again, since the item's own handler may have removed it or let it go.
    item = data.selectItem.get();
    if (!item || !CanDrag(item)) return;
    // A camera held by another finger is left alone, both for starting and for stopping an edge
    // scroll.
    if (clrCameraTouchId >= 0 && clrCameraTouchId != data.fingerId) return;
    float speed = 0.0f;
    if (CameraMotion::EdgeScroll(t.position.x, cameraMoveMinArea, cameraMoveMaxArea,
                                 static_cast<float>(host::device::screenWidth()), isSBOpen, speed)) {
        cameraMoveV = speed;
        // Claims the camera without setting canClrCameraMove; on release that tells an edge scroll
        // from a drag.
        clrCameraTouchId = data.fingerId;
        cameraMoveType = CameraMoveType::Uniform;
    } else {
        // Reached only when the camera is free or held by this finger, so it does not stop another
        // finger's drag.
        cameraMoveType = CameraMoveType::Static;
        clrCameraTouchId = -1;
    }
}

// ---- release

void Scene::TouchUp(const host::Touch& t) {
    if (!IsRecordedFinger(t.fingerId)) return;
    TouchEventData& data = touchEvtDatas[static_cast<std::size_t>(t.fingerId)];
    data.curPos = ScreenToWorld(cameraManager, t.position, data.curPos);
    // Its flags stay until the finger's next press.
    if (data.isClickUI) return;
    // Done before the item's release, so the column is already settling when the item's handlers
    // run.
    ReleaseClrStorageBoxTouch(t.fingerId);
    TouchUpItemCheck(t, data);
}

// Does nothing unless this finger holds the scroll, so it can be called for any finger. The target
// is moved to a resting height and the column eases there.
void Scene::ReleaseClrStorageBoxTouch(int fingerId) {
    if (clrStorageBoxTouchId != fingerId) return;
    clrStorageBoxTouchId = -1;
    if (storageBox) targetSBY = storageBox->CalBoxStaticY(targetSBY);
    sbMoveType = StorageBoxMoveType::Elastic;
}

void Scene::TouchUpItemCheck(const host::Touch& t, TouchEventData& data) {
    // A finger without the camera skips this part and leaves the camera's motion as it is.
    if (clrCameraTouchId == data.fingerId) {
        clrCameraTouchId = -1;
        if (!data.canClrCameraMove) {
            // The end of an item's edge scroll.
            cameraMoveType = CameraMoveType::Static;
        } else if (std::fabs(cameraMoveV) > CameraMotion::FLING_MIN_V) {
            // The glide starts from the speed that the last Follow step left in cameraMoveV.
            cameraMoveType = CameraMoveType::Interia;
        } else {
            // A slow release adds the movement since the last recorded position, then lets the
            // camera finish its way there.
            targetCameraX = cameraManager->CalculateX(targetCameraX - (t.position.x - data.lastTouchPos.x) *
                                                                          cameraManager->pixelWSize);
            cameraMoveType = CameraMoveType::Follow;
        }
    }
    BaseItem* item = data.selectItem.get();
    if (!item) return;
    // Draggable items get no tap call, only the plain release below.
    if (!CanDrag(item)) {
        host::PhysicsWorld* physics = Physics();
        // A tap that ended on the item it began on.
        if (physics && physics->pointQuery(data.curPos, LayerConst::ITEM, hit) && ItemOf(hit) == item) {
            item->TouchUpOnSameItem(data);
        }
    }
    // The record is read again after each handler, as the item may be gone by then.
    if ((item = data.selectItem.get())) item->TouchUp(data);
    // An item that ends outside the box must not keep a slot in the column.
    if ((item = data.selectItem.get()) && !InBox(item) && storageBox) storageBox->RemoveItem(item, true);
    data.selectItem.reset();
}

// Lets go of everything in two passes: first the fingers still listed, at their real positions,
// then records that still hold an item, the camera or the box. TouchUp clears those holds, so a
// finger handled in the first pass is skipped in the second.
void Scene::ReleaseAllTouch() {
    for (const host::Touch& current : host::input().touches()) {
        touch = current;
        TouchUp(touch);
    }
    // A finger the host no longer lists (its input was cleared on focus loss) still lets go of its item
    // and of the camera or box it held.
    for (TouchEventData& data : touchEvtDatas) {
        // A press on the UI took nothing in the scene, and TouchUp would ignore it anyway.
        if (data.isClickUI) continue;
        const bool owner = clrCameraTouchId == data.fingerId || clrStorageBoxTouchId == data.fingerId;
        if (!data.selectItem && !owner) continue;
        // TouchUp expects a screen position and converts it back, so the last world position is
        // turned into screen terms first.
        touch = NewTouch(host::TouchPhase::Cancelled, WorldToScreen(cameraManager, data.curPos));
        touch.fingerId = data.fingerId;
        TouchUp(touch);
    }
    // Done last, because the pass above still needs the records' items, positions and UI flags.
    for (TouchEventData& data : touchEvtDatas) data.Init(false);
}
