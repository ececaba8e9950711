#pragma once
// What the UI manager needs of a view: whether it is open and whether it hides the place behind it.
#include <memory>

class IView {
  public:
    virtual ~IView() = default;
    virtual bool IsOpen() const = 0;
    // While open, nothing of the place is drawn behind it.
    virtual bool IsHideScene() const = 0;
    // Expires when the view is destroyed (a view is an event object: its AliveToken).
    virtual std::weak_ptr<const void> ViewAliveToken() const = 0;
};
