#pragma once
// The texts of the parental gate in the system language.
#include <string>

class TextConst {
  public:
    TextConst() = delete;

    // The gate's prompt for the year of birth.
    static inline std::string TEXT_3;
    // The gate's notice that the answer is not kept.
    static inline std::string TEXT_4;

    // Fills the texts for the host's system language; any language without texts of its own gets English.
    static void InitLanguage();

    static void InitChineseSimplified();
    static void InitChineseTraditional();
    static void InitDanish();
    static void InitDutch();
    static void InitFinnish();
    static void InitFrench();
    static void InitGerman();
    static void InitIndonesian();
    static void InitItalian();
    static void InitJapanese();
    static void InitKorean();
    static void InitPortuguese();
    static void InitRussian();
    static void InitSpanish();
    static void InitSwedish();
    static void InitTurkish();
    static void InitEnglish();
};
