/*
 * Checks which two texts TextConst holds after being initialised for each system language. The
 * language is set on the host, InitLanguage fills the shared TEXT_3 and TEXT_4, and these are
 * compared with a table. Italian has a test of its own, since its texts are reached by a direct
 * call and not through the system language.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/constants/TextConst.hpp"
#include "host/device.hpp"

namespace {

using host::device::Language;

// Kept as constants at file level because several rows of the table share them; the c_str pointers
// stored there remain valid as long as these strings live.
const std::string kEnglish3 = "Please verify your year of birth to continue";
const std::string kEnglish4 = "This information is only used for age verification and is never stored";

struct TextConstTest : ::testing::Test {
    // The system language is global to the host, so English is put back for the tests that follow.
    // The texts themselves stay as the last initialisation left them.
    void TearDown() override { host::device::setSystemLanguage(Language::English); }
    // The language must be set first, since InitLanguage chooses the texts by the system language
    // at the time of the call.
    static void InitFor(Language language) {
        host::device::setSystemLanguage(language);
        TextConst::InitLanguage();
    }
};

TEST_F(TextConstTest, LanguageTable) {
    struct Case {
        Language language;
        const char* text3;
        const char* text4;
    };
    // Chinese and ChineseSimplified share one text, and ChineseTraditional has its own. The bar in
    // the Finnish sentence is part of the expected string.
    const Case cases[] = {
        {Language::Chinese, "请输入你的出生年份以继续", "该信息仅用于年龄验证并不会被存储"},
        {Language::ChineseSimplified, "请输入你的出生年份以继续", "该信息仅用于年龄验证并不会被存储"},
        {Language::ChineseTraditional, "請輸入你的出生年份以繼續", "該信息僅用於年齡驗證並不會被存儲"},
        {Language::Danish, "Bekræft venligst dit fødselsår for at fortsætte",
         "Denne information bruges kun til aldersverificering og opbevares aldrig"},
        {Language::Dutch, "Kies je geboortejaar om verder te gaan",
         "De informatie wordt alleen gebruikt om je leeftijd te controleren en wordt niet opgeslagen"},
        {Language::Finnish, "Jatka vahvistamalla syntymävuotesi",
         "Tätä tietoa käytetään ainoastaan iän varmistamiseen| eikä sitä tallenneta"},
        {Language::French, "Veuillez vérifier votre année de naissance pour continuer",
         "Cette information est uniquement utilisée pour la vérification de l'âge et elle n'est jamais "
         "stockée"},
        {Language::German, "Bitte bestätigen sie ihr Geburtsjahr zum Fortfahren",
         "Diese Daten werden nur zur Verifikation genutzt und niemals gespeichert"},
        {Language::Indonesian, "Mohon verifikasikan tahun kelahiran Anda untuk melanjutkan",
         "Informasi ini hanya digunakan untuk verifikasi usia dan tidak akan disimpan"},
        {Language::Japanese, "続行するには、生まれたとしを にんしょうする必要があります",
         "この情報はねんれいにんしょう目的のみで使用され、保存されることはありません"},
        {Language::Korean, "계속하려면 생년월일을 확인하십시오",
         "이 정보는 연령 확인에만 사용되며 저장되지 않습니다"},
        {Language::Portuguese, "Favor verificar o seu ano de nascimento para continuar",
         "Esta informação é utilizada apenas para verificar a sua idade e nunca é guardada"},
        {Language::Russian, "Для продолжения укажите свой год рождения",
         "Данная информация используется для проверки возраста и не сохраняется нами"},
        {Language::Spanish, "Indica tu año de nacimiento para poder continuar",
         "Esta información es utilizada únicamente para comprobar la edad"},
        {Language::Swedish, "Vänligen bekräfta ditt födelseår för att fortsätta",
         "Denna uppgift används endast för åldersverifiering och lagras aldrig"},
        {Language::Turkish, "Devam etmek için lütfen doğum tarihini gir",
         "Bu bilgi sadece yaş onayı için kullanılmaktadır ve asla kaydedilmez"},
        // Languages without a table of their own, Italian included, get English.
        {Language::English, kEnglish3.c_str(), kEnglish4.c_str()},
        {Language::Norwegian, kEnglish3.c_str(), kEnglish4.c_str()},
        {Language::Polish, kEnglish3.c_str(), kEnglish4.c_str()},
        {Language::Italian, kEnglish3.c_str(), kEnglish4.c_str()},
        {Language::Other, kEnglish3.c_str(), kEnglish4.c_str()},
    };
    // The texts are static and overwritten on each pass, so they must be compared before the next
    // language is set.
    for (const Case& c : cases) {
        InitFor(c.language);
        // The number printed on failure is the enum value of the language, which identifies the
        // row that failed.
        EXPECT_EQ(TextConst::TEXT_3, c.text3) << static_cast<int>(c.language);
        EXPECT_EQ(TextConst::TEXT_4, c.text4) << static_cast<int>(c.language);
    }
}

TEST_F(TextConstTest, ItalianTableExistsButIsOnlyCalledDirectly) {
    // InitLanguage would give the English texts for Italian, so the Italian ones are filled in by
    // calling their function directly. The bar in TEXT_3 belongs to the expected text here as
    // well.
    TextConst::InitItalian();
    EXPECT_EQ(TextConst::TEXT_3, "Per continuare| verifica il tuo anno di nascita");
    EXPECT_EQ(
        TextConst::TEXT_4,
        "Questa informazione viene utilizzata solo per la verifica dell'età e non viene mai memorizzata");
}

}  // namespace
