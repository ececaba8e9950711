#pragma once
// Game 8 of the operating-room screen: the jigsaw of game 4 on a wider, shorter board.
#include "items/medical/operating/panels/Game4Component.hpp"

namespace Operation {

class Game8Component final : public Game4Component {
  protected:
    void Init() override;
};

}  // namespace Operation
