#pragma once
// A UI picture filled from a sprite bundle when it arrives: on a given object's image, or on a new object
// made under `parent` when there is no target. The image stays disabled until its picture has loaded.
// Nothing in the game uses it.
#include <functional>
#include <memory>
#include <string>

#include "core/events/BaseEvent.hpp"
#include "core/events/EventTarget.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/render/color.hpp"
#include "host/ui/image.hpp"

class SpriteLoader;

class ImageContainer final : public EventTarget {
  public:
    // The UI layer.
    static constexpr int DEFAULT_LAYER = 5;

    explicit ImageContainer(host::Transform* target);
    ImageContainer(std::string path, std::string resourceName, host::Transform* target,
                   std::string spriteName, int layer);
    ~ImageContainer() override;

    std::string path;
    std::string resourceName;
    // Empty: the first sprite of the bundle.
    std::string spriteName;
    host::Handle<host::Transform> transform;
    host::Handle<host::Transform> parent;
    host::Handle<host::ui::Image> image;
    int layer = DEFAULT_LAYER;
    std::shared_ptr<SpriteLoader> loader;
    std::function<void()> completeAction;
    host::Color color{1.0f, 1.0f, 1.0f, 1.0f};

    // Starts loading `path`; nothing without a path.
    void Init();
    void SetColor(host::Color value);
    // Loads another picture; the same one again only calls `completeAction`.
    void SetImage(const std::string& newPath, const std::string& newResourceName,
                  const std::string& newSpriteName, int newLayer);
    void OnLoadComplete(const BaseEvent& evt);

  private:
    void DropLoader();
};
