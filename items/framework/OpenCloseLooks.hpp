#pragma once
// The two looks of an item that opens: one object shown while it is open, the other while it is closed.
#include "host/core/object.hpp"

class OpenCloseLooks {
  public:
    OpenCloseLooks() = delete;

    // Either look may be missing; the other still follows.
    static void Show(host::Transform* open, host::Transform* close, bool isOpen);
    // The looks are parent's children "Open" and "Close".
    static void ShowUnder(host::Transform* parent, bool isOpen);
};
