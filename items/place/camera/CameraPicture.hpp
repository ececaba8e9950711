#pragma once
// What a camera that prints real pictures does with its render target: reads the picture it last drew
// (RGB24, the bottom row first) and hands a printed picture item its texture and bytes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/core/math.hpp"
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
// A camera may print: its row has createIds and fewer printed items than createAmount are out. At the
// limit "sound_error" plays; a row without createIds stays silent.
bool CanPrint(const BaseItem& camera);
// Where a printed item is made and dropped, and whether the pop follows the shutter sound.
struct PrintSpot {
    host::Vec2 createAt;
    host::Vec3 dropAt;
    bool checkPlatform = false;
    bool pop = true;
};
// Makes the item of that id at the spot on layer 0 and links it to the camera; a picture item among them
// gets the pixels (width x height) when given; then it is dropped and "sound_take_photo" (and the pop)
// plays. Null, nothing linked or heard, when the place cannot make it.
BaseItem* Print(BaseItem& camera, const std::string& id, const PrintSpot& spot, std::optional<Bytes> pixels,
                int width, int height);
// Takes the target away from the lens and the "Plane" (the camera goes).
void Release(BaseItem& camera, host::Camera* lens, std::shared_ptr<host::Texture>& target);

}  // namespace CameraPicture
