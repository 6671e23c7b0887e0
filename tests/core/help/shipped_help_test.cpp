// The help files the program ships, read through the program's own lookup: every help number
// the code uses has a text in German and in English, the files keep their byte rules, and every
// picture they name is one of the agreed help pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "core/app/demo.h"
#include "core/base/configuration.h"
#include "core/base/help_numbers.h"
#include "core/base/languages.h"
#include "core/help/help_text.h"
#include "core/util/file_content.h"

namespace rg4 {
namespace {

const std::string kData = RG4_BUILD_DATA_DIR;

class ShippedHelp : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    Config().PltDir = kData;
    Config().Language = GetParam();
  }
  void TearDown() override { Config().Language = 0; }
  bool English() const { return GetParam() == LanguageEnglish; }
};

TEST_P(ShippedHelp, EveryUsedHelpNumberHasAText) {
  const std::string folder = kData + (English() ? "/en/" : "/");
  for (const int number : help::AllHelpNumbers) {
    SCOPED_TRACE(number);
    const HelpEntry entry = FindHelpEntry(number);
    ASSERT_EQ(entry.status, HelpEntry::Status::Found);
    EXPECT_EQ(entry.path.substr(0, folder.size()), folder);
    EXPECT_GT(entry.lines[0].size(), 10u);
    const std::string text = GetHelpText(number);
    EXPECT_EQ(text.find("keine Hilfe"), std::string::npos);
  }
}

TEST_P(ShippedHelp, FilesKeepTheirCodePageAndLineEnds) {
  for (const char* name : {"rg4.hlp", "talvorn.hlp", "rg4.dem"}) {
    SCOPED_TRACE(name);
    const auto bytes = ReadWholeFile(kData + (English() ? "/en/" : "/") + name, 1 << 20);
    ASSERT_TRUE(bytes);
    std::size_t lf = 0, crlf = 0, high = 0;
    for (std::size_t i = 0; i < bytes->size(); ++i) {
      const unsigned char c = (*bytes)[i];
      if (c == '\n') {
        ++lf;
        if (i > 0 && (*bytes)[i - 1] == '\r') ++crlf;
      }
      if (c >= 0x80) ++high;
    }
    EXPECT_EQ(lf, crlf);
    if (English()) {
      EXPECT_EQ(high, 0u);  // plain ASCII
    }
  }
  if (!English()) {
    // German umlauts as code page 850 bytes: "ü" 0x81, "ä" 0x84, "ö" 0x94, "ß" 0xE1.
    const auto text = ReadWholeFile(kData + "/rg4.hlp", 1 << 20);
    ASSERT_TRUE(text);
    for (const char c : {'\x81', '\x84', '\x94', '\xE1'})
      EXPECT_NE(text->find(c), std::string::npos) << int(static_cast<unsigned char>(c));
    EXPECT_EQ(text->find("\xC3"), std::string::npos);  // no UTF-8
  }
}

TEST_P(ShippedHelp, PicturesAreTheAgreedOnes) {
  std::set<std::string> agreed;
  std::ifstream list(std::string(RG4_SOURCE_DATA_DIR) + "/help_pictures.txt");
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    agreed.insert(line.substr(0, line.find(' ')));
  }
  ASSERT_TRUE(agreed.count("null"));
  for (const int number : help::AllHelpNumbers) {
    const std::string picture = FindHelpEntry(number).picture;
    if (picture != "NULL") {
      EXPECT_TRUE(agreed.count(picture)) << number << " names " << picture;
    }
  }
}

TEST_P(ShippedHelp, DemoScriptHoldsElevenTexts) {
  EXPECT_EQ(DemoFilePath(), kData + (English() ? "/en/rg4.dem" : "/rg4.dem"));
  for (int n = 1; n <= 11; ++n) {
    ReadDemoText(n);
    EXPECT_GT(DemoMessagetype().text.size(), 20u) << n;
  }
  ReadDemoText(12);
  EXPECT_EQ(DemoMessagetype().text, "Demotext Nr.12 nicht vorhanden !");
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedHelp, testing::Values(LanguageGerman, LanguageEnglish),
                         [](const auto& info) {
                           return info.param == LanguageEnglish ? "English" : "German";
                         });

}  // namespace
}  // namespace rg4
