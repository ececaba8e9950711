#pragma once
// An eye-test card: dropped onto an eye-test box it empties the box (everything in it falls out) and then
// falls into it. Its row's scriptParams holds three integers, the first of them its chart id.
#include "items/framework/BaseItem.hpp"

class EyeTestToolItem : public BaseItem {
  public:
    bool ScriptCheckCollsStart() override;
};
