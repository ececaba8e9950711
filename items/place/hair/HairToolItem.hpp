#pragma once
// The hair tool: held at a character's head for a moment, it gives a random other hairstyle of its row's
// scriptParams list.
#include <memory>
#include <vector>

#include "items/framework/BaseItem.hpp"
#include "items/place/hair/HairContactTool.hpp"

class HairToolItem : public HairContactTool<BaseItem> {
  public:
    std::vector<int> hairIds;

    void Init(std::shared_ptr<ItemArchiveData> data) override;

  protected:
    void ActOn(CharacterItem& character) override;

  private:
    int GetRandomId(int id);
};
