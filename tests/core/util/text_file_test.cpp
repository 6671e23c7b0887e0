#include "core/util/text_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "scratch_folder.h"

namespace rg4 {
namespace {

using test::ReadBytes;
using test::ScratchFolder;

std::vector<std::string> AllLines(TextFileReader& in) {
  std::vector<std::string> lines;
  while (!in.AtEnd()) lines.push_back(in.ReadTextLine());
  return lines;
}

struct LinesCase {
  std::string bytes;
  std::vector<std::string> lines;
};

TEST(TextFileReader, SplitsCrLfAndLfLinesAlike) {
  const LinesCase cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\n\r\nb\n", {"a", "", "b"}},
      {"a\rb\n", {"a\rb"}},  // a CR inside a line is text
      {"\n", {""}},
      {"", {}},
  };
  for (const auto& c : cases) {
    TextFileReader in;
    in.OpenText(c.bytes);
    EXPECT_EQ(AllLines(in), c.lines) << c.bytes;
  }
}

TEST(TextFileReader, ReadingPastTheEndGivesEmptyLinesWithoutFailure) {
  TextFileReader in;
  in.OpenText("");
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(in.ReadTextLine(), "");
  EXPECT_EQ(in.ReadIntLine(), 0);
  EXPECT_FALSE(in.Failed());
  EXPECT_FALSE(Shell().Cancelled);
}

TEST(TextFileReader, LinesOfAnyLengthAndBinaryBytes) {
  const std::string longLine(100000, 'x');
  const std::string binary("\0\x01\xFF\x1A\r", 5);
  TextFileReader in;
  in.OpenText(longLine + "\r\n" + binary + "\nlast");
  EXPECT_EQ(in.ReadTextLine(), longLine);
  EXPECT_EQ(in.ReadTextLine(), std::string("\0\x01\xFF\x1A", 4));
  EXPECT_EQ(in.ReadTextLine(), "last");
  EXPECT_TRUE(in.AtEnd());
}

TEST(TextFileReader, AnOverlongLineIsCutAndTheNextLineStillReads) {
  TextFileReader in;
  in.OpenText(std::string(MaxTextLineBytes + 5000, 'y') + "\nnext\n");
  EXPECT_EQ(in.ReadTextLine().size(), MaxTextLineBytes);
  EXPECT_EQ(in.ReadTextLine(), "next");
}

// The file is read in pieces; a CR LF split between two pieces must still end one line.
TEST(TextFileReader, FileLinesAcrossReadBoundaries) {
  ScratchFolder dir;
  std::string bytes;
  std::vector<std::string> expected;
  for (std::size_t len : {65535u, 1u, 65533u, 200000u, 0u, 3u}) {
    expected.push_back(std::string(len, static_cast<char>('a' + expected.size())));
    bytes += expected.back() + "\r\n";
  }
  TextFileReader in;
  ASSERT_TRUE(in.Open(dir.Write("big.txt", bytes)));
  EXPECT_EQ(AllLines(in), expected);
}

TEST(TextFileReader, OpensOnlyFiles) {
  ScratchFolder dir;
  TextFileReader in;
  EXPECT_FALSE(in.Open(dir.path()));
  EXPECT_FALSE(in.Open(dir / "missing"));
  EXPECT_FALSE(in.Open("/dev/zero"));  // would never end
  EXPECT_FALSE(in.Open(""));
}

TEST(TextFileReader, AReadErrorCancelsAndLeavesFlagsAlone) {
  // Reading the start of the process's own memory file fails with an I/O error.
  TextFileReader in;
  ASSERT_TRUE(in.Open("/proc/self/mem"));
  bool flag = true;
  in.ReadFlagLine(flag);
  EXPECT_TRUE(flag);
  EXPECT_TRUE(in.Failed());
  EXPECT_TRUE(in.AtEnd());
  EXPECT_TRUE(Shell().Cancelled);
}

TEST(TextFileReader, ReadingAClosedFileFails) {
  TextFileReader in;
  in.ReadTextLine();
  EXPECT_TRUE(in.Failed());
  EXPECT_TRUE(Shell().Cancelled);
}

TEST(TextFileReader, IntegerLines) {
  const std::pair<const char*, int> cases[] = {
      {"12", 12},   {" 7", 7}, {"-3", -3}, {"abc", 0},
      {"12abc", 0}, {"", 0},   {"1.5", 0}, {"99999999999", 0},
  };
  for (const auto& [text, value] : cases) {
    TextFileReader in;
    in.OpenText(std::string(text) + "\r\n");
    EXPECT_EQ(in.ReadIntLine(), value) << text;
  }
}

TEST(TextFileReader, RealLines) {
  const std::pair<const char*, double> cases[] = {
      {"1.02", 1.02}, {"1,02", 1.02}, {"-0.5", -0.5}, {"1e-3", 0.001}, {"1,2,3", 0},
      {"1e400", 0},   {"nan", 0},     {"inf", 0},     {"abc", 0},      {"", 0},
  };
  for (const auto& [text, value] : cases) {
    TextFileReader in;
    in.OpenText(std::string(text) + "\n");
    EXPECT_EQ(in.ReadRealLine(), value) << text;
  }
}

TEST(TextFileReader, FlagLines) {
  struct Case {
    const char* text;
    bool flag;
    bool unlessFalse;
  } cases[] = {
      {"TRUE", true, true},    {"true", true, true}, {"True", true, true}, {"FALSE", false, false},
      {"false", false, false}, {"", false, true},    {"yes", false, true}, {"TRUE ", false, true},
  };
  for (const auto& c : cases) {
    TextFileReader in;
    in.OpenText(std::string(c.text) + "\r\n" + c.text + "\r\n");
    bool flag = !c.flag;
    bool unlessFalse = !c.unlessFalse;
    in.ReadFlagLine(flag);
    in.ReadFlagLineUnlessFalse(unlessFalse);
    EXPECT_EQ(flag, c.flag) << c.text;
    EXPECT_EQ(unlessFalse, c.unlessFalse) << c.text;
  }
}

TEST(TextFileReader, FieldLines) {
  using Fields = std::array<std::string, 4>;
  const std::pair<const char*, Fields> cases[] = {
      {"10|40|700|440|", {"10", "40", "700", "440"}},
      {"a|b|c|d|e|", {"a", "b", "c", "d"}},
      {"a|b", {"a", "", "", ""}},
      {"||x|", {"", "", "x", ""}},
      {"", {"", "", "", ""}},
  };
  for (const auto& [text, fields] : cases) {
    TextFileReader in;
    in.OpenText(text);
    EXPECT_EQ(in.ReadFieldsLine(), fields) << text;
  }
}

TEST(TextLines, RealsBySevenDecimalsOrAsSmallWholeNumbers) {
  const std::pair<double, const char*> cases[] = {
      {1.02, "1.0200000"},
      {0.02, "0.0200000"},
      {2, "2.0000000"},
      {-0.2617994, "-0.2617994"},
      {0, "0"},
      {-15, "-15"},
      {NAN, "0"},
      {INFINITY, "0"},
  };
  for (const auto& [x, text] : cases) EXPECT_EQ(RealLineText(x), text) << x;
}

TEST(TextLines, RealsAlwaysWithAPointAndWithTheDecimalsShift) {
  Config().DecimalSeparator = 2;
  EXPECT_EQ(RealLineText(1.02), "1.0200000");
  Config().Decimals = 1;
  EXPECT_EQ(RealLineText(1.02), "1.02000");
}

TEST(TextFileWriter, WritesCrLfLines) {
  ScratchFolder dir;
  TextFileWriter out;
  ASSERT_EQ(out.Create(dir / "out.txt"), 0);
  out.WriteTextLine("abc");
  out.WriteTextLine("one\r\nvalue\n");
  out.WriteIntLine(-12);
  out.WriteFlagLine(true);
  out.WriteRealLine(1.02);
  out.WriteFieldsLine("10", "40", "700", "440");
  EXPECT_EQ(out.Commit(), 0);
  EXPECT_EQ(ReadBytes(dir / "out.txt"),
            "abc\r\none  value \r\n-12\r\nTRUE\r\n1.0200000\r\n10|40|700|440|\r\n");
  EXPECT_FALSE(Shell().Cancelled);
}

TEST(TextFileWriter, AFailedLineCancelsAndTheOldFileStays) {
  ScratchFolder dir;
  const std::string path = dir.Write("out.txt", "old\r\n");
  ScopedWriteFailure failure(7);  // "first" and its line end fit
  TextFileWriter out;
  ASSERT_EQ(out.Create(path), 0);
  out.WriteTextLine("first");
  EXPECT_FALSE(Shell().Cancelled);
  out.WriteTextLine("second");
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_NE(out.Commit(), 0);
  EXPECT_EQ(ReadBytes(path), "old\r\n");
  EXPECT_EQ(dir.Entries().size(), 1u);
}

}  // namespace
}  // namespace rg4
