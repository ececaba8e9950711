#pragma once
// The title screen's promotion fetch: the descriptor on the endpoint, then the list it names, then the
// button's picture, one after the other, each capped in size. Nothing is fetched without an endpoint or
// with an app version that is not major.minor.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "host/core/routine.hpp"
#include "host/net/download.hpp"
#include "views/promo/PromoOffer.hpp"

class PromoDownload {
  public:
    PromoDownload() = delete;

    using OfferHandler = std::function<void(PromoOffer&)>;

    // Calls `onOffer` once all three arrived sound and the app version reaches the descriptor's "ver", unless
    // `alive` has expired by then (the fetch then ends at its next step). A failure ends the fetch with a
    // line on the host log and no call.
    static host::Routine Run(std::weak_ptr<const void> alive, OfferHandler onOffer);
};
