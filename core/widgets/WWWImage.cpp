#include "core/widgets/WWWImage.hpp"

#include <cmath>

#include "host/net/download.hpp"
#include "host/net/picture_texture.hpp"
#include "host/render/sprite.hpp"
#include "host/ui/rect_transform.hpp"

void WWWImage::Init(std::string address, host::ui::Image* image, Callback callback,
                    std::size_t maxReplyBytes) {
    url = std::move(address);
    img = image;
    action = std::move(callback);
    maxBytes = maxReplyBytes;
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
    std::shared_ptr<host::net::Download> download = host::net::Download::start(url, maxBytes);
    co_await host::waitFor(download);
    host::ui::Image* image = img.get();
    if (download->succeeded() && image) {
        // Kept at the size it is shown: a huge picture would hold its full size in memory for nothing.
        const host::ui::RectTransform* rect = host::ui::rectOf(image->object());
        const host::Vec2 shown = rect ? rect->sizeDelta() : host::Vec2{};
        auto side = [](float size) {
            return size >= 1.0f ? static_cast<int>(std::ceil(size)) : host::net::kMaxPictureSide;
        };
        host::Result<std::shared_ptr<host::Texture>> texture =
            host::net::pictureTexture(download->bytes(), url, side(shown.x), side(shown.y));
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
