/*
 * Gives the inherited jigsaw its own limits, 4.3 wide and 4.41 high.
 */
#include "items/medical/operating/panels/Game8Component.hpp"

namespace Operation {

void Game8Component::Init() {
    MIN_X = -2.2f;
    MAX_X = 2.1f;
    MIN_Y = -1.82f;
    MAX_Y = 2.59f;
}

}  // namespace Operation
