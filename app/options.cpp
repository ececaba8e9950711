/*
 * Turns the argument list into an Options value or into a failure with a readable reason.
 * parseOptions walks the list once, handling plain flags first and then options that take the next
 * argument as their value. Numbers and sizes go through strict helpers that accept a text only
 * when all of it is used.
 */
#include "app/options.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace app {

const char* const kUsage =
    "usage: pebbletown [options]\n"
    "  --headless             run without a window (fixed frame time and seed)\n"
    "  --fullscreen           fill the screen instead of a window\n"
    "  --script FILE          play the script FILE, then quit\n"
    "  --data-dir DIR         the persistent data folder (save archive, preferences, log)\n"
    "  --content-dir DIR      the read-only content folder (asset bundles)\n"
    "  --size WxH             screen size in pixels (default 1280x720)\n"
    "  --seed N               seed of the random generator (default 1 headless, else the clock)\n"
    "  --frames N             stop after N frames\n"
    "  --screenshot-dir DIR   where screenshots and dumps go (default DATA/screenshots)\n"
    "  --help                 this text\n";

namespace {
// from_chars stops at the first character it cannot use, so the end check is what refuses "12x". A
// number too large for T comes back as an error, and a leading space or plus sign is refused as
// well.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end && !text.empty();
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is not wholly a number. Width may already be written when the height fails, which does no harm
// as the caller then drops the options.
bool parseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), width) && parseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= 16384 && height <= 16384;
}
}  // namespace

host::Result<Options> parseOptions(const std::vector<std::string>& args) {
    using R = host::Result<Options>;
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        if (arg == "--fullscreen") {
            options.fullscreen = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        static constexpr const char* kValued[] = {
            "--script", "--data-dir", "--content-dir", "--screenshot-dir", "--size", "--seed", "--frames"};
        // An option with a value needs both an entry in this list and a branch below. With the
        // entry alone, it and its value would be accepted and ignored.
        if (std::find(std::begin(kValued), std::end(kValued), arg) == std::end(kValued))
            return R::failure("unknown option " + arg);
        if (i + 1 >= args.size()) return R::failure("option " + arg + " needs a value");
        // Moves the index past the value, so the loop does not read it as an option. When an
        // option is repeated, the last value wins.
        const std::string& value = args[++i];
        // An empty value is a mistake (an unset shell variable), never "none".
        if (value.empty()) return R::failure("option " + arg + " needs a value, not an empty one");
        if (arg == "--script") {
            options.scriptPath = value;
        } else if (arg == "--data-dir") {
            options.dataDir = value;
        } else if (arg == "--content-dir") {
            options.contentDir = value;
        } else if (arg == "--screenshot-dir") {
            options.screenshotDir = value;
        } else if (arg == "--size") {
            if (!parseSize(value, options.width, options.height))
                return R::failure("bad --size " + value + ", want WxH");
        } else if (arg == "--seed") {
            std::uint64_t seed;
            if (!parseNumber(value, seed)) return R::failure("bad --seed " + value);
            options.seed = seed;
        } else if (arg == "--frames") {
            std::uint64_t frames;
            if (!parseNumber(value, frames)) return R::failure("bad --frames " + value);
            options.frames = frames;
        }
    }
    return options;
}

}  // namespace app
