#pragma once
// What a camera that prints real pictures does with its render target: reads the picture it last drew
// (RGB24, the bottom row first) and hands a printed picture item its texture and bytes.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "host/render/camera.hpp"
#include "host/render/texture.hpp"

class BaseItem;

namespace CameraPicture {

using Bytes = std::vector<std::uint8_t>;

// A render target of that size for the camera (no depth buffer: the host has none), which films everything
// but the UI, the buttons inside items and layer 16 (CAMERA_CULL); null, logged, when the
// device refuses one. The target is also shown on the model's child "Plane" when there is one.
std::shared_ptr<host::Texture> MakeTarget(BaseItem& camera, host::Camera* lens, int width, int height);
// The target's pixels; nothing, logged, when no frame could be drawn into it.
std::optional<Bytes> Read(const host::Texture* target, const BaseItem& camera);
// The picture item (when the item is one) gets a texture of those pixels and the bytes; false for any
// other item.
bool Give(BaseItem* printed, int width, int height, Bytes bytes);
// Takes the target away from the lens and the "Plane" (the camera goes).
void Release(BaseItem& camera, host::Camera* lens, std::shared_ptr<host::Texture>& target);

}  // namespace CameraPicture
