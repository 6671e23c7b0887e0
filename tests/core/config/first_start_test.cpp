#include "core/config/first_start_locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "config_test_support.h"
#include "core/app/commands.h"
#include "core/base/languages.h"
#include "core/config/config_file.h"
#include "core/config/config_layout.h"
#include "core/headless_platform.h"
#include "core/util/program_folders.h"

namespace rg4 {
namespace {

struct LocaleCase {
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  LocaleKind kind;
};

// nullptr: not set.
const LocaleCase kLocales[] = {
    {nullptr, nullptr, "de_DE.UTF-8", LocaleKind::German},
    {nullptr, nullptr, "de_AT", LocaleKind::German},
    {nullptr, nullptr, "en_US.UTF-8", LocaleKind::Other},
    {nullptr, nullptr, "fr_FR.UTF-8", LocaleKind::Other},
    {nullptr, nullptr, "C", LocaleKind::Unnamed},
    {nullptr, nullptr, "C.UTF-8", LocaleKind::Unnamed},
    {nullptr, nullptr, "POSIX", LocaleKind::Unnamed},
    {nullptr, nullptr, nullptr, LocaleKind::Unnamed},
    {"", "", "", LocaleKind::Unnamed},
    // LC_ALL decides over everything, LC_MESSAGES over LANG; empty ones do not count.
    {"de_CH.UTF-8", "en_GB", "en_US", LocaleKind::German},
    {"en_US.UTF-8", nullptr, "de_DE.UTF-8", LocaleKind::Other},
    {"C", nullptr, "de_DE.UTF-8", LocaleKind::Unnamed},
    {nullptr, "de_DE.UTF-8", "en_US.UTF-8", LocaleKind::German},
    {nullptr, "en_US.UTF-8", "de_DE.UTF-8", LocaleKind::Other},
    {"", "", "de_DE", LocaleKind::German},
};

TEST(FirstStartLocale, ClassifiesTheMessagesLocale) {
  for (const auto& t : kLocales) {
    const std::map<std::string, const char*> env = {
        {"LC_ALL", t.lcAll}, {"LC_MESSAGES", t.lcMessages}, {"LANG", t.lang}};
    const auto kind = ClassifyLocale([&env](const char* name) {
      const auto it = env.find(name);
      return it == env.end() ? nullptr : it->second;
    });
    EXPECT_EQ(kind, t.kind) << (t.lcAll ? t.lcAll : "-") << " "
                            << (t.lcMessages ? t.lcMessages : "-") << " "
                            << (t.lang ? t.lang : "-");
  }
}

// Sets the locale variables for one test and restores them afterwards.
class LocaleEnvironment {
 public:
  LocaleEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* name : kNames) {
      const char* v = std::getenv(name);
      saved_[name] = v ? std::optional<std::string>(v) : std::nullopt;
    }
    Set("LC_ALL", lcAll);
    Set("LC_MESSAGES", lcMessages);
    Set("LANG", lang);
  }
  ~LocaleEnvironment() {
    for (const auto& [name, value] : saved_) Set(name.c_str(), value ? value->c_str() : nullptr);
  }

 private:
  static void Set(const char* name, const char* value) {
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::map<std::string, std::optional<std::string>> saved_;
};

class FirstStart : public test::ConfigFolderTest {
 protected:
  void SetUp() override {
    ConfigFolderTest::SetUp();
    ConfigFolder() = dir / "current/";
    SetPlatform(&platform);
  }
  HeadlessPlatform platform;
};

struct Expected {
  const char* lang;
  int language, separator, spreadsheet;
};
const Expected kThreeStarts[] = {
    {"de_DE.UTF-8", LanguageGerman, 2, 2},
    {"en_US.UTF-8", LanguageEnglish, 1, 1},
    {"C", 0, 1, 2},
};

TEST_F(FirstStart, WithoutAnyFileTheLocaleDecides) {
  for (const auto& t : kThreeStarts) {
    SCOPED_TRACE(t.lang);
    LocaleEnvironment env(nullptr, nullptr, t.lang);
    ResetConfig();
    Isolate();
    ConfigFolder() = dir / "current/";
    ReadConfiguration();
    EXPECT_EQ(Config().Language, t.language);
    EXPECT_EQ(Config().DecimalSeparator, t.separator);
    EXPECT_EQ(Config().SpreadsheetDecimalSeparator, t.spreadsheet);
  }
}

TEST_F(FirstStart, TheInstalledDefaultFileIsStillAFirstStart) {
  Config().HelpLevel = 2;
  dir.Write("data/rg4.cfg", ConfigurationText());
  for (const auto& t : kThreeStarts) {
    SCOPED_TRACE(t.lang);
    LocaleEnvironment env(nullptr, nullptr, t.lang);
    ResetConfig();
    Isolate();
    ConfigFolder() = dir / "current/";
    ReadConfiguration();
    EXPECT_EQ(Config().HelpLevel, 2);
    EXPECT_EQ(Config().Language, t.language);
    EXPECT_EQ(Config().DecimalSeparator, t.separator);
    EXPECT_EQ(Config().SpreadsheetDecimalSeparator, t.spreadsheet);
  }
}

TEST_F(FirstStart, AFileOfTheUsersOwnIsNeverOverruled) {
  Config().DecimalSeparator = 2;
  const std::string text = ConfigurationText();  // German start language, commas, Excel commas
  for (const char* place : {"current/rg4.cfg", "user/rg4.cfg"}) {
    SCOPED_TRACE(place);
    const std::string file = dir.Write(place, text);
    LocaleEnvironment env("en_US.UTF-8", nullptr, nullptr);
    ResetConfig();
    Isolate();
    ConfigFolder() = dir / "current/";
    ReadConfiguration();
    EXPECT_EQ(Config().Language, 0);
    EXPECT_EQ(Config().DecimalSeparator, 2);
    std::filesystem::remove(file);
  }
}

TEST_F(FirstStart, TheLanguageChosenInTheMenuIsKeptAcrossARestart) {
  // A first start writes nothing until the user chooses.
  ReadConfiguration();
  Shell().Cancelled = false;
  EXPECT_FALSE(std::filesystem::exists(dir / "user/rg4.cfg"));
  LanguageCommand(LanguageEnglish);
  EXPECT_FALSE(Shell().Cancelled);
  ASSERT_TRUE(std::filesystem::exists(dir / "user/rg4.cfg"));

  ResetConfig();
  ResetLanguageTables();
  Isolate();
  ConfigFolder() = dir / "current/";
  ReadConfiguration();
  EXPECT_EQ(Config().Language, LanguageEnglish);
}

TEST_F(FirstStart, KeepingTheLanguageLeavesTheOtherStoredSettingsAsTheyWere) {
  Config().HelpLevel = 2;
  dir.Write("user/rg4.cfg", ConfigurationText());
  ResetConfig();
  Isolate();
  ConfigFolder() = dir / "current/";
  ReadConfiguration();
  // Changed in this run but not saved: stays unsaved.
  Config().HelpLevel = 0;
  Config().UnitSystem = 1;
  LanguageCommand(LanguageRomanian);

  ResetConfig();
  Isolate();
  ReadConfigurationFile(dir / "user/rg4.cfg");
  EXPECT_EQ(Config().Language, LanguageRomanian);
  EXPECT_EQ(Config().HelpLevel, 2);
  EXPECT_EQ(Config().UnitSystem, 0);
}

}  // namespace
}  // namespace rg4
