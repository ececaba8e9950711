/*
 * Builds sprites whose rectangle and scale are checked at creation, so later code can divide by
 * the pixels per unit and the texture's size. fromTexture measures the whole texture and goes
 * through create, where the rules are kept.
 */
#include "host/render/sprite.hpp"

namespace host {

Result<std::shared_ptr<Sprite>> Sprite::create(std::shared_ptr<Texture> texture, PixelRect rect, Vec2 pivot,
                                               float pixelsPerUnit, std::string name) {
    using R = Result<std::shared_ptr<Sprite>>;
    if (!texture) return R::failure("sprite " + name + " has no texture");
    // Touching the far edge is allowed: x 96 with width 32 fits a texture 128 wide, x 97 does not.
    const bool inside = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                        rect.xMax() <= texture->width() && rect.yMax() <= texture->height();
    if (!inside) return R::failure("sprite " + name + " lies outside its texture " + texture->name());
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(pixelsPerUnit > 0)) return R::failure("sprite " + name + " needs a positive pixels-per-unit");
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    // A pivot of (0.5, 0) on a 64 x 32 rectangle becomes (32, 0).
    sprite->pivotPixels_ = {pivot.x * rect.width, pivot.y * rect.height};
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    sprite->name_ = std::move(name);
    return sprite;
}

Result<std::shared_ptr<Sprite>> Sprite::fromTexture(std::shared_ptr<Texture> texture, Vec2 pivot,
                                                    std::string name) {
    if (!texture) return Result<std::shared_ptr<Sprite>>::failure("sprite " + name + " has no texture");
    PixelRect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return create(std::move(texture), whole, pivot, kPixelsPerUnit, std::move(name));
}

}  // namespace host
