#include "core/base/languages.h"

#include <gtest/gtest.h>

#include "core/base/configuration.h"
#include "core/base/printout_texts.h"

namespace rg4 {
namespace {

class Languages : public testing::Test {
 protected:
  void SetUp() override { ResetLanguageTables(); }
  void TearDown() override { ResetLanguageTables(); }
};

TEST_F(Languages, StartTextsDifferFromTheGermanFillInTheirBlanksAndTheMenuEntry) {
  EXPECT_EQ(MenuText(MnuMenu), "Menu");
  EXPECT_EQ(MenuText(MnuExit), "&Beenden       ");
  for (int id : {MnuNew, MnuOpen, MnuSave, MnuSaveAs, MnuSettings, MnuExit})
    EXPECT_EQ(MenuText(id).back(), ' ') << id;
  EXPECT_EQ(MenuText(MnuFile), "&Datei");

  SetLanguage(LanguageGerman);
  EXPECT_EQ(MenuText(MnuMenu), "Menü");
  EXPECT_EQ(MenuText(MnuExit), "&Beenden");
  EXPECT_EQ(MenuText(MnuOpen), "Ö&ffnen...");
}

TEST_F(Languages, EveryListedLanguageFillsTheMenuTexts) {
  struct Case {
    int language;
    int id;
    const char* text;
  };
  const Case cases[] = {
      {LanguageEnglish, MnuSaveAs, "Save &As..."},
      {LanguageFrench, MnuView, "&Présentation"},
      {LanguageItalian, MnuHelp, "&Help"},
      {LanguageSwedish, MnuLanguage, "&Språk"},
      {LanguagePortuguese, MnuHelp, "Aj&uda"},
      {LanguageRomanian, MnuQuick, "&Vizualizare Rapida"},
      {LanguageKorean, MnuFile, "파일(&F)"},
      {LanguageSpanish, MnuDesign, "&Diseño/Proyecto"},
      {LanguageChinese, MnuCad, "CAD绘图"},
  };
  for (const auto& c : cases) {
    SetLanguage(c.language);
    EXPECT_EQ(MenuText(c.id), c.text) << c.language;
    EXPECT_EQ(Config().Language, c.language);
  }
}

// One rule for every language index the configuration can hold, whatever was selected before:
// German texts for German, for 0 and for unknown indexes; English texts for every other
// language; the printout follows the same rule as the dialogs' texts.
TEST_F(Languages, EveryLanguageFallsBackByOneRuleWhateverCameBefore) {
  for (int language = 0; language <= 13; ++language) {
    const bool known = language == LanguageGerman || language == LanguageEnglish ||
                       (language >= LanguageFrench && language <= LanguageSpanish) ||
                       language == LanguageChinese;
    const bool german = language == LanguageGerman || !known;
    for (int before : {LanguageGerman, LanguageEnglish, 10}) {
      SCOPED_TRACE(testing::Message() << "language " << language << " after " << before);
      SetLanguage(before);
      SetLanguage(language);
      EXPECT_EQ(Config().Language, language);
      EXPECT_EQ(TextLanguage(language), german ? LanguageGerman : LanguageEnglish);
      EXPECT_EQ(AppTexts().TxtHousing, german ? "Geh\x84use" : "Housing");
      EXPECT_EQ(AppTexts().PressureNames[1], german ? "Au\xE1"
                                                      "endruck"
                                                    : "Outer Pressure");
      EXPECT_EQ(StatusTexts().InvalidFormat,
                german ? "ung\x81ltiges Dateiformat" : "invalid file format");
      EXPECT_EQ(std::string(CurrentPrintoutTexts().Static), german ? "statisch" : "static");
      if (!known) {
        EXPECT_EQ(MenuText(MnuFile), "&Datei");
      }
    }
  }
}

TEST_F(Languages, SwitchingBackAndForthRestoresEveryEntry) {
  SetLanguage(LanguageEnglish);
  const AppTextTable english = AppTexts();
  std::vector<std::string> menu;
  for (int n = 1; n <= MenuTextCount; ++n) menu.push_back(MenuText(n));
  SetLanguage(LanguageGerman);
  EXPECT_EQ(AppTexts().TxtGrooveFill, "Nutf\x81llung");
  EXPECT_EQ(AppTexts().MotionNames[1], "dynamisch");
  SetLanguage(LanguageEnglish);
  EXPECT_EQ(AppTexts(), english);
  for (int n = 1; n <= MenuTextCount; ++n) EXPECT_EQ(MenuText(n), menu[n - 1]) << n;
}

TEST_F(Languages, TheWindowIsToldAfterEverySwitch) {
  int calls = 0;
  std::string seen;
  SetLanguageChangedHandler([&] {
    ++calls;
    seen = MenuText(MnuEdit);
  });
  SetLanguage(11);
  SetLanguage(LanguageEnglish);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(seen, "&Edit");  // the tables are filled before the window refreshes
}

}  // namespace
}  // namespace rg4
