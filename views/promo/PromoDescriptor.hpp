#pragma once
// The promotion descriptor: the button's picture, the list's address, the button's place and the lowest app
// version that shows it. Outside input: every key is checked before the title screen acts on it.
#include <string>
#include <string_view>

#include "host/core/math.hpp"
#include "host/result.hpp"

class PromoDescriptor {
  public:
    std::string icon;
    std::string url;
    // Set when "pos" held two finite numbers; otherwise the button keeps its layout position.
    bool hasPos = false;
    host::Vec2 pos{};
    // The lowest app version (times 100) that shows the button.
    int ver = 0;

    // A JSON object with "icon" and "url" (non-empty strings), "ver" (a whole number) and optionally "pos";
    // anything else is a failure that says why. A "pos" that is not "x,y" is only noted on the host log.
    static host::Result<PromoDescriptor> Parse(std::string_view text);
    // Whether an app of that version (times 100) shows the button.
    bool ShowsFor(int appVersion) const { return appVersion >= ver; }
};
