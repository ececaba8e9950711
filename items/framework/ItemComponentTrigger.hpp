#pragma once
// A typed trigger zone on a part of an item or character (a hand, a mouth, a head, a water outlet): the
// zone object sits on layer 12 and names its owner and up to three handlers. Dragged items find zones
// through their own contacts; only leg zones watch item models themselves.
#include <functional>

#include "host/core/component.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/physics/contact.hpp"

class BaseItem;

class ItemComponentTrigger final : public host::Component, public host::ContactReceiver {
  public:
    enum class Type : int {
        Default = 0,
        LeftHand = 1,
        RightHand = 2,
        LeftLeg = 3,
        RightLeg = 4,
        Mouth = 5,
        Head = 6,
        Face = 7,
        Body = 8,
        LeftTyre = 9,
        RightTyre = 10,
        CarColor = 11,
        WaterOutlet = 12,
        ElectricMachineBox = 13,
        InfusionBagBox = 14,
    };

    // An item entered the zone.
    using EnterCollision = std::function<void(BaseItem* item, ItemComponentTrigger* trigger)>;
    // An item left the zone; also called for every zone still touched when a drag ends.
    using ExitCollision = std::function<void(BaseItem* item, ItemComponentTrigger* trigger)>;
    // The owner takes the dropped item and returns the transform it now hangs on; null refuses.
    using AttachItem = std::function<host::Transform*(BaseItem* item, ItemComponentTrigger* trigger)>;

    Type type = Type::Default;
    host::Handle<BaseItem> owner;
    EnterCollision OnEnterCollision;
    ExitCollision OnExitCollision;
    AttachItem OnAttachItem;

    ItemComponentTrigger() : Component(host::Calls::None) {}

    // Keeps the five values; the owner has already put the zone's object on layer 12.
    void Init(BaseItem* owner, Type componentType, EnterCollision onEnterColl, ExitCollision onExitColl,
              AttachItem onAttachItem);

    // A handler calling a member operation of target, and nothing once target is gone: zones outlive
    // neither their owner nor their handlers' targets by a dangling call.
    template <class T, class R, class... A>
    static std::function<R(A...)> Bind(T* target, R (T::*operation)(A...)) {
        if (!target) return {};
        host::Handle<T> handle(target);
        return [handle, operation](A... args) -> R {
            if (T* live = handle.get()) return (live->*operation)(args...);
            return R();
        };
    }

    // The host's trigger callbacks: leg zones report item models (layer 9) to their handlers.
    void ContactEnter(const host::Contact& collision);
    void ContactExit(const host::Contact& collision);

  protected:
    void onContactEnter(const host::Contact& contact) override { ContactEnter(contact); }
    void onContactExit(const host::Contact& contact) override { ContactExit(contact); }

  private:
    bool WatchesItemModels() const { return type == Type::LeftLeg || type == Type::RightLeg; }
    BaseItem* ItemModelOf(const host::Contact& collision) const;
};
