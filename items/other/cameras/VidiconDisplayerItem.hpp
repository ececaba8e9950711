#pragma once
// The display of a video camera: while on, its "Plane" shows the camera's picture and "Content" what goes
// round it.
#include <memory>

#include "host/render/texture.hpp"
#include "items/framework/BaseItem.hpp"

class VidiconDisplayerItem : public BaseItem {
  public:
    // The video camera's render target, once given.
    std::shared_ptr<host::Texture> texture;
    bool isOpen = false;

    void SetTexture(std::shared_ptr<host::Texture> tex);
    void SetState(bool val);
};
