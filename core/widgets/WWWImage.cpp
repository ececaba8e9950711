#include "core/widgets/WWWImage.hpp"

#include "host/net/download.hpp"
#include "host/render/sprite.hpp"

void WWWImage::Init(std::string address, host::ui::Image* image, Callback callback) {
    url = std::move(address);
    img = image;
    action = std::move(callback);
}

void WWWImage::Load() {
    // A caller that waits for each callback must not wait for ever on an empty address.
    if (url.empty()) {
        if (action) action(*this);
        return;
    }
    startRoutine(LoadRoutine());
}

host::Routine WWWImage::LoadRoutine() {
    std::shared_ptr<host::net::Download> download = host::net::Download::start(url);
    co_await host::waitFor(download);
    host::ui::Image* image = img.get();
    if (download->succeeded() && image) {
        host::Result<std::shared_ptr<host::Texture>> texture = download->texture();
        if (texture) {
            host::Result<std::shared_ptr<host::Sprite>> sprite =
                host::Sprite::fromTexture(texture.value(), {0.0f, 0.0f});
            if (sprite) {
                image->setSprite(sprite.value());
                image->setNativeSize();
            }
        }
    }
    download.reset();
    // A copy: the callback may set a new one or load again.
    Callback callback = action;
    if (callback) callback(*this);
}
