/*
 * Implements the scene tree: an object owns its children and components, caches its world
 * transform, and reports changes to its world and to watching components. Transform setters store
 * local values and mark the subtree dirty; a world getter then runs updateWorld, which refreshes
 * the ancestors first. Activity is instead pushed down at once, into the objects and their
 * components. The parent's child list, or the world's roots_, owns an object, and siblingIndex_
 * must match its place there because setParent removes it by that index.
 */
#include "host/core/object.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/core/component.hpp"
#include "host/core/world.hpp"
#include "host/log.hpp"

namespace host {
namespace {
// Multiples of 90 degrees come out exact, so mirrored and quarter-turned trees keep whole numbers.
void sinCosDegrees(float degrees, float& s, float& c) {
    // Folding comes first, so -90 takes the exact 270 branch below.
    const float r = normaliseDegrees(degrees);
    if (r == 0.0f) {
        s = 0.0f;
        c = 1.0f;
        return;
    }
    if (r == 90.0f) {
        s = 1.0f;
        c = 0.0f;
        return;
    }
    if (r == 180.0f) {
        s = 0.0f;
        c = -1.0f;
        return;
    }
    if (r == 270.0f) {
        s = -1.0f;
        c = 0.0f;
        return;
    }
    const double rad = static_cast<double>(r) * 3.14159265358979323846 / 180.0;
    s = static_cast<float>(std::sin(rad));
    c = static_cast<float>(std::cos(rad));
}

// Inverts the linear part through the determinant, then chooses the translation that sends (tx,
// ty) back to the origin: scale 2 with tx 10 gives scale 0.5 with tx -5. On false, out is left
// untouched; a uniform scale below about 1e-6 already ends there.
bool invert(const Affine2& m, Affine2& out) {
    const float det = m.determinant();
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    out.a = m.d * inv;
    out.b = -m.b * inv;
    out.c = -m.c * inv;
    out.d = m.a * inv;
    out.tx = -(out.a * m.tx + out.c * m.ty);
    out.ty = -(out.b * m.tx + out.d * m.ty);
    return true;
}
}  // namespace

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Object::~Object() = default;

void Object::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        logWarning("layer " + std::to_string(layer) + " of \"" + name_ + "\" is outside 0..31");
        return;
    }
    // There is no test for an unchanged layer, so watchers are told on each valid call. Children
    // keep their own layers.
    layer_ = layer;
    world_->noteChange();
    if (watchers_) tellWatchers();
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->noteChange();
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Stops as soon as the result is unchanged, since the descendants were computed from that same
// value. Setting activeSelf_ below an inactive parent therefore goes no further than this object.
void Object::refreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // All components here get the new flag before a watcher runs, so activeAndEnabled() is current
    // inside the callbacks.
    for (auto& c : components_) c->objectActive_ = now;
    if (watchers_) tellWatchers();
    if (now) {
        for (auto& c : components_) {
            // A component attached or enabled while the object was inactive had no start queued,
            // so it is queued now.
            if (c->enabled_ && !c->started_) world_->queueStart(*c);
        }
    }
    for (auto& child : children_) child->refreshActive(now);
}

Object* Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// The list is chosen by the current parent_, which is why setParent asks for it once before and
// once after changing that field.
std::vector<std::unique_ptr<Object>>& Object::siblings() {
    return parent_ ? parent_->children_ : world_->roots_;
}

std::size_t Object::siblingCount() const {
    return const_cast<Object*>(this)->siblings().size();
}

void Object::setSiblingIndex(int index) {
    auto& list = siblings();
    const int last = static_cast<int>(list.size()) - 1;
    index = std::clamp(index, 0, last);
    const int from = siblingIndex_;
    if (index == from) return;
    auto begin = list.begin();
    // Rotating just the span between the two places keeps the order of the rest: in A B C D,
    // moving D to 1 gives A D B C, and moving A to 2 gives B C A D. Only that span needs new
    // indices afterwards.
    if (index < from) {
        std::rotate(begin + index, begin + from, begin + from + 1);
    } else {
        std::rotate(begin + from, begin + from + 1, begin + index + 1);
    }
    for (int i = std::min(from, index); i <= std::max(from, index); ++i) list[i]->siblingIndex_ = i;
}

bool Object::isChildOf(const Object& ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

void Object::setParent(Object* parent, bool keepWorld) {
    if (parent == parent_) return;
    // A cycle would make the subtree own itself, and the walks up through parent_ would not end.
    if (parent == this || (parent && parent->isChildOf(*this))) {
        logWarning("\"" + name_ + "\" cannot become a child of itself or of its own subtree");
        return;
    }
    Vec3 worldPos{}, worldScale{};
    float worldRot = 0.0f;
    // The pose has to be read while the old parent still defines it.
    if (keepWorld) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }

    auto& from = siblings();
    // Ownership is moved out before the erase, which would otherwise delete this object. The later
    // siblings then move down one place and are renumbered.
    std::unique_ptr<Object> self = std::move(from[siblingIndex_]);
    from.erase(from.begin() + siblingIndex_);
    for (std::size_t i = siblingIndex_; i < from.size(); ++i) from[i]->siblingIndex_ = static_cast<int>(i);

    parent_ = parent;
    auto& to = siblings();
    siblingIndex_ = static_cast<int>(to.size());
    to.push_back(std::move(self));

    markDirty();
    world_->noteChange();
    ++world_->parentChanges_;
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);

    if (keepWorld) setWorldPose(worldPos, worldRot, worldScale);
}

void Object::setWorldPose(Vec3 position, float rotation, Vec3 lossyScale) {
    const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3{1.0f, 1.0f, 1.0f};
    // A world scale of 6 under a parent scale of 2 becomes 3. On an axis where the parent's scale
    // is zero, the world value is stored as the local one to avoid dividing by zero.
    auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
    setLocalScale({divide(lossyScale.x, parentScale.x), divide(lossyScale.y, parentScale.y),
                   divide(lossyScale.z, parentScale.z)});
    setRotation(rotation);
    setPosition(position);
}

Object* Object::findChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

// Takes one path part per level. An empty part, from an empty path or a leading, trailing or
// doubled slash, gives null. There is no backtracking: among children of equal name only the first
// is searched.
Object* Object::find(std::string_view path) const {
    const Object* at = this;
    while (at) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part.empty()) return nullptr;
        at = at->findChild(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Object*>(at);
}

// Appends to out without clearing it, parents before children. An inactive object ends its branch,
// as nothing below it can be active in the hierarchy.
void Object::collectTree(std::vector<Object*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    out.push_back(const_cast<Object*>(this));
    for (const auto& child : children_) child->collectTree(out, includeInactive);
}

void Object::childrenWithPrefix(std::string_view prefix, std::vector<Object*>& out) const {
    for (const auto& child : children_) {
        if (std::string_view(child->name_).starts_with(prefix)) out.push_back(child.get());
    }
}

// ---- transform

void Object::markDirty() {
    // A dirty object's descendants are dirty already: nothing below it can have been recomputed since.
    if (worldDirty_) return;
    // The flag is set before watchers run, so one that reads this object's position gets the new
    // value and not the cached one.
    worldDirty_ = true;
    if (watchers_) tellWatchers();
    for (auto& child : children_) child->markDirty();
}

void Object::tellWatchers() {
    // By index: a watcher may add components as it is told.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->watching_ && !c->dying_) c->onObjectChanged();
    }
}

void Object::tellWatchersInTree() {
    if (watchers_) tellWatchers();
    for (auto& child : children_) child->tellWatchersInTree();
}

void Object::updateWorld() const {
    if (!worldDirty_) return;
    float s, c;
    sinCosDegrees(localRotation_, s, c);
    // The columns are the rotated axes times their scales: 90 degrees with scale (2, 3) gives (0,
    // 2) and (-3, 0).
    const Affine2 local{c * localScale_.x, s * localScale_.x, -s * localScale_.y,
                        c * localScale_.y, localPosition_.x,  localPosition_.y};
    // Negative scales on both axes amount to a half turn, not a mirror image.
    const bool selfMirrored = localScale_.x * localScale_.y < 0.0f;
    if (parent_) {
        // The recursion ends at the first clean ancestor, whose own ancestors are clean too.
        parent_->updateWorld();
        const Affine2& p = parent_->world2_;
        world2_.a = p.a * local.a + p.c * local.b;
        world2_.b = p.b * local.a + p.d * local.b;
        world2_.c = p.a * local.c + p.c * local.d;
        world2_.d = p.b * local.c + p.d * local.d;
        const Vec2 t = p.apply({local.tx, local.ty});
        world2_.tx = t.x;
        world2_.ty = t.y;
        worldZ_ = parent_->worldZ_ + parent_->worldScaleZ_ * localPosition_.z;
        worldScaleZ_ = parent_->worldScaleZ_ * localScale_.z;
        // A mirrored parent reverses the sense of turning: a local 20 under a mirrored parent at
        // 30 gives 10, not 50. Two mirrorings cancel out, hence the != below.
        worldRotation_ = normaliseDegrees(parent_->worldRotation_ +
                                          (parent_->worldMirrored_ ? -localRotation_ : localRotation_));
        worldMirrored_ = parent_->worldMirrored_ != selfMirrored;
    } else {
        world2_ = local;
        worldZ_ = localPosition_.z;
        worldScaleZ_ = localScale_.z;
        worldRotation_ = localRotation_;
        worldMirrored_ = selfMirrored;
    }
    worldDirty_ = false;
}

const Affine2& Object::worldMatrix() const {
    updateWorld();
    // The reference is to the cached member, so its contents change with the next recomputation;
    // copy it to keep a value.
    return world2_;
}

// Animations write every frame whether or not a value moved: an unchanged write must not wake the colliders
// and renderers below.
void Object::setLocalPosition(Vec3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    markDirty();
    world_->noteChange();
}

Vec3 Object::position() const {
    updateWorld();
    return {world2_.tx, world2_.ty, worldZ_};
}

// Maps the world point back through the parent: under an unrotated parent at x 10 with scale 2,
// world x 14 becomes local 2. Local z likewise stays as it is when the parent's z scale is zero.
void Object::setPosition(Vec3 p) {
    if (!parent_) {
        setLocalPosition(p);
        return;
    }
    parent_->updateWorld();
    Affine2 inverse;
    Vec3 local = localPosition_;
    // A parent scaled to zero maps everything to one point: there is no local place for p, so x and y stay.
    if (invert(parent_->world2_, inverse)) {
        const Vec2 xy = inverse.apply({p.x, p.y});
        local.x = xy.x;
        local.y = xy.y;
    }
    if (parent_->worldScaleZ_ != 0.0f) local.z = (p.z - parent_->worldZ_) / parent_->worldScaleZ_;
    setLocalPosition(local);
}

// Goes through the full world position, because under a rotated parent a change of world x alone
// can alter both local x and y.
void Object::setX(float x) {
    Vec3 p = position();
    p.x = x;
    setPosition(p);
}

void Object::setY(float y) {
    Vec3 p = position();
    p.y = y;
    setPosition(p);
}

void Object::setZ(float z) {
    Vec3 p = position();
    p.z = z;
    setPosition(p);
}

void Object::setLocalRotation(float degrees) {
    const float normalised = normaliseDegrees(degrees);
    // Comparing folded angles makes 370 over a stored 10 count as unchanged.
    if (normalised == localRotation_) return;
    localRotation_ = normalised;
    markDirty();
    world_->noteChange();
}

float Object::rotation() const {
    updateWorld();
    return worldRotation_;
}

void Object::setRotation(float degrees) {
    if (!parent_) {
        setLocalRotation(degrees);
        return;
    }
    parent_->updateWorld();
    const float relative = degrees - parent_->worldRotation_;
    // Undoes the sign rule of updateWorld: a world angle of 10 under a mirrored parent at 30 is
    // -20 relative, stored as local 20.
    setLocalRotation(parent_->worldMirrored_ ? -relative : relative);
}

void Object::setLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    markDirty();
    world_->noteChange();
}

// For the columns (0, 2) and (-3, 0) at 90 degrees this returns x 2 and y 3. If the map is skewed,
// only the part along each rotated axis is counted.
Vec3 Object::lossyScale() const {
    updateWorld();
    float s, c;
    sinCosDegrees(worldRotation_, s, c);
    // The world map undone by the world rotation leaves the scale along the object's own axes.
    return {c * world2_.a + s * world2_.b, -s * world2_.c + c * world2_.d, worldScaleZ_};
}

Vec3 Object::transformPoint(Vec3 local) const {
    updateWorld();
    const Vec2 xy = world2_.apply({local.x, local.y});
    return {xy.x, xy.y, worldZ_ + worldScaleZ_ * local.z};
}

// Where the scale has collapsed to zero there is no inverse, and the affected coordinates come
// back as 0.
Vec3 Object::inverseTransformPoint(Vec3 point) const {
    updateWorld();
    Affine2 inverse;
    Vec2 xy{};
    if (invert(world2_, inverse)) xy = inverse.apply({point.x, point.y});
    const float z = worldScaleZ_ != 0.0f ? (point.z - worldZ_) / worldScaleZ_ : 0.0f;
    return {xy.x, xy.y, z};
}

// ---- components, routines, lifetime

Component* Object::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Owner and activity are set before registration and onCreate, so both can already use them.
    c->object_ = this;
    c->objectActive_ = activeInHierarchy_;
    components_.push_back(std::move(component));
    world_->noteChange();
    world_->registerComponent(*c);
    // onCreate may destroy its own component, which would leave c dangling; the handle detects
    // that, and the caller gets null.
    Handle<Component> alive(c);
    c->onCreate();
    if (!alive) return nullptr;
    // A disabled component or one on an inactive object is not queued here; setEnabled or
    // refreshActive does it later.
    if (c->activeAndEnabled()) world_->queueStart(*c);
    return c;
}

RoutineId Object::startRoutine(Routine routine) {
    return world_->startRoutine(*this, std::move(routine));
}

void Object::destroy() {
    // A repeated call ends here, so the object is queued and its watchers are told once.
    if (destroying()) return;
    destroyQueued_ = true;
    world_->queueDestroy(*this);
    // What is going away stops taking part at once, before the end of the frame removes it.
    tellWatchersInTree();
}

void Object::destroyNow() {
    world_->destroyObjectNow(*this);
}

}  // namespace host
