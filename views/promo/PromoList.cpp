/*
 * Reads the downloaded array into rows and later sorts them by what is installed. Parse hands each
 * element to a reader that either yields a whole row or nothing, so one bad element costs only
 * itself. Ordering is a separate step that works on rows already read and needs the installed
 * package names.
 */
#include "views/promo/PromoList.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_set>

#include "host/log.hpp"
#include "views/promo/PromoSettings.hpp"

namespace {

using Json = nlohmann::json;

// Missing keys read as empty; a key of another type makes the element unusable.
bool ReadText(const Json& object, const char* key, std::string& out) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return true;
    if (!found->is_string()) return false;
    // Written only when a string is present, so a missing or null key leaves the caller's default
    // in place.
    out = found->get<std::string>();
    return true;
}

bool ReadStar(const Json& object, int& out) {
    auto found = object.find("star");
    if (found == object.end() || found->is_null()) return true;
    if (!found->is_number()) return false;
    // Read as a double and cast only after the clamp, since casting a huge double to int is
    // undefined. The cast drops the fraction: 4.9 gives 4, and -2 gives 0.
    const double stars = found->get<double>();
    // NaN cannot come from JSON; huge and negative counts are held to what a row can show.
    out = static_cast<int>(std::clamp(stars, 0.0, static_cast<double>(PromoList::MAX_STAR)));
    return true;
}

// The text cut after `maxChars` characters (never inside one), marked as cut.
std::string Cut(std::string text, std::size_t maxChars) {
    std::size_t chars = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A character starts at every byte that does not continue one.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
        // Compares before counting, so with a limit of 60 the cut falls at the start of the 61st
        // character and a text of exactly 60 stays whole. The dots come on top of the limit.
        if (chars++ == maxChars) {
            text.resize(at);
            text += "...";
            break;
        }
    }
    return text;
}

std::optional<PromoApp> ReadApp(const Json& element) {
    if (!element.is_object()) return std::nullopt;
    PromoApp app;
    const bool sound = ReadText(element, "id", app.id) && ReadText(element, "title", app.title) &&
                       ReadText(element, "des", app.des) && ReadText(element, "icon", app.icon) &&
                       ReadText(element, "url", app.url) && ReadStar(element, app.star);
    if (!sound) return std::nullopt;
    // Only the displayed texts are cut; a shortened id would no longer match a package, nor a
    // shortened url its page.
    app.title = Cut(std::move(app.title), PromoSettings::MAX_TITLE_CHARS);
    app.des = Cut(std::move(app.des), PromoSettings::MAX_DESCRIPTION_CHARS);
    return app;
}

}  // namespace

host::Result<std::vector<PromoApp>> PromoList::Parse(std::string_view text) {
    using Rows = std::vector<PromoApp>;
    // Tested before parsing, because empty text is not valid JSON and would otherwise end as a
    // failure.
    if (text.empty()) return Rows{};
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!root.is_array()) return host::Result<Rows>::failure("not a JSON array");
    Rows rows;
    for (std::size_t i = 0; i < root.size(); ++i) {
        // Counts kept rows, not elements: of 52 elements with the first unusable, the next 50 are
        // kept and the last brings the warning. An array of exactly 50 gives none.
        if (rows.size() == PromoSettings::MAX_ROWS) {
            host::logWarning("PromoList: only the first " + std::to_string(PromoSettings::MAX_ROWS) + " of " +
                             std::to_string(root.size()) + " apps are shown");
            break;
        }
        std::optional<PromoApp> app = ReadApp(root[i]);
        if (!app) {
            host::logWarning("PromoList: app " + std::to_string(i) +
                             " dropped, not an object of text keys and a star count");
            continue;
        }
        rows.push_back(std::move(*app));
    }
    return rows;
}

void PromoList::OrderByInstall(std::vector<PromoApp>& apps, const std::vector<std::string>& installed) {
    const std::unordered_set<std::string> names(installed.begin(), installed.end());
    // The flag is set either way, so a second call with a newer list of packages corrects the
    // earlier marks. With a and c installed, rows a, b, c become b, a, c.
    for (PromoApp& app : apps) app.install = names.count(app.id) != 0;
    std::stable_partition(apps.begin(), apps.end(), [](const PromoApp& app) { return !app.install; });
}
