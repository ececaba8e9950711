#pragma once
// Device services: screen size, system language, local clock, build platform.
#include <string>

namespace host::device {

enum class Platform { Editor = 0, PC = 1, Android = 2, IOS = 3 };
Platform platform();

int screenWidth();
int screenHeight();
void setScreenSize(int width, int height);

// The system languages the host tells apart; anything unrecognised reads as Other.
enum class Language { Other, Chinese, ChineseSimplified, ChineseTraditional, Danish, Dutch, Finnish, French,
                      German, Indonesian, Italian, Japanese, Korean, Norwegian, Polish, Portuguese, Russian,
                      Spanish, Swedish, Turkish, English };
// Mapped from LANGUAGE / LC_ALL / LC_MESSAGES / LANG unless set.
Language systemLanguage();
void setSystemLanguage(Language language);

struct LocalTime {
    int year, month, day, hour, minute, second;
};
// The local date and time; injectable so tests can pick the hour.
LocalTime localTime();
void setLocalTimeOverride(const LocalTime* fixed);

void setSleepTimeout(int seconds);
void setTargetFrameRate(int framesPerSecond);
int targetFrameRate();

}  // namespace host::device
