#pragma once
// What a complete promotion fetch gave the title screen.
#include <memory>
#include <string>

#include "host/render/texture.hpp"
#include "views/promo/PromoDescriptor.hpp"

struct PromoOffer {
    PromoDescriptor descriptor;
    // The list as downloaded; it reads as a JSON array.
    std::string listText;
    // The button's picture.
    std::shared_ptr<host::Texture> icon;
};
