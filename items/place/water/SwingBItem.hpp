#pragma once
// A swing that sways on its own between -25 and 25 degrees, from the moment it exists.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class SwingBItem : public BaseItem {
  public:
    float curSinVal = 0.0f;
    host::Handle<host::Transform> swing;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
};
