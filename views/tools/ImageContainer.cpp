/*
 * Fills a UI image from a sprite loader that reports back through an event. Starting a load
 * replaces the loader held so far, so at most one is held at a time. When the event arrives, the
 * handler finds or creates the image, gives it the sprite and colour, lets the loader go and then
 * tells the caller through the completion action.
 */
#include "views/tools/ImageContainer.hpp"

#include "core/assets/SpriteLoader.hpp"
#include "core/events/LoadEvent.hpp"
#include "host/core/world.hpp"
#include "host/ui/rect_transform.hpp"

ImageContainer::ImageContainer(host::Transform* target) : transform(target) {
    host::ui::Image* targetImage = target ? target->getComponent<host::ui::Image>() : nullptr;
    image = targetImage;
    if (targetImage) targetImage->setEnabled(false);
}

// Delegates so that the target's image is looked up and disabled in one place. Nothing loads yet;
// that takes a call to Init.
ImageContainer::ImageContainer(std::string pathValue, std::string resourceNameValue, host::Transform* target,
                               std::string spriteNameValue, int layerValue)
    : ImageContainer(target) {
    path = std::move(pathValue);
    resourceName = std::move(resourceNameValue);
    spriteName = std::move(spriteNameValue);
    layer = layerValue;
}

ImageContainer::~ImageContainer() {
    // The loader's handler is bound to this object, so the loader must not be left running past
    // it.
    DropLoader();
}

void ImageContainer::DropLoader() {
    if (!loader) return;
    // Moved to a local first: the member is already empty while Destroy runs, and the loader stays
    // alive until that call returns.
    std::shared_ptr<SpriteLoader> old = std::move(loader);
    // The bundle stays: other pictures may come from it.
    old->Destroy(false);
}

void ImageContainer::Init() {
    // Comes before the path test, so Init with an empty path also drops a load under way.
    DropLoader();
    if (path.empty()) return;
    loader = std::make_shared<SpriteLoader>(path, resourceName, true, false);
    // Bound before Load, so a completion raised during that call is not missed.
    loader->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &ImageContainer::OnLoadComplete));
    loader->Load();
}

void ImageContainer::SetColor(host::Color value) {
    // Kept as well as applied, because OnLoadComplete sets it again once a picture has arrived.
    color = value;
    if (host::ui::Image* target = image.get()) target->setColor(value);
}

void ImageContainer::SetImage(const std::string& newPath, const std::string& newResourceName,
                              const std::string& newSpriteName, int newLayer) {
    if (newPath == path && newResourceName == resourceName && newSpriteName == spriteName) {
        if (completeAction) completeAction();
        return;
    }
    path = newPath;
    resourceName = newResourceName;
    spriteName = newSpriteName;
    layer = newLayer;
    // Zero alpha hides the previous picture while the next one loads; OnLoadComplete puts the
    // stored colour back.
    if (host::ui::Image* target = image.get()) target->setColor({1.0f, 1.0f, 1.0f, 0.0f});
    Init();
}

void ImageContainer::OnLoadComplete(const BaseEvent& evt) {
    if (!transform) {
        host::World* world = host::World::current();
        if (!world) return;
        host::Object* made = world->createObject(resourceName);
        made->setLayer(layer);
        made->setParent(parent.get(), false);
        made->addComponent<host::ui::RectTransform>();
        transform = made;
        image = made->addComponent<host::ui::Image>();
    } else if (!image) {
        image = transform->getComponent<host::ui::Image>();
    }
    host::ui::Image* target = image.get();
    if (target && loader) {
        std::shared_ptr<host::Sprite> sprite =
            spriteName.empty() ? (loader->resource.empty() ? nullptr : loader->resource.front())
                               : loader->GetSprite(spriteName);
        if (sprite) target->setSprite(std::move(sprite));
        target->setColor(color);
        target->setEnabled(true);
        // Must follow setSprite, as the native size is taken from the sprite.
        target->setNativeSize();
    }
    // Dropped before the action runs, so an action that calls SetImage starts a new loader that
    // this call leaves alone.
    DropLoader();
    if (completeAction) completeAction();
}
