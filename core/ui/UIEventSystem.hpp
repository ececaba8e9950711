#pragma once
// Through this component views attach pointer-event handlers to UI objects.
#include "host/core/object.hpp"
#include "host/ui/event_trigger.hpp"
#include "host/ui/pointer_event.hpp"

class UIEventSystem final : public host::ui::EventTrigger {
  public:
    // The component on `go`, added when it has none; null for no object.
    static UIEventSystem* Get(host::Object* go);
    // Empties the handlers of the component on `go`, if there is one.
    static void ClearEvents(host::Object* go);

    // A new entry for `evtType`: adding twice gives two entries, both called.
    void AddEventListener(host::ui::PointerEventKind evtType, host::ui::PointerCallback callBack) {
        addListener(evtType, std::move(callBack));
    }
};
