#pragma once
// A handler: an operation bound to its target object. Two handlers are equal when they name the same live
// object and the same operation, so one made afresh unbinds one made earlier. A handler never calls a
// destroyed target: it follows the target's lifetime and is skipped once the target is gone.
#include <concepts>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/events/BaseEvent.hpp"
#include "core/events/EventTarget.hpp"
#include "host/core/handle.hpp"

// Targets that carry a lifetime token of their own.
template <class T>
concept TokenTarget = std::derived_from<T, EventTarget>;
// Host objects, followed through the host's handle.
template <class T>
concept HostTarget = std::derived_from<T, host::Tracked> && !std::derived_from<T, EventTarget>;

class EventObjectHandler {
  public:
    // Inert: never called, equal to no bound handler.
    EventObjectHandler() = default;

    // A member operation of an EventTarget (managers, views, the model): the target's own token follows it.
    template <TokenTarget T, class C>
    EventObjectHandler(T* target, void (C::*operation)(const BaseEvent&))
        : EventObjectHandler(target, operation,
                             Liveness::OfToken(target ? target->AliveToken() : std::weak_ptr<const void>())) {
    }

    // A member operation of a host object (an item component): the host's handle follows it.
    template <HostTarget T, class C>
    EventObjectHandler(T* target, void (C::*operation)(const BaseEvent&))
        : EventObjectHandler(target, operation, Liveness::OfHost(host::Handle<host::Tracked>(target))) {}

    // A member operation of any object whose lifetime the given token follows (it must expire when the
    // target is destroyed).
    template <class T, class C>
    EventObjectHandler(T* target, void (C::*operation)(const BaseEvent&), std::weak_ptr<const void> alive)
        : EventObjectHandler(target, operation, Liveness::OfToken(std::move(alive))) {}

    // Calls the operation unless the target is gone; returns whether it was called.
    bool Invoke(const BaseEvent& evt) const {
        if (!kind_ || Expired()) return false;
        kind_->invoke(callTarget_, operation_, evt);
        return true;
    }

    // Whether the target has been destroyed (or was never given).
    bool Expired() const {
        return liveness_.hostTracked ? !liveness_.host.alive() : liveness_.token.expired();
    }

    friend bool operator==(const EventObjectHandler& a, const EventObjectHandler& b) {
        if (a.identity_ != b.identity_ || a.kind_ != b.kind_ || !a.kind_) return false;
        // Same address but another lifetime: a new object where a destroyed one stood.
        if (!a.liveness_.SameLife(b.liveness_)) return false;
        return a.kind_->same(a.operation_, b.operation_);
    }

  private:
    using Storage = unsigned char[2 * sizeof(void*)];

    // How the target's lifetime is followed: a token of its own, or the host's handle of a host object.
    struct Liveness {
        std::weak_ptr<const void> token;
        host::Handle<host::Tracked> host;
        bool hostTracked = false;

        static Liveness OfToken(std::weak_ptr<const void> token) {
            Liveness l;
            l.token = std::move(token);
            return l;
        }
        static Liveness OfHost(host::Handle<host::Tracked> handle) {
            Liveness l;
            l.host = handle;
            l.hostTracked = true;
            return l;
        }

        bool SameLife(const Liveness& o) const {
            return hostTracked == o.hostTracked && host == o.host && !token.owner_before(o.token) &&
                   !o.token.owner_before(token);
        }
    };

    // Per class of the operation: how to call it and how to compare two of them.
    struct Kind {
        void (*invoke)(void* target, const Storage& operation, const BaseEvent& evt);
        bool (*same)(const Storage& a, const Storage& b);
    };

    template <class T, class C>
    EventObjectHandler(T* target, void (C::*operation)(const BaseEvent&), Liveness liveness)
        : callTarget_(static_cast<C*>(target)),
          identity_(IdentityOf(target)),
          kind_(&KindOf<C>),
          liveness_(std::move(liveness)) {
        static_assert(std::derived_from<T, C>, "the operation must belong to the target's class");
        using Operation = void (C::*)(const BaseEvent&);
        static_assert(sizeof(Operation) <= sizeof(operation_), "member operation does not fit");
        std::memcpy(operation_, &operation, sizeof(Operation));
    }

    template <class C>
    static void InvokeAs(void* target, const Storage& storage, const BaseEvent& evt) {
        void (C::*operation)(const BaseEvent&);
        std::memcpy(&operation, storage, sizeof(operation));
        (static_cast<C*>(target)->*operation)(evt);
    }

    template <class C>
    static bool SameAs(const Storage& a, const Storage& b) {
        void (C::*x)(const BaseEvent&);
        void (C::*y)(const BaseEvent&);
        std::memcpy(&x, a, sizeof(x));
        std::memcpy(&y, b, sizeof(y));
        return x == y;
    }

    template <class C>
    static constexpr Kind KindOf{&InvokeAs<C>, &SameAs<C>};

    // Bound through a base or the full class, one object is one identity.
    template <class T>
    static const void* IdentityOf(T* target) {
        if constexpr (std::is_polymorphic_v<T>) {
            return target ? dynamic_cast<const void*>(target) : nullptr;
        } else {
            return target;
        }
    }

    void* callTarget_ = nullptr;
    const void* identity_ = nullptr;
    const Kind* kind_ = nullptr;
    alignas(void*) Storage operation_{};
    Liveness liveness_;
};
