#include "host/ui/event_system.hpp"

#include <algorithm>

#include "host/core/object.hpp"
#include "host/core/world.hpp"
#include "host/device.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/graphic_raycaster.hpp"

namespace host::ui {
namespace {

PointerHandler* handlerOf(Component* component, PointerEventKind kind) {
    auto* handler = dynamic_cast<PointerHandler*>(component);
    if (!handler || !component->activeAndEnabled() || component->destroying()) return nullptr;
    return handler->handlesPointer(kind) ? handler : nullptr;
}

std::vector<EventSystem*>& liveSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

}  // namespace

Object* findHandlerObject(Object* from, PointerEventKind kind) {
    for (Object* o = from; o; o = o->parent()) {
        if (!o->activeInHierarchy()) continue;
        for (std::size_t i = 0; i < o->componentCount(); ++i) {
            if (handlerOf(o->component(i), kind)) return o;
        }
    }
    return nullptr;
}

bool deliver(Object* target, PointerEventKind kind, PointerEventData& data) {
    if (!target) return false;
    const Handle<Object> alive(target);
    bool taken = false;
    // Components added by a listener wait for the next event.
    const std::size_t count = target->componentCount();
    for (std::size_t i = 0; i < count && alive && i < target->componentCount(); ++i) {
        PointerHandler* handler = handlerOf(target->component(i), kind);
        if (!handler) continue;
        handler->onPointer(kind, data);
        taken = true;
    }
    return taken;
}

Handle<Object> bubble(Object* from, PointerEventKind kind, PointerEventData& data) {
    const Handle<Object> target(findHandlerObject(from, kind));
    deliver(target.get(), kind, data);
    return target;
}

EventSystem* EventSystem::current() {
    World* world = World::current();
    for (EventSystem* system : liveSystems()) {
        if (&system->object().world() == world && system->activeAndEnabled()) return system;
    }
    return nullptr;
}

void EventSystem::onCreate() {
    liveSystems().push_back(this);
}

void EventSystem::onDestroy() {
    auto& systems = liveSystems();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

void EventSystem::raycastAll(Vec2 screen, std::vector<Object*>& out) const {
    out.clear();
    raycasters_.clear();
    const World* world = &object().world();
    for (const GraphicRaycaster* caster : GraphicRaycaster::all()) {
        if (&caster->object().world() == world) raycasters_.push_back(caster);
    }
    // Later canvases are drawn over earlier ones.
    std::sort(raycasters_.begin(), raycasters_.end(),
              [](const GraphicRaycaster* a, const GraphicRaycaster* b) { return a->serial() > b->serial(); });
    for (const GraphicRaycaster* caster : raycasters_) caster->raycast(screen, &out);
}

Object* EventSystem::raycastTop(Vec2 screen) const {
    raycastAll(screen, hits_);
    return hits_.empty() ? nullptr : hits_.front();
}

bool EventSystem::isPointerOverUi(Vec2 screen) const {
    const World* world = &object().world();
    for (const GraphicRaycaster* caster : GraphicRaycaster::all()) {
        if (&caster->object().world() == world && caster->raycast(screen, nullptr)) return true;
    }
    return false;
}

bool isPointerOverUi(Vec2 screen) {
    const EventSystem* system = EventSystem::current();
    return system && system->isPointerOverUi(screen);
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    if (pointerId < 0 || pointerId >= kMaxPointers) return nullptr;
    const Pointer& p = pointers_[static_cast<std::size_t>(pointerId)];
    return p.down ? &p.data : nullptr;
}

EventSystem::Pointer* EventSystem::slot(int pointerId) {
    if (pointerId < 0 || pointerId >= kMaxPointers) return nullptr;
    return &pointers_[static_cast<std::size_t>(pointerId)];
}

void EventSystem::onFrame() {
    // Canvases lay out before anything is hit-tested.
    const World* world = &object().world();
    for (Canvas* canvas : Canvas::all()) {
        if (&canvas->object().world() == world)
            canvas->updateLayout(device::screenWidth(), device::screenHeight());
    }
    for (const Touch& touch : object().world().input().touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                press(touch.fingerId, touch.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                move(touch.fingerId, touch.position);
                break;
            case TouchPhase::Ended:
                release(touch.fingerId, touch.position, false);
                break;
            case TouchPhase::Cancelled:
                release(touch.fingerId, touch.position, true);
                break;
        }
    }
}

void EventSystem::hover(Pointer& pointer, Object* now) {
    const Handle<Object> before = pointer.hovered;
    const Handle<Object> after(now);
    if (before == after) return;
    pointer.hovered = after;
    pointer.data.pointerCurrentRaycast = after;
    // Exit goes to every object the pointer left (the old target and those of its ancestors that do not
    // hold the new one), enter to every object it came into. Listeners may destroy objects on the way.
    for (Handle<Object> o = before; o;) {
        Object* n = after.get();
        if (n && (o.get() == n || n->isChildOf(*o))) break;
        const Handle<Object> parent(o->parent());
        deliver(o.get(), PointerEventKind::Exit, pointer.data);
        o = parent;
    }
    for (Handle<Object> o = after; o;) {
        Object* b = before.get();
        if (b && (o.get() == b || b->isChildOf(*o))) break;
        const Handle<Object> parent(o->parent());
        deliver(o.get(), PointerEventKind::Enter, pointer.data);
        o = parent;
    }
}

void EventSystem::press(int pointerId, Vec2 screen) {
    Pointer* p = slot(pointerId);
    if (!p) return;
    if (p->down) release(pointerId, screen, true);
    p->down = true;
    p->data = {};
    PointerEventData& data = p->data;
    data.pointerId = pointerId;
    data.position = data.pressPosition = screen;
    data.eligibleForClick = true;
    // Listeners may destroy anything: objects are held by handle between deliveries.
    const Handle<Object> target(raycastTop(screen));
    if (target) {
        if (const Canvas* canvas = target->root()->getComponent<Canvas>())
            data.pressEventCamera = Handle<Camera>(canvas->camera());
    }
    hover(*p, target.get());
    data.rawPointerPress = target;
    Handle<Object> pressed = bubble(target.get(), PointerEventKind::Down, data);
    // With no down handler the press still belongs to whatever would take the click.
    if (!pressed) pressed = Handle<Object>(findHandlerObject(target.get(), PointerEventKind::Click));
    data.pointerPress = pressed;
    data.pointerDrag = Handle<Object>(findHandlerObject(target.get(), PointerEventKind::Drag));
    deliver(data.pointerDrag.get(), PointerEventKind::InitializePotentialDrag, data);
}

void EventSystem::move(int pointerId, Vec2 screen) {
    Pointer* p = slot(pointerId);
    if (!p || !p->down) return;
    PointerEventData& data = p->data;
    data.delta = screen - data.position;
    data.position = screen;
    hover(*p, raycastTop(screen));
    Object* dragged = data.pointerDrag.get();
    if (!dragged) return;
    if (!data.dragging && (screen - data.pressPosition).length() >= kDragThreshold) {
        data.dragging = true;
        data.eligibleForClick = false;
        deliver(dragged, PointerEventKind::BeginDrag, data);
    }
    if (data.dragging && (data.delta.x != 0.0f || data.delta.y != 0.0f))
        deliver(data.pointerDrag.get(), PointerEventKind::Drag, data);
}

void EventSystem::release(int pointerId, Vec2 screen, bool cancelled) {
    Pointer* p = slot(pointerId);
    if (!p || !p->down) return;
    PointerEventData& data = p->data;
    data.delta = screen - data.position;
    data.position = screen;
    const Handle<Object> over(cancelled ? nullptr : raycastTop(screen));
    data.pointerCurrentRaycast = over;
    // Up goes to the press's owner wherever the finger is now; the click only when it is released over
    // the object that would take it, without a drag in between.
    bubble(data.rawPointerPress.get(), PointerEventKind::Up, data);
    Object* clickOwner = findHandlerObject(data.rawPointerPress.get(), PointerEventKind::Click);
    if (!cancelled && data.eligibleForClick && clickOwner &&
        clickOwner == findHandlerObject(over.get(), PointerEventKind::Click)) {
        deliver(clickOwner, PointerEventKind::Click, data);
    }
    if (data.dragging) deliver(data.pointerDrag.get(), PointerEventKind::EndDrag, data);
    // A lifted finger hovers nothing.
    hover(*p, nullptr);
    p->down = false;
    data.dragging = false;
    data.pointerPress.reset();
    data.pointerDrag.reset();
    data.rawPointerPress.reset();
}

}  // namespace host::ui
