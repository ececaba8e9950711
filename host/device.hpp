#pragma once
// Device services: screen size, system language, local clock, build platform.
#include <string>
#include <string_view>

namespace host::device {

enum class Platform { Editor = 0, PC = 1, Android = 2, IOS = 3 };
Platform platform();

int screenWidth();
int screenHeight();
void setScreenSize(int width, int height);

// The system languages the host tells apart; anything unrecognised reads as Other.
enum class Language {
    Other,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Danish,
    Dutch,
    Finnish,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Swedish,
    Turkish,
    English
};
// Mapped from LANGUAGE / LC_ALL / LC_MESSAGES / LANG unless set.
Language systemLanguage();
// A locale name ("pt_BR.UTF-8", "zh_TW", "zh-Hans") as one of the languages above.
Language languageFromLocale(std::string_view locale);
void setSystemLanguage(Language language);

struct LocalTime {
    int year, month, day, hour, minute, second;
};
// The local date and time; injectable so tests can pick the hour.
LocalTime localTime();
void setLocalTimeOverride(const LocalTime* fixed);

void setSleepTimeout(int seconds);
int sleepTimeout();
void setTargetFrameRate(int framesPerSecond);
int targetFrameRate();

}  // namespace host::device
