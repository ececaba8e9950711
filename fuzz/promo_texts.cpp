// Feeds the promotion's readers arbitrary downloaded text: the first byte chooses the descriptor, the list or
// the app version.
#include <cstdint>
#include <string_view>

#include "host/log.hpp"
#include "views/promo/AppVersion.hpp"
#include "views/promo/PromoDescriptor.hpp"
#include "views/promo/PromoList.hpp"

// Takes the first byte modulo 3 as the choice of parser and hands it the rest as text, so a first
// byte of 4 goes to the list. Rows that parse are also copied and ordered, and a parsed descriptor
// is queried with 100.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        host::setLogSink([](host::LogLevel, std::string_view, void*) {}, nullptr);
        return true;
    }();
    (void)quiet;
    // Must come before data[0] is read and before size - 1, which would wrap on empty input.
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
        case 0:
            if (auto descriptor = PromoDescriptor::Parse(text)) descriptor->ShowsFor(100);
            break;
        case 1:
            if (auto rows = PromoList::Parse(text)) {
                std::vector<PromoApp> apps = rows.value();
                PromoList::OrderByInstall(apps, {"a", ""});
            }
            break;
        default:
            AppVersion::Hundredths(text);
    }
    return 0;
}
