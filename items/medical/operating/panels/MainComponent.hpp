#pragma once
// The screen's menu: the buttons "1" to "8" open the eight games.
#include <array>

#include "items/medical/operating/panels/OperationComponent.hpp"

namespace Operation {

class MainComponent final : public OperationComponent {
  public:
    static constexpr int GAME_COUNT = 8;

    // The children "1" ... "8".
    std::array<host::Handle<host::Transform>, GAME_COUNT> options;

    void TouchDown(TouchEventData& touch) override;

  protected:
    void onCreate() override;
};

}  // namespace Operation
