#pragma once
// Downloaded picture bytes as a texture for sprites: PNG keeps its alpha, JPEG is opaque.
#include <memory>
#include <string>

#include "host/files.hpp"
#include "host/render/texture.hpp"
#include "host/result.hpp"

namespace host::net {

// Same checks as inspectPicture. A sprite of the whole picture with its pivot at the lower-left corner is
// Sprite::fromTexture(texture, {0, 0}).
Result<std::shared_ptr<Texture>> pictureTexture(const Bytes& bytes, std::string name);
// As pictureTexture, shrunk (keeping its shape) to fit maxWidth x maxHeight when larger: a picture is kept at
// the size it is shown, not the size it was sent.
Result<std::shared_ptr<Texture>> pictureTexture(const Bytes& bytes, std::string name, int maxWidth,
                                                int maxHeight);

}  // namespace host::net
