#pragma once
// A picture from a web address shown in a UI image. The callback comes once per load, whether or not a
// picture arrived.
#include <cstddef>
#include <functional>
#include <string>

#include "host/core/component.hpp"
#include "host/core/handle.hpp"
#include "host/core/routine.hpp"
#include "host/ui/image.hpp"

class WWWImage final : public host::Component {
  public:
    using Callback = std::function<void(WWWImage&)>;

    WWWImage() : Component(host::Calls::None) {}

    // A reply longer than maxBytes fails; a picture larger than the image's rectangle is shrunk to it.
    void Init(std::string address, host::ui::Image* image, Callback callback, std::size_t maxBytes);
    // Downloads the picture on this object's routine; with no address, calls back at once with no picture.
    void Load();

    const std::string& Url() const { return url; }
    host::ui::Image* Img() const { return img.get(); }

  private:
    host::Routine LoadRoutine();

    std::string url;
    host::Handle<host::ui::Image> img;
    Callback action;
    std::size_t maxBytes = 0;
};
