#pragma once
// A tissue box: always offers one tissue (a create box) and rustles when one is taken.
#include "items/framework/CreateItemBoxItem.hpp"

class TissueBoxItem : public CreateItemBoxItem {
  public:
    void ReleaseAttachItem(BaseItem* item) override;
};
