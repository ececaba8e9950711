#pragma once
// A capped drink: a quick tap pops its cover off, and only then can it be drunk. The open state is saved.
#include <memory>

#include "items/place/drinks/BeverageItem.hpp"

class BeverageBItem : public BeverageItem {
  public:
    enum class State : int { HadCover = 0, Nncover = 1 };

    State state = State::HadCover;
    // "Cover" of the model.
    host::Handle<host::Transform> cover;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

  protected:
    bool CanDrink() override;

  private:
    void SetState(int val);
};
