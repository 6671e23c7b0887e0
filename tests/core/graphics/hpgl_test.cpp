#include "core/graphics/hpgl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/base/shell_state.h"
#include "core/graphics/display_list.h"
#include "core/graphics/hpgl_label.h"
#include "core/graphics/hpgl_state.h"
#include "core/headless_platform.h"
#include "core/util/file_content.h"

namespace rg4 {
namespace {

std::vector<std::string> Entries() {
  std::vector<std::string> out;
  const DisplayList& list = TheDisplayList();
  for (std::size_t i = 0; i < list.Size(); ++i) out.emplace_back(list.EntryText(i));
  return out;
}

std::vector<std::string> Plot(std::string_view hpgl) {
  gw::Clear();
  PlotHpglText(hpgl);
  return Entries();
}

using Lines = std::vector<std::string>;

struct Case {
  const char* name;
  const char* hpgl;
  Lines entries;
};

class HpglCommandTest : public testing::TestWithParam<Case> {};

TEST_P(HpglCommandTest, RecordsTheExpectedEntries) {
  EXPECT_EQ(Plot(GetParam().hpgl), GetParam().entries) << GetParam().hpgl;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, HpglCommandTest,
    testing::Values(
        Case{"MoveThenDraw",
             "SP1;PU40,80;PD440,80,440,480;",
             {"8;12", "4;1;2;11;2", "4;11;2;11;12"}},
        Case{"FirstLineStartsFarAway", "SP1;PD40,40;", {"8;12", "4;-999;-999;1;1"}},
        Case{"PaKeepsThePenState", "SP2;PU0,0;PA40,0;PD;PA80,0;", {"8;14", "4;1;0;2;0"}},
        Case{"BlanksAndLineEndsBetweenTokens",
             " SP1 ;\r\n PU 0 , 0 ;\nPD 4 0,0;",
             {"8;12", "4;0;0;1;0"}},
        Case{"LowerCaseMnemonics", "sp1;pu0,0;pd40,0;", {"8;12", "4;0;0;1;0"}},
        Case{"LettersPAInsideCoordinatesAreDropped", "SP1;PU0,0;PD4P0,4A0;", {"8;12", "4;0;0;1;1"}},
        // The y text outgrows the buffer that held the cleaned x text: x must still read 40.
        Case{"XKeepsItsValueWhileALongerYIsCleaned",
             "SP1;PU0,0;PD4 0,4 0.00000000000000000000;",
             {"8;12", "4;0;0;1;1"}},
        Case{"EmptyCoordinateCountsZero", "SP1;PU40,40;PD,;", {"8;12", "4;1;1;0;0"}},
        Case{"DanglingXIsIgnored",
             "SP1;PU0,0;PD40,0,80;PD0,40;",
             {"8;12", "4;0;0;1;0", "4;1;0;0;1"}},
        Case{"SpWithoutNumberSelectsPen1", "SP3;SP;PU0,0;PD40,0;", {"8;12", "4;0;0;1;0"}},
        Case{"PenZeroIsTheBackground", "SP0;PU0,0;PD40,0;", {"8;0", "4;0;0;1;0"}},
        Case{"PenAboveSevenIsAColourNumber", "SP9;PU0,0;PD40,0;", {"8;9", "4;0;0;1;0"}},
        Case{"PenAboveSixteenDrawsInTheLastColour",
             "SP2;PU0,0;PD40,0;SP40;PD80,0;",
             {"8;14", "4;0;0;1;0", "4;1;0;2;0"}},
        Case{"CircleAlsoWithThePenUp", "SP5;PU400,400;CI200;", {"8;9", "3;10;10;5"}},
        Case{"SkippedCommands",
             "IN;IP0,0,100,100;SC0,1,0,1;RO90;IW;DF;VS10;LT2;XX1,2,3;SP1;PU0,0;PD40,0;",
             {"8;12", "4;0;0;1;0"}},
        Case{"ArcCounterClockwise",
             "SP1;PU400,0;PD;AA0,0,90;PD0,800;",
             {"8;12", "5;-10;-10;10;10;10;0;6.123234e-16;10", "4;6.123234e-16;10;0;20"}},
        Case{"ArcClockwiseIsDrawnFromItsEnd",
             "SP1;PU0,400;PD;AA0,0,-90;",
             {"8;12", "5;-10;-10;10;10;10;0;6.123234e-16;10"}},
        Case{"FullTurnIsACircle", "SP1;PU400,0;PD;AA0,0,360;", {"8;12", "3;0;0;10"}},
        Case{"ArcWithThePenUpOnlyMoves",
             "SP1;PU400,0;AA0,0,90;PD400,400;",
             {"8;12", "4;6.123234e-16;10;10;10"}},
        Case{"PeRelativePoints", "SP1;PU40,40;PE\xC2\xC4;", {"8;12", "4;1;1;0.975;0.95"}},
        Case{"PeRelativeAndAbsolute",
             "SP1;PU0,0;PE<=\xC1\xC1\xD1\xC1=\xC1\xC1;",
             {"8;12", "4;0.025;0.025;0.25;0.05", "4;0.25;0.05;0.025;0.025"}},
        Case{"PeNegativeAndMultiDigit", "SP1;PU0,0;PE\x40\xC1\xC2;", {"8;12", "4;0;0;-1.6;-0.025"}},
        Case{"PeSevenBitMode", "SP1;PU0,0;PE7\x63\x60;", {"8;12", "4;0;0;0.05;0"}},
        Case{"PeSelectsThePen", "SP1;PU0,0;PE:\xC5\xC2\xC0;", {"8;10", "4;0;0;-0.025;0"}},
        Case{
            "PeFractionalBitsAreIgnored", "SP1;PU0,0;PE>\xC4\xC2\xC0;", {"8;12", "4;0;0;-0.025;0"}},
        Case{"PeOnlyTheNextPairIsAMove",
             "SP1;PU0,0;PE<\xC2\xC0\xC2\xC0;",
             {"8;12", "4;-0.025;0;-0.05;0"}},
        Case{"LabelAtTheCurrentPoint",
             "SP1;SI0.25,0.35;PU400,200;LBAb c\r\nd\x03;PD440,200;",
             {"8;12", "9;3.5;2.5;2;0", "6;10;5;Ab cd", "4;10;5;11;5"}},
        Case{"LabelDirection", "DI0,1;LBx\x03;", {"8;0", "9;50;50;2;90", "6;-999;-999;x"}},
        Case{"CharacterSet3Umlauts",
             "SP1;CS3;LBA}O}U}a}o}u}x}\x03;",
             {"8;12", "9;50;50;2;0",
              "6;-999;-999;\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBCx"}},
        Case{"BraceIsPlainInOtherSets",
             "SP1;CS0;LBa}\x03;",
             {"8;12", "9;50;50;2;0", "6;-999;-999;a}"}},
        Case{"LabelCutOffByTheEndIsNotDrawn", "SP1;PU0,0;PD40,0;LBabc", {"8;12", "4;0;0;1;0"}},
        Case{"EndInsideACommand", "SP1;PU0,0;PD40,0;PD80", {"8;12", "4;0;0;1;0"}},
        Case{"PeCutOffByTheEnd", "SP1;PU0,0;PE\xC2\xC0\x40", {"8;12", "4;0;0;-0.025;0"}},
        Case{"HugeNumbersAreHeld",
             "SI1e300,-1e300;LBx\x03;",
             {"8;0", "9;-1e+13;1e+13;2;0", "6;-999;-999;x"}},
        Case{"NonsenseNumbersAreZero", "SP1;PU0,0;PDnan,1e999;", {"8;12", "4;0;0;0;0"}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(HpglTest, PenSizeAndDirectionCarryOverButThePointStartsAnew) {
  PlotHpglText("SP3;SI0.1,0.2;DI0,1;CS3;PU400,400;");
  EXPECT_EQ(Hpgl().pen, 3);
  EXPECT_EQ(Plot("PD0,0;LBo}\x03;"),
            (Lines{"8;10", "4;-999;-999;0;0", "9;2;1;2;90", "6;0;0;\xC3\xB6"}));
}

TEST(HpglTest, LongLabelKeepsItsFirst254Characters) {
  const std::string text(300, 'x');
  const auto entries = Plot("LB" + text + "\x03;SP1;PU0,0;PD40,0;");
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[2], "6;-999;-999;" + std::string(HpglLabelMax, 'x'));
  EXPECT_EQ(entries[4], "4;0;0;1;0");
}

TEST(HpglTest, ApplyCharacterSetLeavesALeadingBrace) {
  EXPECT_EQ(ApplyCharacterSet("}a}", 3), "\x84");
  EXPECT_EQ(ApplyCharacterSet("a}", 1), "a}");
}

// Damaged pictures: random commands and every cut of a real picture draw only entries that read
// back, and never crash.
TEST(HpglTest, DamagedPicturesDrawOnlyWellFormedEntries) {
  std::mt19937 random(4711);
  const std::string alphabet = "PUDASCILBEIN0123456789,;.-+e }:<=>7\x03\r\n\xC1\x40\xFE";
  std::vector<std::string> inputs;
  for (int k = 0; k < 3000; ++k) {
    std::string text;
    const int length = static_cast<int>(random() % 80);
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    inputs.push_back(text);
  }
  const std::string picture =
      ReadWholeFile(std::string(RG4_SOURCE_DATA_DIR) + "/outer.plt", HpglMaxFileBytes).value_or("");
  ASSERT_FALSE(picture.empty());
  for (std::size_t cut = 0; cut < picture.size(); cut += 37)
    inputs.push_back(picture.substr(0, cut));
  inputs.push_back(
      "SP1;PU1e308,1e308;PD-1e308,-1e308;CI1e308;PD;AA1e308,-1e308,1e308;DI1e308,1;LBa\x03;");
  inputs.push_back("SP1;PE" + std::string(200, '\x7E') + "\xFE" + std::string(200, '\x7E') +
                   "\xFE;");
  for (const std::string& text : inputs) {
    Plot(text);
    const DisplayList& list = TheDisplayList();
    for (std::size_t i = 0; i < list.Size(); ++i)
      ASSERT_TRUE(ParseDisplayEntry(list.EntryText(i))) << list.EntryText(i) << " from " << text;
  }
}

class HpglFileTest : public testing::Test {
 protected:
  void SetUp() override { SetPlatform(&platform_); }
  void TearDown() override { SetPlatform(nullptr); }
  HeadlessPlatform platform_;
  std::filesystem::path folder_ = std::filesystem::temp_directory_path();
};

TEST_F(HpglFileTest, MissingFileIsReportedAndCancels) {
  const std::string path = (folder_ / "fehlt.plt").string();
  PlotHpgl(path);
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_TRUE(TheDisplayList().Empty());
  ASSERT_EQ(platform_.RequestsOfKind("note").size(), 1u);
  EXPECT_EQ(platform_.RequestsOfKind("note")[0].text, path + " nicht gefunden !");
}

TEST_F(HpglFileTest, FileIsDrawnAndClearsCancelled) {
  const auto path = folder_ / "bild.plt";
  std::ofstream(path, std::ios::binary) << "IN;SP1;PU0,0;PD40,0;";
  Shell().Cancelled = true;
  PlotHpgl(path.string());
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_EQ(Entries(), (Lines{"8;12", "4;0;0;1;0"}));
}

}  // namespace
}  // namespace rg4
