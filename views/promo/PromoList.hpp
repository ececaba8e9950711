#pragma once
// The promoted-apps list: a JSON array of app objects, read into rows with apps already installed last.
// Outside input: an element that is not an object or has a key of the wrong type is dropped with a line on
// the host log; "star" is held to 0..5; at most PromoSettings::MAX_ROWS rows are kept.
#include <string>
#include <string_view>
#include <vector>

#include "host/result.hpp"
#include "views/promo/PromoApp.hpp"

class PromoList {
  public:
    PromoList() = delete;

    static constexpr int MAX_STAR = 5;

    // The rows in array order; empty text gives no rows. A text that is not a JSON array is a failure.
    static host::Result<std::vector<PromoApp>> Parse(std::string_view text);
    // Marks each row installed when `installed` holds exactly its id, and orders the rows: apps not
    // installed, then installed ones, each group in its original order.
    static void OrderByInstall(std::vector<PromoApp>& apps, const std::vector<std::string>& installed);
};
