/*
 * Keeps the device settings in one process-wide record that setters write and getters read;
 * setting a size, timeout or frame rate here only stores the number. Language and local time also
 * have an outside source, the environment's locale and the system clock, which is used while no
 * value has been set. The language is looked up once and kept, whereas the clock is read on each
 * call.
 */
#include "host/device.hpp"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace host::device {
namespace {
struct DeviceState {
    int width = 1280;
    int height = 720;
    // Empty until it is first asked for or set.
    std::optional<Language> language;
    std::optional<LocalTime> fixedTime;
    int sleepTimeout = 0;
    int frameRate = 60;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
DeviceState& state() {
    static DeviceState s;
    return s;
}

struct LanguageCode {
    std::string_view code;
    Language language;
};

// ISO 639 codes of the languages the texts know; Chinese is told apart by region or script below.
constexpr LanguageCode kLanguages[] = {
    {"da", Language::Danish},     {"nl", Language::Dutch},     {"fi", Language::Finnish},
    {"fr", Language::French},     {"de", Language::German},    {"id", Language::Indonesian},
    {"in", Language::Indonesian}, {"it", Language::Italian},   {"ja", Language::Japanese},
    {"ko", Language::Korean},     {"nb", Language::Norwegian}, {"nn", Language::Norwegian},
    {"no", Language::Norwegian},  {"pl", Language::Polish},    {"pt", Language::Portuguese},
    {"ru", Language::Russian},    {"es", Language::Spanish},   {"sv", Language::Swedish},
    {"tr", Language::Turkish},    {"en", Language::English},
};

// The first locale the environment names, in the order the C library itself honours them.
std::string environmentLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as unset, and the next one is tried.
        if (!value || !*value) continue;
        std::string locale(value);
        // LANGUAGE may list several, separated by colons.
        locale = locale.substr(0, locale.find(':'));
        // LANGUAGE=":de" is cut to an empty name, so the search goes on to LC_ALL and does not
        // reach "de".
        if (!locale.empty()) return locale;
    }
    return {};
}
}  // namespace

Language languageFromLocale(std::string_view locale) {
    // "pt_BR.UTF-8" is cut to "pt". The match is exact and case-sensitive, so "PT", "C" and an
    // empty name all end as Other.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code == "zh") {
        // The part after the code decides: "zh_TW" leaves "_TW" and is Traditional, "zh-Hans" is
        // Simplified, and "zh" or "zh.UTF-8" names neither and stays plain Chinese.
        const std::string_view rest = locale.substr(code.size());
        if (rest.find("Hant") != std::string_view::npos || rest.find("TW") != std::string_view::npos ||
            rest.find("HK") != std::string_view::npos || rest.find("MO") != std::string_view::npos)
            return Language::ChineseTraditional;
        if (rest.find("Hans") != std::string_view::npos || rest.find("CN") != std::string_view::npos ||
            rest.find("SG") != std::string_view::npos)
            return Language::ChineseSimplified;
        return Language::Chinese;
    }
    for (const LanguageCode& entry : kLanguages) {
        if (entry.code == code) return entry.language;
    }
    return Language::Other;
}

Platform platform() {
    return Platform::PC;
}

int screenWidth() {
    return state().width;
}
int screenHeight() {
    return state().height;
}
void setScreenSize(int width, int height) {
    state().width = width;
    state().height = height;
}

Language systemLanguage() {
    // The result is stored, so later changes to the environment go unnoticed.
    if (!state().language) state().language = languageFromLocale(environmentLocale());
    return *state().language;
}

void setSystemLanguage(Language language) {
    state().language = language;
}

LocalTime localTime() {
    if (state().fixedTime) return *state().fixedTime;
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

// The time is copied, so the caller's value need not outlive the call; null returns to the real
// clock.
void setLocalTimeOverride(const LocalTime* fixed) {
    if (fixed) {
        state().fixedTime = *fixed;
    } else {
        state().fixedTime.reset();
    }
}

void setSleepTimeout(int seconds) {
    state().sleepTimeout = seconds;
}
int sleepTimeout() {
    return state().sleepTimeout;
}
void setTargetFrameRate(int framesPerSecond) {
    state().frameRate = framesPerSecond;
}
int targetFrameRate() {
    return state().frameRate;
}

}  // namespace host::device
