#pragma once
// One face sprite with its local position: a feature's look in one of its states.
#include <memory>

#include "host/render/sprite.hpp"

struct FaceSpriteData {
    std::shared_ptr<host::Sprite> sprite;
    float x = 0.0f;
    float y = 0.0f;
};
