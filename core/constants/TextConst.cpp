/*
 * Fills the two age check texts, TEXT_3 and TEXT_4, in the language of the device. InitLanguage
 * asks the host for the system language and calls one Init method, which hands its constant pair
 * to Apply, the one place here that assigns the texts. The texts are shared static state, so
 * InitLanguage has to run before the code that shows them, and a later call replaces both.
 */
#include "core/constants/TextConst.hpp"

#include "host/device.hpp"

namespace {

// One language's pair: text3 asks for the year of birth, text4 tells what the answer is used for.
// The constants below are filled by position, so swapping the two strings still compiles and shows
// them in the wrong places.
struct Texts {
    const char* text3;
    const char* text4;
};

// The separators in the Finnish and Italian texts are vertical bars on purpose: they are part of the texts.
constexpr Texts kChineseSimplified{"请输入你的出生年份以继续", "该信息仅用于年龄验证并不会被存储"};
constexpr Texts kChineseTraditional{"請輸入你的出生年份以繼續", "該信息僅用於年齡驗證並不會被存儲"};
constexpr Texts kDanish{"Bekræft venligst dit fødselsår for at fortsætte",
                        "Denne information bruges kun til aldersverificering og opbevares aldrig"};
constexpr Texts kDutch{
    "Kies je geboortejaar om verder te gaan",
    "De informatie wordt alleen gebruikt om je leeftijd te controleren en wordt niet opgeslagen"};
constexpr Texts kFinnish{"Jatka vahvistamalla syntymävuotesi",
                         "Tätä tietoa käytetään ainoastaan iän varmistamiseen| eikä sitä tallenneta"};
constexpr Texts kFrench{
    "Veuillez vérifier votre année de naissance pour continuer",
    "Cette information est uniquement utilisée pour la vérification de l'âge et elle n'est jamais stockée"};
constexpr Texts kGerman{"Bitte bestätigen sie ihr Geburtsjahr zum Fortfahren",
                        "Diese Daten werden nur zur Verifikation genutzt und niemals gespeichert"};
constexpr Texts kIndonesian{"Mohon verifikasikan tahun kelahiran Anda untuk melanjutkan",
                            "Informasi ini hanya digunakan untuk verifikasi usia dan tidak akan disimpan"};
constexpr Texts kItalian{
    "Per continuare| verifica il tuo anno di nascita",
    "Questa informazione viene utilizzata solo per la verifica dell'età e non viene mai memorizzata"};
constexpr Texts kJapanese{"続行するには、生まれたとしを にんしょうする必要があります",
                          "この情報はねんれいにんしょう目的のみで使用され、保存されることはありません"};
constexpr Texts kKorean{"계속하려면 생년월일을 확인하십시오",
                        "이 정보는 연령 확인에만 사용되며 저장되지 않습니다"};
constexpr Texts kPortuguese{
    "Favor verificar o seu ano de nascimento para continuar",
    "Esta informação é utilizada apenas para verificar a sua idade e nunca é guardada"};
constexpr Texts kRussian{"Для продолжения укажите свой год рождения",
                         "Данная информация используется для проверки возраста и не сохраняется нами"};
constexpr Texts kSpanish{"Indica tu año de nacimiento para poder continuar",
                         "Esta información es utilizada únicamente para comprobar la edad"};
constexpr Texts kSwedish{"Vänligen bekräfta ditt födelseår för att fortsätta",
                         "Denna uppgift används endast för åldersverifiering och lagras aldrig"};
constexpr Texts kTurkish{"Devam etmek için lütfen doğum tarihini gir",
                         "Bu bilgi sadece yaş onayı için kullanılmaktadır ve asla kaydedilmez"};
constexpr Texts kEnglish{"Please verify your year of birth to continue",
                         "This information is only used for age verification and is never stored"};

// Sets both texts together, so they do not end up in two languages. The strings are literals and
// live as long as the program, so nothing has to be freed or kept alive.
void Apply(const Texts& texts) {
    TextConst::TEXT_3 = texts.text3;
    TextConst::TEXT_4 = texts.text4;
}

}  // namespace

// On a Danish device the switch calls InitDanish, which applies kDanish, and TEXT_3 becomes the
// Danish request for the year of birth. A new language needs a Texts constant, an Init method
// declared in the class, and a case here; without the case its players get the default.
void TextConst::InitLanguage() {
    using host::device::Language;
    switch (host::device::systemLanguage()) {
        case Language::Chinese:
        case Language::ChineseSimplified:
            // The general Chinese value shares this branch, so only a device that reports
            // ChineseTraditional gets the traditional characters.
            InitChineseSimplified();
            // Without the break, control would run on into the next case, whose Apply would
            // overwrite both texts.
            break;
        case Language::ChineseTraditional:
            InitChineseTraditional();
            break;
        case Language::Danish:
            InitDanish();
            break;
        case Language::Dutch:
            InitDutch();
            break;
        case Language::Finnish:
            InitFinnish();
            break;
        case Language::French:
            InitFrench();
            break;
        case Language::German:
            InitGerman();
            break;
        case Language::Indonesian:
            InitIndonesian();
            break;
        case Language::Japanese:
            InitJapanese();
            break;
        case Language::Korean:
            InitKorean();
            break;
        case Language::Portuguese:
            InitPortuguese();
            break;
        case Language::Russian:
            InitRussian();
            break;
        case Language::Spanish:
            InitSpanish();
            break;
        case Language::Swedish:
            InitSwedish();
            break;
        case Language::Turkish:
            InitTurkish();
            break;
        // Italian has texts of its own but has never been selected: its players see English.
        default:
            // There is no case for English: an English device arrives here in the same way as one
            // whose language has no texts.
            InitEnglish();
            break;
    }
}

// This method and those below differ only in the constant they pass. Each sets its language
// without looking at the device; the choice is made in InitLanguage alone.
void TextConst::InitChineseSimplified() {
    Apply(kChineseSimplified);
}
void TextConst::InitChineseTraditional() {
    Apply(kChineseTraditional);
}
void TextConst::InitDanish() {
    Apply(kDanish);
}
void TextConst::InitDutch() {
    Apply(kDutch);
}
void TextConst::InitFinnish() {
    Apply(kFinnish);
}
void TextConst::InitFrench() {
    Apply(kFrench);
}
void TextConst::InitGerman() {
    Apply(kGerman);
}
void TextConst::InitIndonesian() {
    Apply(kIndonesian);
}
void TextConst::InitItalian() {
    Apply(kItalian);
}
void TextConst::InitJapanese() {
    Apply(kJapanese);
}
void TextConst::InitKorean() {
    Apply(kKorean);
}
void TextConst::InitPortuguese() {
    Apply(kPortuguese);
}
void TextConst::InitRussian() {
    Apply(kRussian);
}
void TextConst::InitSpanish() {
    Apply(kSpanish);
}
void TextConst::InitSwedish() {
    Apply(kSwedish);
}
void TextConst::InitTurkish() {
    Apply(kTurkish);
}
// Changing these texts also changes what players of every language without a case see.
void TextConst::InitEnglish() {
    Apply(kEnglish);
}
