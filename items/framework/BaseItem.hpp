#pragma once
// The base of every item and character of a place: a component on the item's object, whose direct child
// "Model" carries the item's box collider and sprites. Item kinds derive from it and override its virtual
// operations; README.md in this folder lists which ones and the rules for overriding them.
//
// The virtual operations are declared in one fixed order (the order of the item's table of operations):
// item kinds append theirs after the last one and never reorder these.
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/AudioPlayer.hpp"
#include "core/config/Color32.hpp"
#include "core/depth/DepthType.hpp"
#include "core/model/ArchiveItem.hpp"
#include "core/pool/SpawnHandle.hpp"
#include "host/core/component.hpp"
#include "host/core/handle.hpp"
#include "host/core/math.hpp"
#include "host/core/object.hpp"
#include "host/physics/box_collider.hpp"
#include "host/physics/contact.hpp"
#include "host/physics/physics_hit.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/framework/ColliderData.hpp"
#include "items/framework/DepthSystem.hpp"
#include "items/framework/PlacePointData.hpp"

class JsonValue;
class IItemScene;
class TouchEventData;

class BaseItem : public host::Component, public host::ContactReceiver, public ArchiveItem {
  public:
    enum class AttachType : int {
        None = 0,
        Place = 1,
        PlacePoint = 2,
        LeftHandTake = 3,
        RightHandTake = 4,
        Sit = 5,
        LieLeft = 6,
        LieRight = 7,
        PutHead = 8,
        PutFace = 9,
        PutBody = 10,
        Wear = 11,
        StackUp = 12,
        Pack = 13,
        LieCenter = 14,
        PutLeftHand = 15,
        PutRightHand = 16,
        PutLeftLeg = 17,
        PutRightLeg = 18,
        LieLeftPlace = 19,
    };
    enum class MoveAnimType : int {
        Static = 0,
        MoveToLocalPoint = 1,
        MoveToTransform = 2,
        FreeFall = 3,
        Bounce = 4,
        Slide = 5
    };
    enum class ZoomAnimType : int { Static = 0, ZoomIn = 1, ZoomOut = 2 };
    enum class DragMoveAnimType : int { Static = 0, MoveUp = 1 };
    enum class RotateAnimType : int { Static = 0, Rotation = 1 };
    enum class MoveToTransType : int { None = 0, Hand = 1 };
    enum class ShaderType : int { Default = 0, Water = 1 };
    enum class ChildDoThingType : int { Eat = 0 };

    // Local y of an item hung on the place point of a hanger (item type 3).
    static constexpr float COAT_HANGER_Y = -0.68f;
    // Pick-up zoom and lift, in seconds.
    static constexpr float MAX_ZOOM_TIME = 0.14f;
    static constexpr float DRAG_MOVE_UP_ANIM_TIME = 0.2f;
    // Shared by every item: the number of the latest drag.
    static inline int globalDragIndex = 0;

    // --- what every frame reads of an item at rest, side by side so that such an item costs the fewest
    // cache lines (archiveData and the itemData accessor come from ArchiveItem)
    // A finger is dragging the item.
    bool isDrag = false;
    // The finger is over the storage-box panel.
    bool isInSBArea = false;
    bool isDiving = false;
    MoveAnimType moveAnimType = MoveAnimType::Static;
    ZoomAnimType zoomAnimType = ZoomAnimType::Static;
    DragMoveAnimType dragMoveAnimType = DragMoveAnimType::Static;
    RotateAnimType rotateAnimType = RotateAnimType::Static;
    float floatRange = 0.0f;
    float curModelOffsetX = 0.0f;
    float targetModelOffsetX = 0.0f;
    float curModelOffsetY = 0.0f;
    float targetModelOffsetY = 0.0f;
    // The pooled wave sprite; reads as absent once it went back to the pool.
    SpawnHandle waterLine;

    // --- the other fields, in declaration order
    host::Handle<host::Transform> model;
    // The child node lists are archived.
    bool saveChildNodesData = true;
    // The item's node in the depth tree, owned by the item.
    std::unique_ptr<DepthSystem> depthSystem;
    host::Handle<BaseItem> parentItem;
    // Attached items in attachment order.
    std::vector<host::Handle<BaseItem>> childItems;
    AttachType attachType = AttachType::None;
    host::Handle<host::Transform> frontMask;
    host::Handle<host::Transform> backMask;
    // Being swallowed by a bin.
    bool isDestroy = false;
    // Every sprite renderer under "Model".
    std::vector<host::Handle<host::SpriteRenderer>> sprites;
    // The item's own voice, made on first use.
    std::shared_ptr<AudioPlayer> audioPlayer;
    float originalModelOffsetX = 0.0f;
    float originalModelOffsetY = 0.0f;
    float modelMoveTime = 0.0f;
    host::Vec2 tempPoint;
    host::Vec2 moveEndPoint;
    // The transform a receiving trigger zone returned.
    host::Handle<host::Transform> moveToTrans;
    MoveToTransType moveToTransType = MoveToTransType::None;
    bool needRebound = false;
    float startMoveX = 0.0f;
    float startMoveY = 0.0f;
    float moveTime = 0.0f;
    float accSpeed = 30.0f;
    float accSpeedX = 0.0f;
    float accSpeedY = 0.0f;
    float moveYInitV = 0.0f;
    float newX = 0.0f;
    float newY = 0.0f;
    int reboundNum = 0;
    bool isDown = false;
    bool isArriveX = false;
    bool isArriveY = false;
    bool isSlideLeft = false;
    bool isArrivePoint = false;
    // The slope being slid down.
    host::Handle<BaseItem> slideItem;
    // This drag's number, 1 to 100.
    int dragIndex = 0;
    // Offset from the finger to the item while dragged.
    host::Vec2 dragDifVal;
    float originalDifValX = 0.0f;
    float originalDifValY = 0.0f;
    // The finger's current world point.
    host::Vec2 dragPosition;
    // The pooled drag effect; reads as absent once it went back to the pool.
    SpawnHandle dragEfc;
    float dragEfcZ = 0.0f;
    // 0 at dragEfcZ, 1 in front of the item's front children, 2 behind its back children.
    int dragEfcSortType = 0;
    // The collider of "Model".
    host::Handle<host::BoxCollider> coll;
    // Contacts gathered while dragged: item models, trigger zones, platform areas.
    std::vector<ColliderData> itemColls;
    std::vector<ColliderData> itemCompColls;
    std::vector<ColliderData> platformColls;
    // Storage-box area colliders touched by a dragged character.
    std::vector<host::Handle<host::BoxCollider>> storageBoxColls;
    float zoomTime = 0.0f;
    float zoomSize = 0.0f;
    float dragMoveUpTime = 0.0f;
    float dragMoveUpTimePercent = 0.0f;
    host::Vec2 lastTouchPoint;
    float moveSpeedX = 0.0f;
    float curAngle = 0.0f;
    float targetAngle = 0.0f;
    // Rests upright whatever the angle rules say.
    bool forceStand = false;
    float angleDif = 0.0f;
    // Probe directions of the placement rays, in probe order.
    std::array<host::Vec2, 16> checkDirs{{{0, -2},
                                          {0, 2},
                                          {-1, -2},
                                          {1, -2},
                                          {-1, 2},
                                          {1, 2},
                                          {-2, -2},
                                          {2, -2},
                                          {-2, 2},
                                          {2, 2},
                                          {-2, -1},
                                          {2, -1},
                                          {-2, 1},
                                          {2, 1},
                                          {-2, 0},
                                          {2, 0}}};
    // The platform areas; empty when the item has none.
    std::vector<host::Handle<host::Transform>> platforms;
    bool inWater = false;
    float floatValue = 0.0f;
    float floatY = 0.0f;
    float waterHeight = 0.0f;
    bool isMuteInWater = false;
    bool isDivingFloat = false;
    // Real-time seconds since start-up of the last press and release.
    float touchDownTime = 0.0f;
    float lastTouchUpTime = 0.0f;
    // The character that held the item before a place change, and how.
    std::uint32_t putParentItemIndex = 0;
    int putParentItemAttachType = 0;
    int putParentItemDepthType = 0;

    BaseItem() : Component(host::Calls::AfterFrame) {}
    ~BaseItem() override;

    // Which per-frame steps a kind runs: every item has the after-frame step; a kind with a step of its own
    // during the frame (before the after-frame steps) passes FrameAndAfterFrame and overrides FrameStep.
    enum class Steps { AfterFrame, FrameAndAfterFrame };

    // --- virtual operations, in table order
    // Set-up after the factory adds the class; every override calls the base first.
    virtual void Init(std::shared_ptr<ItemArchiveData> data);
    // After every frame: drag follow, model offset, move, zoom, lift, rotation and water line.
    virtual void AfterFrameStep();
    // Follows the finger while dragged, then OnMove.
    virtual void LatedUpdateDrag();
    // A fall (with its rebounds) has ended.
    virtual void FreeFallComplete();
    virtual float GetSlideY(host::Vec2 originalPoint, float curX);
    virtual void SetVisible(bool val);
    virtual void FlipHorizontal(bool turnToFront);
    // World position; item kinds override it to move their parts along.
    virtual void SetPosition(float x, float y, float z);
    virtual bool CanSit();
    virtual bool CanDestroyItem(BaseItem* item);
    virtual bool CanTouch();
    virtual bool CanLie();
    virtual bool CanPlaceOnPoint(BaseItem* item);
    virtual bool CanPlaceOnPlatform(BaseItem* item);
    virtual bool CanPlaceInHead();
    virtual bool CanPutHead(BaseItem* item);
    virtual bool CanPlaceInFace();
    virtual bool CanPutFace();
    virtual bool CanPlaceInBody();
    virtual bool CanPutBody();
    virtual bool CanPlaceInHand();
    virtual bool CanHoldInHand();
    virtual bool CanPutHand();
    // The host's trigger-enter callback: gathers contacts while dragged.
    virtual void ContactEnter(const host::Contact& collision);
    virtual void OnItemTriggerEnter(const ColliderData& collData);
    virtual void OnOtherItemTriggerEnter(BaseItem* item);
    virtual void OnPlatformCheckAreaTriggerEnter(const ColliderData& collData);
    virtual void OnItemCompTriggerEnter(const ColliderData& collData);
    // The host's trigger-exit callback: drops contacts while dragged.
    virtual void ContactExit(const host::Contact& collision);
    virtual void OnItemTriggerExit(const ColliderData& collData);
    virtual void OnOtherItemTriggerExit(BaseItem* item);
    virtual void OnPlatformCheckAreaTriggerExit(const ColliderData& collData);
    virtual void OnItemCompTriggerExit(const ColliderData& collData);
    virtual void TouchDown(TouchEventData& touchEventData);
    virtual void PlayDragEffect(float z, int sortType);
    virtual void StopDragEffect();
    virtual void PlayClickSound();
    virtual void PlayQuicklyClickSound();
    virtual void PlayDragSound();
    virtual void StopDragSound();
    virtual void AddBubbleEfc(const std::string& efcName);
    virtual void RemoveBubbleEfc();
    virtual void AddWaterLine();
    // The item resets its own parts when picked up.
    virtual void ResetComponentState();
    // The item switches its own trigger zones while dragged.
    virtual void SetComponentTriggerEnabled(bool val);
    virtual void PlayDragRotateAnim(bool isBack);
    // After a place is built: re-attach to a saved holder, angle, saved local place.
    virtual void ResetState();
    // The resting z angle in degrees.
    virtual int CalculateAngle();
    virtual void TouchMove(TouchEventData& touchEventData);
    virtual void TriggerTouchUpEvent();
    virtual void TouchUp(TouchEventData& touchEventData);
    virtual void QuicklyTouch(TouchEventData& touchEventData);
    virtual void DoubleTouch(TouchEventData& touchEventData);
    virtual void TouchUpOnSameItem(TouchEventData& touchEventData);
    // Drop resolution.
    virtual void CheckColls();
    // This item may be put on that platform item.
    virtual bool CanPlaceOnItem(BaseItem* item);
    virtual bool CanAttatchItem();
    virtual bool CanEat();
    virtual void BeEaten(BaseItem* item);
    virtual bool CanEatThings();
    virtual void EatThings(BaseItem* eatItem);
    virtual bool ScriptCheckCollsStart();
    virtual bool ScriptCheckCollsEnd();
    virtual void SetAllCollidersEnabled(bool val);
    virtual void SetColliderEnabled(bool val);
    virtual void SetChildsColliderEnabled(bool val);
    virtual void SortCollList(std::vector<ColliderData>& list);
    // The item's place type fits this platform.
    virtual bool CanPlaceItem(BaseItem* item);
    virtual void PlayDestroyShakeAnim();
    // Every frame while dragged.
    virtual void OnMove();
    virtual void AddCreateItem(BaseItem* item);
    virtual void RemoveCreateItem(BaseItem* item);
    virtual bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition);
    virtual void SetChildItemLayer(BaseItem* item, int layer, int mapId);
    // On the attached child.
    virtual void OnAttachItemComplete(bool updatePosition);
    virtual void ReleaseAttachItem(BaseItem* item);
    // On the released child, which already has no parent here.
    virtual void OnReleaseAttachItem(BaseItem* oldParent);
    virtual host::Transform* GetDestroyPoint();
    virtual host::Transform* GetSitPoint();
    virtual std::shared_ptr<AudioPlayer> GetAudioPlayer(bool is3DAudio);
    virtual host::Transform* GetLiePoint();
    virtual void UpdateFrontDepth();
    virtual void UpdateBackDepth();
    virtual void SetLayer(int layer, int mapId);
    virtual Color32 GetBodyColor();
    virtual void StartBurn();
    virtual void Burn(float time);
    // A child reports an action (Eat, with the eaten item as a BaseItem*).
    virtual void OnChildDoThing(BaseItem* item, ChildDoThingType type, const std::any& parms);
    void PackData(JsonValue& obj) override;
    virtual std::string PackUIntList(const std::vector<std::uint32_t>& list);
    virtual std::string PackIntList(const std::vector<int>& list);
    virtual std::string PackStringList(const std::vector<std::string>& list);
    // Every frame, for a kind made with Steps::FrameAndAfterFrame; empty in the base.
    virtual void FrameStep() {}

    // --- life cycle and model
    void InitData(std::shared_ptr<ItemArchiveData> data);
    // Finds the platform areas under "Model".
    void InitPlatform();
    // Sets the transform parent, keeping the world position.
    void SetParent(host::Transform* parent);
    // item is a child or, recursively, a descendant.
    bool ContainsChild(const BaseItem* item) const;
    // Every descendant, each child followed by its own descendants.
    std::vector<BaseItem*> GetAllChilds() const;
    bool ChildsContainCharacter() const;
    float GetWeight() const;
    host::Transform* GetStackPoint();
    // The archive index; 0 without a record.
    std::uint32_t Index() const { return archiveData ? archiveData->index : 0; }
    // The row's script type; -1 without a row.
    int ScriptType() const;
    std::string ConfigId() const;
    // The place scene of the item's world (a stand-in without one).
    IItemScene& ItemScene() const;

    // --- visuals, colliders, layers, removal
    // Applies the facing rule: the picture faces dirX in the world whatever the parent's mirroring.
    void SetLocalScale(host::Vec3 val);
    void CheckParentScale(bool isFront, host::Vec3 val);
    // Re-applies the facing rule to the current scale (after a re-parenting).
    void ResetLocalScale();
    host::Vec3 GetLocalScale() const;
    // Local x and y scale as given, z kept, no facing rule.
    void SetLocalScale(float x, float y);
    void ResetChildScale();
    void SetAlpha(float alpha);
    void SetChildsVisible(bool val);
    void SetCollilderTriggerEnabled(bool val);
    void SetPlatformColliderEnable(bool val);
    void SetPlatformEnabled(bool val);
    host::Transform* GetPlacePoint();
    host::Transform* GetPlatformPoint();
    host::Transform* GetPlatform();
    // Leaves the parent item and the depth tree, then destroys the item's object (end of frame).
    void DestroySelf();
    void UpdateNodes() {}

    // --- attachment
    // Releases every child, the most recently attached first.
    void ReleaseAllAttachItems();

    // --- placement on platforms, water and ground
    // The resting angle on that parent: the first of the row's parent angle types that the parent accepts.
    float CalculatePlaceAngle(BaseItem* parentItem);
    // The drop on the first platform area contact that takes the item.
    bool CheckPlatforms(const std::vector<ColliderData>& platforms);
    // The drop into the first water item among the contacts.
    bool CheckWater(const std::vector<ColliderData>& platforms);
    // The place-type test alone with onlyCheckPlace; otherwise the fall onto a surface under platformTrans.
    bool PlaceOnPlatform(BaseItem* platform, host::Transform* platformTrans, bool onlyCheckPlace,
                         bool onlyCheckDown);
    // The probe: rays in the 16 directions against one layer, nearest hits first; parent (when given)
    // limits the hits to its children.
    PlacePointData CheckPlatform(host::Vec3 startPoint, int layer, host::Transform* parent,
                                 bool onlyCheckDown, bool calPlacePoint, float placeAngle);
    // Every hit of a ray of length 20 along dir, nearest first, into out.
    void RaycastAll(host::Vec2 dir, host::Vec3 pos, int layer, std::vector<host::PhysicsHit>& out);
    // The landing point of one hit, clamped to the surface (or to a ground edge named "_L", "_R", "_LR").
    PlacePointData GetPlacePoint(const host::PhysicsHit& hit, int layer, bool calculatePoint,
                                 float placeAngle);
    // Keeps the item's box inside the surface's width; not found when the item is wider.
    PlacePointData CalculatePlacePoint(host::Vec2 point, host::BoxCollider* pColl, bool checkLeft,
                                       bool checkRight, float placeAngle);
    // Puts an item made or changed in code on a platform at the point, else on the ground below it.
    void DropDown(host::Vec3 position, bool needCheckPlatform);
    // On the first entry of a place: hangs a free item on the platform or water under it.
    void PutBackPlatform();

    // --- water
    // Enters or leaves water at that surface height, with every child.
    void InWater(bool val, float newWaterHeight, bool needWaterLine);
    // In water and hanging on a water item.
    bool ParentIsWater() const;
    // The float height under the surface at position, and the fall to it.
    void CalculateFloatData(BaseItem* waterItem, host::Vec2 position, float placeAngle, bool isMute);
    // World y on the bobbing curve about floatY.
    void ResetFloatPosition();
    void IsDiving(bool val, const std::string& efcName, bool needFloat, bool updatePosition);
    void ChangeShader(ShaderType shaderType);
    void SetShaderWaterHeight(float val);
    // Width of the water line: the item's width, or its height when it rests at an angle.
    float CalculateWaterLineScale();
    // The water line follows the item after a reload moved it.
    void UpdateWaterLine();
    // Every frame: the line shows while the item is not above the surface.
    void LatedUpdateWaterLine();
    // Returns the water line to the pool.
    void RemoveWaterLine();

    // --- motion
    // Glides to a point local to the parent in 1 s.
    void MoveToLocalPosition(host::Vec2 position);
    // A hop in place (a trampoline under a static item).
    void StartBounce();
    // Slides down slideItem's slope until below targetPoint's height.
    void StartSlide(host::Vec2 targetPoint, bool slideLeft, BaseItem* slideItem);
    // Falls from startPoint to endPoint (a hop when they are equal and rebound is set); the record takes
    // the end point at once.
    void FreeFall(host::Vec2 startPoint, host::Vec2 endPoint, bool rebound);
    MoveAnimType CurMoveAnimType() const { return moveAnimType; }
    bool IsStatic() const { return moveAnimType == MoveAnimType::Static; }
    // World x and y, z kept, through the virtual SetPosition.
    void SetPosition(float x, float y);
    void SetPositionX(float x);
    void SetPositionY(float y);
    // Local x and y, local z kept.
    void SetLocalPosition(float x, float y);
    void SetArchiveDataPosition(float x, float y);
    host::Vec3 GetPosition() const;
    // The steps of the after-frame step.
    void LateUpdateMoveAnim();
    void LatedUpdateModelMoveAnim();
    void LateUpdateZoomAnim();
    void LateUpdateDragMoveAnim();
    void LateUpdateRotateAnim();

    // --- drag animations
    // The next drag's number, 1 to 100 and round again.
    static int GenarateDragIndex();
    void ZoomIn();
    void ZoomOut();
    // The lift to the row's drag offset (only when there is an offset to go to).
    void MoveUp();
    // Turns the short way round to angle (degrees).
    void RotateToAngle(float angle);
    // The model offset that makes an item turned past 60 degrees turn about one end of its collider.
    void CalculateModelOffset(bool isLeft);
    // The resting angle at once, with its model offset (after loading and re-attaching).
    void ResetAngle();
    // Local and world z angles in degrees (x and y are always 0).
    host::Vec3 GetLocalRotation() const;
    void SetLocalRotation(float x, float y, float z);
    host::Vec3 GetRotation() const;
    void SetRotation(float x, float y, float z);

    // --- effects and sounds
    // Frees the item's voice (stopping what it plays) and forgets it.
    void RemoveAudioPlayer();
    // Plays a clip on the item's own positional voice; an empty name does nothing.
    void PlayAudio(const std::string& name, bool isLoop);
    // Returns the drag effect to the pool (before the item's object goes, which would take it along).
    void RemoveDragEffect();
    // Loops (and starts) or stops looping every particle system under efc.
    static void SetEffectLoop(host::Transform* efc, bool val);

    // --- contacts and drop resolution
    // Forgets every contact, telling each trigger zone still touched that the item left it.
    void ClearColls();
    // The list has an entry for item (when given), else for trigger, else for coll; false for none given.
    static bool ContainerItemColl(const BaseItem* item, const ItemComponentTrigger* trigger,
                                  const host::BoxCollider* coll, const std::vector<ColliderData>& list);
    // Removes and returns the first entry of that collider; an empty entry when there is none.
    static ColliderData RemoveColl(std::vector<ColliderData>& list, const host::BoxCollider* coll);
    // This item's row or an ancestor's has collForceFront: its contacts are tried first.
    bool CollNeedFront() const;
    // The row's canDestroy, and no descendant that may not be destroyed.
    bool CanDestory() const;
    bool ChildsContainDontDestory() const;

    // --- archive (ArchiveItem)
    // Notes the holder of an item held until the place changes; the item stays in the hand meanwhile.
    void CheckCanPutOtherScene() override;
    // For the archive, such a held item stands in the place with everything it carries: false for them.
    bool ParentIsCharacter() const override;
    bool HasSceneObject() const override;
    // The keys every item writes from its live state.
    void PackBasicData(JsonValue& obj);
    // "index,attachType" of each node's item, joined by "|".
    static std::string PackNodeData(const std::vector<DepthSystem*>& list);
    // A record from a saved object: the common keys and those of the row's script type. Parts that do not
    // parse are skipped and named in problems. The reader the scene model's loaders use.
    static std::shared_ptr<ItemArchiveData> UnpackData(const JsonValue& obj,
                                                       std::shared_ptr<ItemData> itemData,
                                                       std::string& problems);
    // The record of an item that has none yet; index 0 (the caller gives one).
    static std::shared_ptr<ItemArchiveData> CreateBasicData(std::shared_ptr<ItemData> itemData, int layer,
                                                            float x, float y, bool needNodes);
    // The record takes the item's world position; the second also every descendant's.
    void ResetArchiveDataPosition();
    void ResetAllArchiveDataPosition();
    // A character going into the storage box lets go of the items that may not leave their place.
    void CheckDontPutOtherSceneItem();

  protected:
    explicit BaseItem(Steps steps)
        : Component(steps == Steps::FrameAndAfterFrame ? host::Calls::Frame | host::Calls::AfterFrame
                                                       : host::Calls::AfterFrame) {}

    void onFrame() override { FrameStep(); }
    void onAfterFrame() override { AfterFrameStep(); }
    void onDestroy() override;
    void onContactEnter(const host::Contact& contact) override { ContactEnter(contact); }
    void onContactExit(const host::Contact& contact) override { ContactExit(contact); }

    // A model marker: "Model/<name>", else a warning and "Model", else the item's own transform.
    host::Transform* GetMarker(const char* name, const char* warning);

  private:
    bool IsFacingFront() const { return !archiveData || archiveData->dirX >= 0; }
    template <class F>
    void ForEachChild(F&& f) const {
        for (const host::Handle<BaseItem>& child : childItems) {
            if (BaseItem* live = child.get()) f(*live);
        }
    }
};
