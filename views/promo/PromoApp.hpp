#pragma once
// One row of the promoted-apps list.
#include <string>

struct PromoApp {
    // Package name, compared with the installed packages.
    std::string id;
    std::string title;
    std::string des;
    std::string icon;
    // Stars shown, 0 to 5.
    int star = 0;
    // Opened when the row is tapped.
    std::string url;
    bool install = false;
};
