/*
 * Runs the promotion fetch as one coroutine that suspends at three downloads, where each reply
 * supplies or permits the next request. After every wait the owner's lifetime is tested before the
 * reply is used. Settings are checked before the first request, and the version before the list is
 * asked for. Results gather in one offer, which is handed over only at the very end.
 */
#include "views/promo/PromoDownload.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/base/Trace.hpp"
#include "host/log.hpp"
#include "host/net/net_settings.hpp"
#include "views/promo/AppVersion.hpp"
#include "views/promo/PromoList.hpp"
#include "views/promo/PromoSettings.hpp"

namespace {

// Only writes the log line; the caller still has to end the coroutine itself.
void GiveUp(std::string_view why) {
    host::logWarning("PromoDownload: no promotion, " + std::string(why));
}

bool Failed(const host::net::Download& download, const char* what) {
    if (download.succeeded()) return false;
    GiveUp(std::string(what) + " not downloaded from " + download.url() + ": " + download.error());
    return true;
}

}  // namespace

host::Routine PromoDownload::Run(std::weak_ptr<const void> alive, OfferHandler onOffer) {
    const std::string descriptorUrl = PromoSettings::DescriptorUrl();
    if (descriptorUrl.empty()) {
        Trace::Log("PromoDownload: no promotion endpoint set");
        co_return;
    }
    const std::optional<int> version = AppVersion::Hundredths(PromoSettings::appVersion);
    if (!version) {
        GiveUp("the app version \"" + PromoSettings::appVersion + "\" is not major.minor");
        co_return;
    }

    std::shared_ptr<host::net::Download> descriptorDownload =
        host::net::Download::start(descriptorUrl, PromoSettings::MAX_DESCRIPTOR_BYTES);
    co_await host::waitFor(descriptorDownload);
    // The lifetime test comes first, so a fetch whose owner has gone ends without a warning even
    // when the download failed.
    if (alive.expired() || Failed(*descriptorDownload, "the descriptor")) co_return;
    host::Result<PromoDescriptor> descriptor = PromoDescriptor::Parse(descriptorDownload->text());
    descriptorDownload.reset();
    if (!descriptor) {
        GiveUp("the descriptor is unusable: " + descriptor.error());
        co_return;
    }
    if (!descriptor->ShowsFor(*version)) {
        Trace::Log("PromoDownload: the promotion asks for a later app version");
        co_return;
    }

    std::shared_ptr<host::net::Download> listDownload =
        host::net::Download::start(descriptor->url, PromoSettings::MAX_LIST_BYTES);
    co_await host::waitFor(listDownload);
    if (alive.expired() || Failed(*listDownload, "the list")) co_return;
    // The list text is copied into the offer because the download is released next. The descriptor
    // is moved, so from here on it is read through the offer.
    PromoOffer offer{std::move(descriptor).value(), std::string(listDownload->text()), nullptr};
    listDownload.reset();
    // Parsed here only to prove the list usable before the picture is fetched; the rows are
    // dropped and the offer carries the text. An array whose elements were all unusable counts as
    // holding no app.
    host::Result<std::vector<PromoApp>> rows = PromoList::Parse(offer.listText);
    if (!rows || rows->empty()) {
        GiveUp(rows ? std::string("the list holds no app") : "the list is unusable: " + rows.error());
        co_return;
    }

    std::shared_ptr<host::net::Download> iconDownload =
        host::net::Download::start(offer.descriptor.icon, PromoSettings::MAX_ICON_BYTES);
    co_await host::waitFor(iconDownload);
    if (alive.expired() || Failed(*iconDownload, "the button's picture")) co_return;
    host::Result<std::shared_ptr<host::Texture>> icon = iconDownload->texture();
    iconDownload.reset();
    if (!icon) {
        GiveUp("the button's picture is unusable: " + icon.error());
        co_return;
    }
    offer.icon = std::move(icon).value();
    // The offer lives in this coroutine and goes when it ends, so the handler must move or copy
    // out what it wants to keep. No wait lies between the last lifetime test and this call.
    if (onOffer) onOffer(offer);
}
