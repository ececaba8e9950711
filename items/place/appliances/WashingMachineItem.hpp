#pragma once
// A washing machine: an openable container that washes (its drag effect and a looping sound) while it is
// closed with something inside, and sparkles when it is opened after a wash.
#include "items/framework/ContainerItem.hpp"

class WashingMachineItem : public ContainerItem {
  public:
    void ResetState() override;
    void AfterFrameStep() override;

  private:
    // Washes exactly while closed with something inside.
    void CheckIsWashing();
    bool HoldsSomething() const;
};
