#pragma once
// Game 1 of the operating-room screen, the germs: four or five germs sit in the boxes ("Box..."), never two
// in one; a tapped germ rises, spins and fades, and its box sparkles.
#include "items/medical/operating/panels/OperationGameComponent.hpp"

namespace Operation {

class Game1Component final : public OperationGameComponent {
  public:
    static constexpr int MIN_GERMS = 4;
    // Excluded: four or five germs.
    static constexpr int MAX_GERMS = 6;

    void TouchDown(TouchEventData& touch) override;

  protected:
    void SetUp() override;
};

}  // namespace Operation
