#pragma once
// A suitcase that a tap opens and closes: the open look (with its front mask and the places to put things)
// or the closed one, and the box shape of each; the state is saved.
#include <memory>

#include "host/physics/box_collider.hpp"
#include "items/framework/BaseItem.hpp"

class SuitcaseItem : public BaseItem {
  public:
    enum class State : int { Close = 0, Open = 1 };

    State state = State::Close;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

  private:
    // Ignores an unchanged state, so a suitcase restored closed keeps its model as built.
    void SetState(int val);
    // "Coll" holds the shape not in use: each change of state exchanges the two.
    static void ChangeBoxColl(host::BoxCollider* coll, host::BoxCollider* target);
};
