#include "core/util/oem.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>
#include <vector>

#include "core/base/configuration.h"

namespace rg4 {
namespace {

struct CharCase {
  const char* oem;
  const char* display;
};

// The German special characters and the technical signs the program's texts carry.
const std::vector<CharCase> kSpecialChars = {
    {"\x84", "ä"}, {"\x94", "ö"}, {"\x81", "ü"}, {"\x8E", "Ä"}, {"\x99", "Ö"},
    {"\x9A", "Ü"}, {"\xE1", "ß"}, {"\xF8", "°"}, {"\xF1", "±"}, {"\xFD", "²"},
    {"\xFC", "³"}, {"\xE6", "µ"}, {"\x82", "é"}};

TEST(OemConversion, SpecialCharactersRoundTrip) {
  for (const auto& c : kSpecialChars) {
    EXPECT_EQ(OemToDisplay(c.oem), c.display) << c.display;
    EXPECT_EQ(DisplayToOem(c.display), c.oem) << c.display;
  }
  EXPECT_EQ(OemToDisplay("Nutf\x81llung \xF1 0,1 mm\xFC"), "Nutfüllung ± 0,1 mm³");
  EXPECT_EQ(DisplayToOem("Größe"),
            "Gr\x94\xE1"
            "e");
}

// glibc's iconv serves as an independent reference for the two code page tables.
std::optional<std::string> Iconv(const char* to, const char* from, const std::string& in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string inBuf = in;
  std::string out(16, '\0');
  char* src = inBuf.data();
  size_t srcLeft = inBuf.size();
  char* dst = out.data();
  size_t dstLeft = out.size();
  const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1)) return std::nullopt;
  out.resize(out.size() - dstLeft);
  return out;
}

struct CodePage {
  const char* name;
  std::string (*toUtf8)(std::string_view);
  std::string (*fromUtf8)(std::string_view);
};

class OemCodePages : public testing::TestWithParam<CodePage> {};

TEST_P(OemCodePages, EveryByteMatchesTheReferenceAndRoundTrips) {
  const CodePage cp = GetParam();
  if (!Iconv("UTF-8", cp.name, "a")) GTEST_SKIP() << "no iconv converter for " << cp.name;
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = cp.toUtf8(byte);
    EXPECT_EQ(cp.fromUtf8(utf8), byte) << cp.name << " byte " << b;
    // glibc leaves the five undefined Windows-1252 bytes unconverted.
    if (const auto reference = Iconv("UTF-8", cp.name, byte)) {
      EXPECT_EQ(utf8, *reference) << cp.name << " byte " << b;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(OemTables, OemCodePages,
                         testing::Values(CodePage{"CP850", Cp850ToUtf8, Utf8ToCp850},
                                         CodePage{"CP1252", Cp1252ToUtf8, Utf8ToCp1252}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OemConversion, WindowsAnsiSpotChecks) {
  EXPECT_EQ(Cp1252ToUtf8("\x80\x84\x93\x94"), "€„“”");
  EXPECT_EQ(Cp1252ToUtf8("\x81\x8D"), "\xC2\x81\xC2\x8D");  // undefined bytes stay C1 controls
  EXPECT_EQ(Utf8ToCp1252("Maß ±0,1 €"),
            "Ma\xDF \xB1"
            "0,1 \x80");
}

TEST(OemConversion, CharactersWithoutOemFormBecomeQuestionMarks) {
  const std::vector<CharCase> cases = {
      {"?", "€"},
      {"a?b", "a→b"},
      {"?", "中"},
      {"?", "😀"},
      {"?", "\xFF"},
      {"?", "\xC3"},
      {"?x", "\xC3x"},
      {"??", "\xC0\xAF"},       // overlong
      {"???", "\xED\xA0\x80"},  // a surrogate: one "?" per byte
  };
  for (const auto& c : cases) EXPECT_EQ(DisplayToOem(c.display), c.oem) << c.display;
}

TEST(OemConversion, TextsOf255BytesOrMoreGiveEmptyTexts) {
  EXPECT_EQ(OemToDisplay(std::string(254, 'a')), std::string(254, 'a'));
  EXPECT_EQ(OemToDisplay(std::string(255, 'a')), "");
  EXPECT_EQ(DisplayToOem(std::string(254, 'a')), std::string(254, 'a'));
  EXPECT_EQ(DisplayToOem(std::string(255, 'a')), "");
  // The limit counts the bytes given: 128 "ä" are 256 UTF-8 bytes.
  std::string umlauts;
  for (int i = 0; i < 127; ++i) umlauts += "ä";
  EXPECT_EQ(DisplayToOem(umlauts), std::string(127, '\x84'));
  EXPECT_EQ(DisplayToOem(umlauts + "ä"), "");
  // The file conversions have no limit.
  EXPECT_EQ(Cp850ToUtf8(std::string(300, 'a')).size(), 300u);
  Config().PlainSpecialChars = 1;
  EXPECT_EQ(OemToDisplay(std::string(255, 'a')), "");
}

TEST(OemTransliterate, EveryListedCharacter) {
  const std::vector<CharCase> cases = {
      {"\x81", "ue"}, {"\x9A", "Ue"}, {"\x8E", "Ae"},   {"\x84", "ae"},   {"\x94", "oe"},
      {"\x99", "Oe"}, {"\x82", "e"},  {"\xA0", "a"},    {"\xA3", "u"},    {"\xA4", "n"},
      {"\xE1", "ss"}, {"\xE6", "u"},  {"\xF1", "+/-"},  {"\xF8", "deg"},  {"\xFD", "2"},
      {"\xC4", "-"},  {"\xCD", "-"},  {"\xFC", "\xFC"}, {"\x87", "\x87"}, {"|a1", "|a1"},
  };
  for (const auto& c : cases) EXPECT_EQ(Transliterate(c.oem), c.display) << c.display;
  EXPECT_EQ(Transliterate("Ma\xE1 \xF1 0,1 \xF8"), "Mass +/- 0,1 deg");
}

class OemPlainChars : public testing::Test {
 protected:
  void SetUp() override { Config().PlainSpecialChars = 1; }
};

TEST_F(OemPlainChars, TransliteratesThenAppliesTheFixedTable) {
  const std::vector<CharCase> cases = {
      {"Nutf\x81llung", "Nutfuellung"},  // transliteration comes first
      {"|", "ã"},                        // the vertical bar shows as "ã"
      {"\xC5", "|"},                     // the crossing shows as a bar, not "+"
      {"\x8F", "Å"},
      {"\x86", "å"},
      {"\xA1", "í"},
      {"\xA2", "ó"},
      {"\xFC", "³"},
      {"\xC4\xCD", "--"},
      {"\xC9\xBB", "++"},
      {"\xDA\xBF\xC0\xD9", "++++"},
      {"\xB3\xBA\xC3\xB4", "||||"},
      {"\xF1", "+/-"},
      {"\xF8", "deg"},
      {"\xFD", "2"},
      {"\x87", "‡"},  // untouched bytes show as their Windows-1252 character
      {"\xDB", "Û"},
      {"abc", "abc"},
  };
  for (const auto& c : cases) EXPECT_EQ(OemToDisplay(c.oem), c.display) << c.display;
}

TEST(OemConversion, WithoutPlainModeBoxCharactersShowAsBoxCharacters) {
  EXPECT_EQ(OemToDisplay("|\xC5\xC4\xC9"), "|┼─╔");
}

struct CadCase {
  int mode;
  int plain;
  const char* oem;
  const char* cad;
};

TEST(OemCadText, ByCadTextMode) {
  const std::vector<CadCase> cases = {
      {1, 0, "Nutf\x81llung \xF1", "Nutf\x81llung \xF1"},
      {2, 0, "Nutf\x81llung \xF1", "Nutf\xFCllung \xB1"},  // Windows-1252 bytes
      {2, 1, "Nutf\x81llung \xF1", "Nutfuellung +/-"},
      {2, 0, "\xC4", "?"},  // no Windows-1252 form
      {3, 0, "Nutf\x81llung \xF1", "Nutfuellung +/-"},
      {0, 0, "\x81", "\x81"},
      {7, 0, "\x81", "\x81"},
  };
  for (const auto& c : cases) {
    Config().CadTextMode = c.mode;
    Config().PlainSpecialChars = c.plain;
    EXPECT_EQ(CadText(c.oem), c.cad) << "mode " << c.mode << " plain " << c.plain;
  }
}

}  // namespace
}  // namespace rg4
