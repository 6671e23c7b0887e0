#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/configuration.h"
#include "core/util/format.h"

namespace rg4 {
namespace {

TEST(TextOps, CaseChangesTouchAsciiLettersOnly) {
  // OEM and UTF-8 letters stay as they are.
  EXPECT_EQ(UpperAscii("abz AZ 09 \x81\x84 \xC3\xA4"), "ABZ AZ 09 \x81\x84 \xC3\xA4");
  EXPECT_EQ(LowerAscii("ABZ az @[ \x9A\x8E"), "abz az @[ \x9A\x8E");
  EXPECT_EQ(UpperAscii("`{"), "`{");
}

TEST(TextOps, NumberPadding) {
  EXPECT_EQ(ZeroPad(5, 3), "005");
  EXPECT_EQ(ZeroPad(1234, 2), "1234");
  EXPECT_EQ(ZeroPad(0, 2), "00");
  EXPECT_EQ(SpacePad(5, 3), "  5");
  EXPECT_EQ(SpacePad(-12, 4), " -12");
  EXPECT_EQ(SpacePad(7, 0), "7");
}

struct PadCase {
  const char* text;
  int w;
  const char* padRight;
  const char* alignRight;
};

TEST(TextOps, PadRightAndAlignRight) {
  const std::vector<PadCase> cases = {
      {"abc", 5, "abc  ", "  abc"},
      {"abcdef", 3, "abc", "abc"},
      {"  ab ", 4, "  ab", "  ab"},  // only AlignRight trims first
      {"  abcdef", 3, "  a", "abc"},
      {"", 2, "  ", "  "},
      {"x", 0, "", ""},
      {"x", -3, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PadRight(c.text, c.w), c.padRight) << '"' << c.text << "\" " << c.w;
    EXPECT_EQ(AlignRight(c.text, c.w), c.alignRight) << '"' << c.text << "\" " << c.w;
  }
}

TEST(TextOps, BlanksOnlyMeansTheBlankCharacter) {
  EXPECT_EQ(TrimBlanks("  a b  "), "a b");
  EXPECT_EQ(TrimBlanks("\ta\n "), "\ta\n");
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(RemoveBlanks(" a b\tc "), "ab\tc");
}

TEST(TextOps, ReplaceCharChangesTheTextInPlace) {
  std::string t = "a.b.c";
  ReplaceChar(t, '.', '/');
  EXPECT_EQ(t, "a/b/c");
  ReplaceChar(t, 'x', 'y');
  EXPECT_EQ(t, "a/b/c");
}

struct LastPosCase {
  const char* sub;
  const char* text;
  int pos;
};

TEST(TextOps, LastPosIsOneBased) {
  const std::vector<LastPosCase> cases = {
      {"ab", "abcab", 4}, {"x", "abc", 0}, {"abc", "ab", 0},          {"", "abc", 0},
      {"aa", "aaa", 2},   {"a", "a", 1},   {"\\", "C:\\x\\y.txt", 5},
  };
  for (const auto& c : cases) EXPECT_EQ(LastPos(c.sub, c.text), c.pos) << c.sub << " in " << c.text;
}

TEST(TextOps, DecimalSeparatorConversions) {
  EXPECT_EQ(PointToComma("1.5;2.5"), "1,5;2,5");
  EXPECT_EQ(CommaToPoint("1,5;2,5"), "1.5;2.5");
  EXPECT_EQ(SpreadsheetNumber("1.5"), "1,5");  // default: comma
  Config().SpreadsheetDecimalSeparator = 1;
  EXPECT_EQ(SpreadsheetNumber("1,5"), "1.5");
}

TEST(TextOps, WithSign) {
  EXPECT_EQ(WithSign("-0.1"), "-0.1");
  EXPECT_EQ(WithSign("0.1"), "+0.1");
  EXPECT_EQ(WithSign("+0.1"), "++0.1");
  EXPECT_EQ(WithSign(""), "+");
}

}  // namespace
}  // namespace rg4
