#pragma once
// A lawn sprinkler switched by a tap. While it sprays it grows one plant of the mounds around it every 3 to
// 4 seconds, the mounds taking turns. The mounds are those in its reach when it is first switched on.
#include <optional>
#include <vector>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/other/garden/MoundItem.hpp"

class SprinklerItem : public BaseItem {
  public:
    enum class State : int { Close = 0, Open = 1 };

    // Not saved: every visit starts with the sprinkler off.
    State state = State::Close;
    std::optional<std::vector<host::Handle<MoundItem>>> mounds;
    float timer = 0.0f;
    float waitTimer = 0.0f;

    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;

  private:
    void FindMounds();
    // The first mound whose plant grows goes to the end of the list.
    void WaterNextMound();
};
