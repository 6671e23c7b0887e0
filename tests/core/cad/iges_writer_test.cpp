#include "core/cad/iges_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "cad_test_support.h"
#include "core/base/configuration.h"
#include "core/base/messages.h"
#include "core/util/format.h"

namespace rg4 {
namespace {

using cad_test::Lines;

// A writer with its Start and Global sections written for file "t.igs".
IgesWriter Started() {
  IgesWriter w;
  w.StartAndGlobal("t.igs", 160, {2012, 3, 5});
  return w;
}

// The lines of one section (letter in column 73).
std::vector<std::string> Section(const std::string& file, char letter) {
  std::vector<std::string> out;
  for (const auto& line : Lines(file))
    if (line.size() == 80 && line[72] == letter) out.push_back(line);
  return out;
}

// Columns 1..64 of a P line without trailing blanks.
std::string ParameterText(const std::string& line) {
  std::string t = line.substr(0, 64);
  return t.substr(0, t.find_last_not_of(' ') + 1);
}

// The eight-column field n (1-based) of a D line, without blanks.
std::string Field(const std::string& line, int n) {
  std::string f = line.substr(static_cast<std::size_t>((n - 1) * 8), 8);
  const auto b = f.find_first_not_of(' ');
  return b == std::string::npos ? "" : f.substr(b);
}

TEST(IgesWriterTest, EveryLineHasEightyColumnsLetterAndSequence) {
  IgesWriter w = Started();
  w.Line(0, 0, 10, 5);
  w.Note(1, 2, std::string(150, 'x'), 2.5, 0.7, 90);
  const std::string file = w.Finish();
  ASSERT_TRUE(file.ends_with("\r\n"));
  std::map<char, int> counter;
  for (const auto& line : Lines(file)) {
    ASSERT_EQ(line.size(), 80u) << line;
    const char letter = line[72];
    ASSERT_NE(std::string("SGDPT").find(letter), std::string::npos) << line;
    EXPECT_EQ(line.substr(73), ZeroPad(++counter[letter], 7)) << line;
  }
  EXPECT_EQ(counter['S'], 2);
  EXPECT_EQ(counter['G'], 5);
  EXPECT_EQ(counter['D'], 4);
  EXPECT_EQ(counter['T'], 1);
  EXPECT_EQ(Section(file, 'T')[0], "S0000002G0000005D0000004P" + ZeroPad(counter['P'], 7) +
                                       std::string(40, ' ') + "T0000001");
}

// The sections are kept in blocks of 64 KB; a file of several blocks reads as one, with every
// line whole and numbered on, and is written in parts that join to the same file.
TEST(IgesWriterTest, ALargeFileRunsOnAcrossTheWritersBlocks) {
  IgesWriter w = Started();
  for (int i = 0; i < 3000; ++i) w.Line(i, 0, i, 1 + i % 7);
  const std::string file = w.Finish();
  std::map<char, int> counter;
  for (const auto& line : Lines(file)) {
    ASSERT_EQ(line.size(), 80u) << line;
    ASSERT_EQ(line.substr(73), ZeroPad(++counter[line[72]], 7)) << line;
  }
  EXPECT_EQ(counter['D'], 6000);
  EXPECT_EQ(counter['P'], 3000);
  std::string terminate;
  const auto parts = w.Parts(terminate);
  EXPECT_GT(parts.size(), 6u);
  std::string joined;
  for (const std::string_view part : parts) joined += part;
  EXPECT_EQ(joined, file);
}

TEST(IgesWriterTest, GlobalSectionNamesFileUnitsDateAndMaximum) {
  const auto g = Section(Started().Finish(), 'G');
  ASSERT_EQ(g.size(), 5u);
  EXPECT_TRUE(g[0].starts_with(",,4HFILE,5Ht.igs,8HRG4 V1.0,")) << g[0];
  EXPECT_TRUE(g[1].starts_with("16,38,6,99,15, ")) << g[1];
  EXPECT_TRUE(g[2].starts_with("5Ht.igs,1.0,2,2HMM,32767,3.2767D1, ")) << g[2];
  EXPECT_TRUE(g[3].starts_with("13H120305.081107,1.0D-8,160, ")) << g[3];
  EXPECT_TRUE(g[4].substr(0, 72).ends_with(",4,0;" + std::string(72 - g[4].find(";") - 1, ' ')))
      << g[4];
  const auto s = Section(Started().Finish(), 'S');
  EXPECT_TRUE(s[1].starts_with("Uebersetzer von TALVORN GMBH, Uebersetzerversion 3.1  "));
}

TEST(IgesWriterTest, ALongFileNameIsCutSoTheFirstGlobalLineFits) {
  IgesWriter w;
  w.StartAndGlobal(std::string(100, 'n') + ".igs", 1, {2024, 12, 31});
  const auto g = Section(w.Finish(), 'G');
  ASSERT_EQ(g.size(), 5u);
  // The name is cut so that the line's text fills at most the 72 columns.
  EXPECT_TRUE(g[0].starts_with(",,4HFILE,32H" + std::string(32, 'n') + ",8HRG4 V1.0,")) << g[0];
  EXPECT_EQ(g[0][71], ',');
  EXPECT_TRUE(g[3].starts_with("13H241231.081107,")) << g[3];
}

TEST(IgesWriterTest, FirstEntitiesTakeDirectoryEntriesOneAndThree) {
  IgesWriter w = Started();
  w.Line(0, 0, 10, 5);
  w.Circle(1, 2, 3);
  const std::string file = w.Finish();
  const auto d = Section(file, 'D');
  const auto p = Section(file, 'P');
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[0],
            "     110       1       1       1       0                        00000000D0000001");
  EXPECT_EQ(d[1],
            "     110       1       0       1                                        D0000002");
  EXPECT_EQ(d[2],
            "     100       2       1       1       0               0        00000000D0000003");
  EXPECT_EQ(ParameterText(p[0]), "110,0.000,0.000,0.0,10.000,5.000,0.0;");
  EXPECT_EQ(p[0].substr(64), "       1P0000001");
  EXPECT_EQ(ParameterText(p[1]), "100,0.0,1.000,2.000,4.000,2.000,4.000,2.000;");
  EXPECT_EQ(p[1].substr(64), "       3P0000002");
}

TEST(IgesWriterTest, ArcRunsFromTheStartToTheEndPoint) {
  IgesWriter w = Started();
  w.Arc(10, 10, 5, 90, 180);
  EXPECT_EQ(ParameterText(Section(w.Finish(), 'P')[0]),
            "100,0.0,10.000,10.000,10.000,15.000,5.000,10.000;");
}

// A unit square given in solid order (third and fourth corner swapped) must come out as its
// outline, not as a path that crosses itself.
TEST(IgesWriterTest, SolidIsTheOutlineOnFiveLines) {
  IgesWriter w = Started();
  w.Solid(0, 0, 1, 0, 0, 1, 1, 1);
  const std::string file = w.Finish();
  const auto p = Section(file, 'P');
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(ParameterText(p[0]), "106,1,5,0.0,0.000,0.000,");
  EXPECT_EQ(ParameterText(p[1]), "1.000,0.000,");
  EXPECT_EQ(ParameterText(p[2]), "1.000,1.000,");
  EXPECT_EQ(ParameterText(p[3]), "0.000,1.000,");
  EXPECT_EQ(ParameterText(p[4]), "0.000,0.000;");
  const auto d = Section(file, 'D');
  EXPECT_EQ(Field(d[1], 4), "5");   // parameter lines
  EXPECT_EQ(Field(d[1], 5), "11");  // form
}

TEST(IgesWriterTest, NoteGivesBoxSizeRotationAndHollerithText) {
  IgesWriter w = Started();
  w.Note(3, 4, "M 1:2", 2.5, 0.8, 90);
  const auto p = Section(w.Finish(), 'P');
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(ParameterText(p[0]), "212,1,5,10.000,2.500,1,,1.570796,0,0,3.000,4.000,0.0,");
  EXPECT_EQ(ParameterText(p[1]), "5HM 1:2;");
}

TEST(IgesWriterTest, ParameterTextBreaksAtTheLastCommaBeforeColumnSixtyFour) {
  IgesWriter w = Started();
  w.Line(1234567.125, -7654321.5, 1e8, -1e8);
  const auto p = Section(w.Finish(), 'P');
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(ParameterText(p[0]) + ParameterText(p[1]),
            "110,1234567.125,-7654321.500,0.0,100000000.000,-100000000.000,0.0;");
  EXPECT_TRUE(ParameterText(p[0]).ends_with(","));
  EXPECT_LT(ParameterText(p[0]).size(), 64u);
}

TEST(IgesWriterTest, LongTextIsCutAtColumnSixtyFourNeverAtItsCommas) {
  // Readers join the 64 columns of each line of a string: a line ending early at a comma of the
  // text would put blanks into it.
  std::string text;
  for (int i = 0; i < 40; ++i) text += "abc, ";
  IgesWriter w = Started();
  w.Note(0, 0, text + "\r\nx", 2, 1, 0);
  const auto p = Section(w.Finish(), 'P');
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[1].substr(0, 64), "203H" + text.substr(0, 60));
  std::string joined;
  for (std::size_t i = 1; i < p.size(); ++i) joined += p[i].substr(0, 64);
  EXPECT_EQ(joined.substr(0, joined.find_last_not_of(' ') + 1), "203H" + text + "  x;");
}

TEST(IgesWriterTest, DecimalCommaSettingStillWritesPoints) {
  Config().DecimalSeparator = 2;
  IgesWriter w = Started();
  w.Line(0.5, 1.25, 2, 3);
  EXPECT_EQ(ParameterText(Section(w.Finish(), 'P')[0]), "110,0.500,1.250,0.0,2.000,3.000,0.0;");
}

TEST(IgesWriterTest, DecimalsSettingShiftsThePrecision) {
  Config().Decimals = 5;
  IgesWriter w = Started();
  w.Line(0.5, 1, 2, 3);
  EXPECT_EQ(ParameterText(Section(w.Finish(), 'P')[0]),
            "110,0.50000,1.00000,0.0,2.00000,3.00000,0.0;");
}

TEST(IgesWriterTest, LayersSelectColourAndLineFont) {
  Configuration& c = Config();
  c.LayerColor = {1, 2, 3, 9, 16, 17};
  c.ColorLayer[3] = 15;
  struct Case {
    int layer, colour, font;
  } cases[] = {{0, 0, 1}, {1, 5, 4},   {2, 3, 2},  {3, 10, 1}, {4, 0, 1}, {5, 0, 1},
               {6, 0, 1}, {10, 12, 1}, {15, 0, 1}, {19, 1, 1}, {16, 2, 1}};
  for (const auto& k : cases) {
    IgesWriter w = Started();
    w.SetLayer(k.layer);
    EXPECT_EQ(w.colour(), k.colour) << k.layer;
    EXPECT_EQ(w.lineFont(), k.font) << k.layer;
  }
}

TEST(IgesWriterTest, BlockWithThirteenMembersListsThemInTwoChunks) {
  IgesWriter w = Started();
  w.Line(0, 0, 1, 1);  // DE 1, outside the block
  w.BeginBlock("LONGBLOCKNAME");
  for (int i = 0; i < 13; ++i) w.Line(i, 0, i, 1);  // DE 3 .. 27
  w.EndBlock();                                     // DE 29
  w.Insert(5, 6, 0, 1, 1, "LONGBLOCKNAME");         // DE 31
  const std::string file = w.Finish();
  const auto p = Section(file, 'P');
  const auto d = Section(file, 'D');
  ASSERT_EQ(p.size(), 14u + 3u + 1u);
  EXPECT_EQ(ParameterText(p[14]), "308,0,8HLONGBLOC,13,");
  EXPECT_EQ(ParameterText(p[15]), "3,5,7,9,11,13,15,17,19,21,23,25,");
  EXPECT_EQ(ParameterText(p[16]), "27;");
  EXPECT_EQ(ParameterText(p[17]), "408,29,5.000,6.000,0.0,1.0;");
  // Members carry the subordinate status, the definition its name as label.
  EXPECT_EQ(d[0].substr(64, 8), "00000000");
  EXPECT_EQ(d[2].substr(64, 8), "00010000");
  EXPECT_EQ(d[28].substr(64, 8), "00000000");
  EXPECT_EQ(Field(d[29], 8), "LONGBLOC");
  EXPECT_EQ(Field(d[29], 4), "3");
}

TEST(IgesWriterTest, RotatedInsertRefersToItsMatrix) {
  IgesWriter w = Started();
  w.BeginBlock("B");
  w.Line(0, 0, 1, 0);  // DE 1
  w.EndBlock();        // DE 3
  w.Insert(10, 20, 90, 1, 1, "B");
  const std::string file = w.Finish();
  const auto p = Section(file, 'P');
  const auto d = Section(file, 'D');
  ASSERT_EQ(d.size(), 8u);
  ASSERT_EQ(p.size(), 7u);
  EXPECT_EQ(ParameterText(p[3]), "124,0.000000,-1.000000,0.0,10.000,");
  EXPECT_EQ(ParameterText(p[4]), "1.000000,0.000000,0.0,20.000,");
  EXPECT_EQ(ParameterText(p[5]), "0.0,0.0,1.0,0.0;");
  EXPECT_EQ(p[5].substr(64, 8), "       5");
  EXPECT_EQ(d[4].substr(64, 8), "00010000");  // the matrix is subordinate
  EXPECT_EQ(Field(d[5], 5), "0");             // form 0
  EXPECT_EQ(ParameterText(p[6]), "408,3,0.0,0.0,0.0,1.0;");
  EXPECT_EQ(Field(d[6], 7), "5");  // matrix pointer of the 408
}

TEST(IgesWriterTest, EmptyBlockEndsItsParametersAfterTheCount) {
  IgesWriter w = Started();
  w.BeginBlock("E");
  w.EndBlock();
  EXPECT_EQ(ParameterText(Section(w.Finish(), 'P')[0]), "308,0,1HE,0;");
}

TEST(IgesWriterTest, InsertOfAnUnknownBlockAddsAMessageAndWritesNothing) {
  IgesWriter w = Started();
  w.Insert(0, 0, 0, 1, 1, "nix");
  w.Insert(0, 0, 45, 1, 1, "12345678");  // the preset name of unused entries is no block
  EXPECT_TRUE(Section(w.Finish(), 'D').empty());
  ASSERT_EQ(MessageCount(), 2u);
  EXPECT_EQ(MessageText(1), "Blockname nix not found !");
}

TEST(IgesWriterTest, ABlockOfManyMembersListsEveryOne) {
  IgesWriter w = Started();
  w.BeginBlock("BIG");
  for (int i = 0; i < 600; ++i) w.Line(i, 0, i, 1);  // DE 1 .. 1199
  w.EndBlock();                                      // DE 1201
  const auto p = Section(w.Finish(), 'P');
  EXPECT_EQ(ParameterText(p[600]), "308,0,3HBIG,600,");
  std::vector<int> listed;
  for (std::size_t i = 601; i < p.size(); ++i) {
    std::istringstream numbers(ParameterText(p[i]));
    for (std::string n; std::getline(numbers, n, ',');) listed.push_back(std::stoi(n));
  }
  ASSERT_EQ(listed.size(), 600u);
  for (int i = 0; i < 600; ++i) EXPECT_EQ(listed[static_cast<std::size_t>(i)], 2 * i + 1);
  EXPECT_TRUE(ParameterText(p.back()).ends_with("1199;"));
}

// Placement of an instance: its scale, and a matrix where it is turned.
TEST(IgesWriterTest, InsertCarriesItsScale) {
  struct Case {
    double angle, sx, sy;
    std::vector<std::string> parameters;  // after the block's two lines
  } cases[] = {
      {0, 1, 1, {"408,3,5.000,6.000,0.0,1.0;"}},
      {0, 0.25, 0.25, {"408,3,5.000,6.000,0.0,0.250000;"}},
      {90,
       2,
       2,
       {"124,0.000000,-1.000000,0.0,5.000,", "1.000000,0.000000,0.0,6.000,", "0.0,0.0,1.0,0.0;",
        "408,3,0.0,0.0,0.0,2.000000;"}},
  };
  for (const auto& k : cases) {
    IgesWriter w = Started();
    w.BeginBlock("B");
    w.Line(0, 0, 1, 0);  // DE 1
    w.EndBlock();        // DE 3, on two lines
    w.Insert(5, 6, k.angle, k.sx, k.sy, "B");
    const auto p = Section(w.Finish(), 'P');
    ASSERT_EQ(p.size(), 3 + k.parameters.size()) << k.sx;
    for (std::size_t i = 0; i < k.parameters.size(); ++i)
      EXPECT_EQ(ParameterText(p[3 + i]), k.parameters[i]) << k.angle << " " << k.sx;
  }
}

TEST(IgesWriterTest, ADefinitionHoldingAnInstanceIsNestedOneLevelDeeper) {
  IgesWriter w = Started();
  w.BeginBlock("INNER");
  w.Line(0, 0, 1, 0);  // DE 1
  w.EndBlock();        // DE 3
  w.BeginBlock("OUTER");
  w.Insert(1, 1, 0, 1, 1, "INNER");  // DE 5
  w.EndBlock();                      // DE 7
  w.BeginBlock("TOP");
  w.Insert(2, 2, 0, 1, 1, "OUTER");  // DE 9
  w.Line(0, 0, 0, 1);                // DE 11
  w.EndBlock();                      // DE 13
  const auto p = Section(w.Finish(), 'P');
  EXPECT_EQ(ParameterText(p[1]), "308,0,5HINNER,1,");
  EXPECT_EQ(ParameterText(p[4]), "308,1,5HOUTER,1,");
  EXPECT_EQ(ParameterText(p[8]), "308,2,3HTOP,2,");
}

TEST(IgesWriterTest, LinesAndArcsWithoutExtentAtTheWrittenResolutionAreLeftOut) {
  IgesWriter w = Started();
  w.Line(1, 1, 1.0004, 0.9996);
  w.Arc(1, 1, 0.0004, 0, 90);
  w.Circle(1, 1, 0);
  EXPECT_TRUE(Section(w.Finish(), 'D').empty());
  w.Line(1, 1, 1.001, 1);
  EXPECT_EQ(Section(w.Finish(), 'D').size(), 2u);
}

TEST(IgesWriterTest, EveryDirectoryEntryNamesALineWeight) {
  IgesWriter w = Started();
  w.Line(0, 0, 1, 1);
  w.Note(0, 0, "x", 2.5, 1, 0);
  w.Solid(0, 0, 1, 0, 0, 1, 1, 1);
  const auto d = Section(w.Finish(), 'D');
  ASSERT_EQ(d.size(), 6u);
  for (std::size_t i = 1; i < d.size(); i += 2) EXPECT_EQ(Field(d[i], 2), "1") << d[i];
}

// Readers drop instances whose matrix scales; a block scaled unevenly is defined once more at
// that scale, its arcs as chains of lines, and that definition is inserted at full size.
TEST(IgesWriterTest, AnUnevenlyScaledInsertGetsADefinitionDrawnAtItsScale) {
  IgesWriter w = Started();
  w.BeginBlock("B");
  w.Line(0, 0, 10, 10);    // DE 1
  w.Arc(0, 0, 10, 0, 90);  // DE 3
  w.EndBlock();            // DE 5
  w.Insert(5, 6, 0, 0.5, 0.25, "B");
  w.Insert(7, 8, 0, 0.5, 0.25, "B");  // the same scales: the same definition
  const std::string file = w.Finish();
  const auto d = Section(file, 'D');
  std::vector<std::string> parameters;
  for (const auto& line : Section(file, 'P')) parameters.push_back(ParameterText(line));
  // The line at its new size, then the quarter ellipse from (5, 0) to (0, 2.5) in short lines.
  EXPECT_EQ(parameters[4], "110,0.000,0.000,0.0,5.000,2.500,0.0;");
  EXPECT_EQ(parameters[5].substr(0, 22), "110,5.000,0.000,0.0,4.");
  int lines = 0, definitions = 0;
  std::vector<std::string> instances;
  for (std::size_t i = 0; i < d.size(); i += 2) {
    if (Field(d[i], 1) == "110") ++lines;
    if (Field(d[i], 1) == "308") ++definitions;
  }
  for (const auto& p : parameters)
    if (p.starts_with("408,")) instances.push_back(p);
  EXPECT_GT(lines, 20);
  EXPECT_EQ(definitions, 2);
  ASSERT_EQ(instances.size(), 2u);
  const std::string scaled = std::to_string(d.size() - 5);  // the 308 before the two 408
  EXPECT_TRUE(instances[0].ends_with(",5.000,6.000,0.0,1.0;")) << instances[0];
  EXPECT_EQ(instances[0].substr(0, instances[0].find(',', 4)), "408," + scaled);
  EXPECT_EQ(instances[1].substr(0, instances[1].find(',', 4)), "408," + scaled);
}

}  // namespace
}  // namespace rg4
