#pragma once
// Scene objects: name, layer, active flags, the parent/child tree, the transform and the components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/handle.hpp"
#include "host/core/math.hpp"

namespace host {

class Component;
class World;
class Routine;
struct RoutineId;

// One scene object. Created and destroyed only through World (or Object::destroy); kept across calls only
// as Handle<Object>. The object is its own transform: `Transform` names the same class.
class Object final : public Tracked {
  public:
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return *world_; }
    Handle<Object> handle() const { return Handle<Object>(const_cast<Object*>(this)); }

    // --- identity
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // 0..31; other values are refused with a warning.
    int layer() const { return layer_; }
    void setLayer(int layer);

    // --- activity: an inactive object hides and disables its whole subtree
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // --- tree
    Object* parent() const { return parent_; }
    Object* root();
    std::size_t childCount() const { return children_.size(); }
    Object* child(std::size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    int siblingIndex() const { return siblingIndex_; }
    // Clamped to the sibling range; the other siblings keep their order.
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(static_cast<int>(siblingCount()) - 1); }
    // Null makes the object a root. keepWorld keeps its world position, rotation and scale.
    void setParent(Object* parent, bool keepWorld = true);
    bool isChildOf(const Object& ancestor) const;

    // --- lookup
    // The first direct child of that name.
    Object* findChild(std::string_view name) const;
    // A descendant by slash path of child names ("Body/LeftHand/UpperArm").
    Object* find(std::string_view path) const;
    // This object and every descendant, depth first; inactive ones only when asked.
    void collectTree(std::vector<Object*>& out, bool includeInactive) const;
    // Direct children whose names begin with prefix, in child order.
    void childrenWithPrefix(std::string_view prefix, std::vector<Object*>& out) const;

    // --- transform (2D with a z for depth; rotation only about z, in degrees)
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    void setLocalX(float x) { setLocalPosition({x, localPosition_.y, localPosition_.z}); }
    void setLocalY(float y) { setLocalPosition({localPosition_.x, y, localPosition_.z}); }
    void setLocalZ(float z) { setLocalPosition({localPosition_.x, localPosition_.y, z}); }
    Vec3 position() const;
    void setPosition(Vec3 p);
    void setX(float x);
    void setY(float y);
    void setZ(float z);
    // Reads back in [0, 360).
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees);
    // The angle of the object's x axis on screen, in [0, 360): a mirrored parent turns its children the other
    // way.
    float rotation() const;
    void setRotation(float degrees);
    // Negative x mirrors the object and its subtree.
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    // The world scale along the object's own axes, signs kept (x < 0: mirrored on screen).
    Vec3 lossyScale() const;
    // Local point of this object to world, and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    // The full 2D map from local to world (for renderers and colliders).
    const Affine2& worldMatrix() const;

    // --- components
    template <class T, class... Args>
    T* addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    void getComponents(std::vector<T*>& out) const;
    // This object, then its parent and ancestors.
    template <class T>
    T* getComponentInParent() const;
    // This object and its descendants, depth first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    std::size_t componentCount() const { return components_.size(); }
    Component* component(std::size_t index) const { return components_[index].get(); }

    // --- routines owned by this object (they end when it is destroyed)
    RoutineId startRoutine(Routine routine);

    // --- lifetime
    // Deferred: stays readable until the end of the frame, then goes with its subtree.
    void destroy();
    // At once: destroyed hooks run, then every handle to the subtree reads as absent.
    void destroyNow();
    bool destroying() const { return destroyQueued_ || dying_; }

  private:
    friend class World;
    friend class Component;
    Object(World& world, std::string name);

    Component* attach(std::unique_ptr<Component> component);
    std::size_t siblingCount() const;
    void markDirty();
    // Runs onObjectChanged of the components that watch this object.
    void tellWatchers();
    void tellWatchersInTree();
    void refreshActive(bool parentActive);
    void updateWorld() const;
    // Local values that give this world position, rotation and lossy scale under the current parent.
    void setWorldPose(Vec3 position, float rotation, Vec3 lossyScale);
    std::vector<std::unique_ptr<Object>>& siblings();

    World* world_;
    Object* parent_ = nullptr;
    std::string name_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    int siblingIndex_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool dying_ = false;
    std::uint32_t routineCount_ = 0;
    // Components of this object that called watchObject.
    std::uint32_t watchers_ = 0;

    Vec3 localPosition_{};
    float localRotation_ = 0.0f;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};

    // World values, recomputed lazily; a dirty object always has dirty descendants.
    mutable bool worldDirty_ = true;
    mutable Affine2 world2_{};
    mutable float worldZ_ = 0.0f;
    mutable float worldScaleZ_ = 1.0f;
    mutable float worldRotation_ = 0.0f;
    mutable bool worldMirrored_ = false;
};

using Transform = Object;

}  // namespace host

#include "host/core/object_templates.hpp"
