// The screen target: block files in the private work folder, their replay with nested
// placements, logos, border and footer, and what outside block files may do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "cad_fixture.h"
#include "core/base/configuration.h"
#include "core/base/messages.h"
#include "core/cad/block_file.h"
#include "core/cad/cad_internal.h"
#include "core/config/config_file.h"

namespace rg4 {
namespace {

using cad_test::CadFixture;
using cad_test::OfCode;
using Entries = std::vector<std::string>;

class ScreenTest : public CadFixture {
 protected:
  // A file in the private work folder, lines joined with CR LF; returns its path.
  static std::string WriteTemp(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    const std::string path = WorkFilePath(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // The names of the work folder's entries.
  static std::set<std::string> WorkEntries() {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(WorkFolder()))
      out.insert(e.path().filename().string());
    return out;
  }
};

TEST_F(ScreenTest, NestedBlocksAreReplayedWithComposedPlacements) {
  std::string inFile;
  const Entries e = ScreenEntries([&] {
    CadBeginBlocks();
    CadBeginBlock("IN");
    CadSetLayer(1);
    CadLine(0, 0, 1, 0);
    CadSetLayer(0);
    CadArc(1, 0, 0, 90, 1);
    CadSetTextStyle(0, 0, 2, 1);
    CadPutText(0, 1, "ab");
    CadEndBlock();
    inFile = test::ReadBytes(WorkFilePath("$IN.dx$"));
    CadBeginBlock("OUT");
    CadSetLayer(2);
    CadInsert(10, 0, 90, 2, 2, "IN");
    CadSetLayer(3);
    CadLine(0, 0, 0, 5);
    CadEndBlock();
    CadEndSection();
    CadBeginEntities();
    CadSetLayer(4);
    CadSetTextStyle(0, 0, 3, 3);
    CadInsert(100, 100, 90, 1, 1, "OUT");
    EXPECT_EQ(Cad().layer, 4);
    EXPECT_DOUBLE_EQ(Cad().textHeight, 3);
    EXPECT_EQ(Cad().transform.level, 0);
  });
  EXPECT_EQ(
      inFile,
      "  0\r\nLINE\r\n  8\r\n1\r\n 10\r\n0.00\r\n 20\r\n0.00\r\n 11\r\n1.00\r\n 21\r\n0.00\r\n"
      "  0\r\nARC\r\n  8\r\n0\r\n 10\r\n1.00\r\n 20\r\n0.00\r\n 40\r\n1.00\r\n 50\r\n0.00\r\n"
      " 51\r\n90.00\r\n"
      "  0\r\nTEXT\r\n  8\r\n0\r\n 10\r\n0.00\r\n 20\r\n1.00\r\n 40\r\n2.00\r\n  1\r\nab\r\n"
      "  7\r\nSTANDARD\r\n 41\r\n0.5\r\n 50\r\n0\r\n 51\r\n0\r\n  0\r\nEOF\r\n");
  // OUT turned by 90° at (100, 100); IN inside it at (10, 0), turned by 180° in all, scale 2.
  EXPECT_EQ(OfCode(e, "4"), (Entries{"4;100;110;98;110", "4;100;100;95;100"}));
  EXPECT_EQ(OfCode(e, "5"), Entries{"5;96;108;100;112;96;110;98;108"});
  EXPECT_EQ(OfCode(e, "6"), Entries{"6;100;108;ab"});
  // The block's text style while its text is drawn, then the drawing's own again.
  EXPECT_EQ(OfCode(e, "9"), (Entries{"9;3;2.85;0;0", "9;4;1.9;2;180", "9;3;2.85;0;0"}));
  // Each entity selects its layer: the INSERT in OUT layer 2 (dashed), IN's line layer 1
  // (dash-dot), its arc layer 0 (solid); after IN the INSERT's layer 2 again, then OUT's line on
  // layer 3 (solid). The drawing's layer 4 is solid like the last one.
  EXPECT_EQ(OfCode(e, "11"), (Entries{"11;0", "11;3", "11;2", "11;0", "11;3", "11;0"}));
  // Block files are gone at the end of the output.
  EXPECT_TRUE(WorkEntries().empty());
}

TEST_F(ScreenTest, MissingBlockFileReportsInvalidTempDirectory) {
  ScreenEntries([] {
    CadBeginEntities();
    CadInsert(0, 0, 0, 1, 1, "nothere");
    EXPECT_TRUE(Shell().Cancelled);
  });
  ASSERT_EQ(MessageCount(), 1u);
  EXPECT_EQ(MessageText(1), "Invalid temp directory");
}

TEST_F(ScreenTest, BlockInsertingItselfStopsAtTheFourthLevel) {
  WriteTemp("$SELF.dx$",
            {"  0", "LINE", "  8",    "0",   " 10",  "0",   " 20", "0",   " 11", "1",   " 21",
             "0",   "  0",  "INSERT", "  2", "SELF", " 10", "1",   " 20", "0",   "  0", "EOF"});
  const Entries e = ScreenEntries([] { CadInsert(0, 0, 0, 1, 1, "SELF"); });
  EXPECT_EQ(OfCode(e, "4"), (Entries{"4;0;0;1;0", "4;1;0;2;0", "4;2;0;3;0", "4;3;0;4;0"}));
  EXPECT_EQ(Errors(), std::vector<std::string>{"error blockno.5"});
  EXPECT_TRUE(Shell().Cancelled);
}

TEST_F(ScreenTest, FanningOutBlocksStopAtTheEntityLimit) {
  cad_detail::ReplayEntityLimit() = 5000;
  std::vector<std::string> lines;
  for (int i = 0; i < 100; ++i)
    for (const char* l : {"  0", "LINE", " 10", "0", " 11", "1"}) lines.push_back(l);
  lines.insert(lines.end(), {"  0", "EOF"});
  WriteTemp("$K.dx$", lines);
  const std::pair<const char*, const char*> levels[] = {
      {"$H.dx$", "K"}, {"$G.dx$", "H"}, {"$F.dx$", "G"}};
  for (const auto& [file, inner] : levels) {
    std::vector<std::string> inserts;
    for (int i = 0; i < 10; ++i) inserts.insert(inserts.end(), {"  0", "INSERT", "  2", inner});
    WriteTemp(file, inserts);
  }
  const Entries e = ScreenEntries([] { CadInsert(0, 0, 0, 1, 1, "F"); });
  EXPECT_LE(OfCode(e, "4").size(), 5000u);
  EXPECT_GT(OfCode(e, "4").size(), 4000u);
  EXPECT_EQ(Errors(), std::vector<std::string>{"Error in DXF File"});
  EXPECT_TRUE(Shell().Cancelled);
}

TEST_F(ScreenTest, PolylinesOfBlockFilesBecomeLinesAndArcs) {
  WriteTemp("$P.dx$",
            {"  0", "POLYLINE", "  8", "0", " 70", "1",      "  0", "VERTEX", " 10", "0",
             " 20", "0",        " 42", "1", "  0", "VERTEX", " 10", "2",      " 20", "0",
             "  0", "VERTEX",   " 10", "2", " 20", "2",      "  0", "SEQEND", "  0", "POLYLINE",
             "  0", "LINE",     " 10", "5", " 11", "6",      "  0", "EOF"});
  const Entries e = ScreenEntries([] { CadInsert(0, 0, 0, 1, 1, "P"); });
  // Bulge 1 is a half circle turning counter-clockwise: below the chord.
  const Entries arcs = OfCode(e, "5");
  ASSERT_EQ(arcs.size(), 1u);
  const auto arc = ParseDisplayEntry(arcs[0]);
  ASSERT_TRUE(arc.has_value());
  const double expected[] = {0, -1, 2, 1, 0, 0, 2, 0};
  for (int i = 0; i < 8; ++i)
    EXPECT_NEAR(arc->values[static_cast<std::size_t>(i)], expected[i], 1e-12);
  EXPECT_EQ(OfCode(e, "4"), (Entries{"4;2;0;2;2", "4;2;2;0;0", "4;5;0;6;0"}));
  // The second polyline has no vertex: reported and skipped, the line after it drawn.
  EXPECT_EQ(Errors(), std::vector<std::string>{"Error in DXF File"});
  EXPECT_FALSE(Shell().Cancelled);
}

TEST_F(ScreenTest, LogosAreDrawnOnTheScreenAndThePlotOnly) {
  // The logo comes from the user's configuration folder.
  ConfigSearchFolders().userFolder = scratch.MakeFolder("config") + "/";
  scratch.Write("config/$LOGO_2.dx$",
                "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n0\r\n 20\r\n0\r\n 11\r\n480\r\n 21\r\n"
                "360\r\n  0\r\nEOF\r\n");
  const auto draw = [] {
    CadSetLimits(0, 0, 160, 120);
    CadBeginEntities();
    CadEndSection();
  };
  const Entries e = ScreenEntries(draw);
  EXPECT_EQ(OfCode(e, "4"), Entries{"4;145.6;1.2;305.6;121.2"});
  EXPECT_TRUE(scratch.Entries("config").contains("$LOGO_2.dx$"));  // never deleted

  for (int target : {1, 2, 5}) {
    const std::string out = FileOutput(target, draw);
    EXPECT_EQ(out.find("LOGO"), std::string::npos) << target;
  }
  BeginCadOutput(4, "t");
  draw();
  EndCadOutput();
  const std::string plot = test::ReadBytes(WorkFilePath("vadirar.dxf"));
  EXPECT_NE(plot.find("  0\r\nINSERT\r\n  8\r\n29\r\n  2\r\nLOGO_2\r\n 10\r\n145.60\r\n 20\r\n"
                      "1.20\r\n 41\r\n0.33\r\n 42\r\n0.33\r\n 50\r\n0.00\r\n"),
            std::string::npos);
  EXPECT_EQ(plot.find("LOGO_3"), std::string::npos);
}

TEST_F(ScreenTest, EndOfOutputDeletesOnlyBlockFiles) {
  for (const char* name : {"$old.dx$", "$LOGO_3.dx$", "keep.dx$", "$keep.dxf"})
    WriteTemp(name, {"  0", "EOF"});
  ScreenEntries([] {});
  EXPECT_EQ(WorkEntries(), (std::set<std::string>{"$keep.dxf", "keep.dx$"}));
}

TEST_F(ScreenTest, LogosNeverComeFromATemporaryFolder) {
  // Someone else's logo in the shared temporary folder and in the work folder's place.
  const std::vector<std::string> logo = {"  0", "LINE", " 10", "0", " 20", "0",
                                         " 11", "9",    " 21", "9", "  0", "EOF"};
  scratch.Write("$LOGO_2.dx$", "  0\r\nLINE\r\n 11\r\n9\r\n 21\r\n9\r\n  0\r\nEOF\r\n");
  WriteTemp("$LOGO_3.dx$", logo);
  ConfigSearchFolders() = {scratch / "none/", scratch / "none/", ""};
  const Entries e = ScreenEntries([] {
    CadSetLimits(0, 0, 160, 120);
    CadBeginEntities();
  });
  EXPECT_TRUE(OfCode(e, "4").empty());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ScreenTest, LimitsSetTheWindowBorderAndFooter) {
  DrawBorder() = true;
  Shell().CurrentFileName = "case7";
  Shell().CurrentDir = "/data/";
  const Entries e = ScreenEntries([] { CadSetLimits(0, 0, 160, 120); });
  const Entries windows = OfCode(e, "10");
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_TRUE(windows[0].starts_with("10;1;1;")) << windows[0];
  EXPECT_TRUE(windows[0].ends_with(";0;0;160;120")) << windows[0];
  EXPECT_EQ(OfCode(e, "4"),
            (Entries{"4;0;0;0;120", "4;0;120;160;120", "4;160;120;160;0", "4;160;0;0;0"}));
  EXPECT_EQ(OfCode(e, "9"), Entries{"9;0.72;0.684;2;0"});
  const Entries texts = OfCode(e, "6");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_TRUE(texts[0].starts_with("6;0.8;0.24;")) << texts[0];
  EXPECT_TRUE(texts[0].ends_with(" - TALVORN RG4 V1.0 - /data/case7.rg4")) << texts[0];

  // A name with umlauts (UTF-8 on disk) goes into the drawing as the OEM text every drawing text
  // is, so the window and the PDF show it as typed (not its UTF-8 bytes read as code page 850).
  Shell().CurrentFileName = "Dichtung_Gr\u00F6\u00DFe";
  const Entries umlauts = OfCode(ScreenEntries([] { CadSetLimits(0, 0, 160, 120); }), "6");
  ASSERT_EQ(umlauts.size(), 1u);
  EXPECT_TRUE(umlauts[0].ends_with(" - /data/Dichtung_Gr\u00F6\u00DFe.rg4")) << umlauts[0];

  // A file named on the command line already carries its extension.
  Shell().CurrentFileName = "/data/case8.rg4";
  Shell().CurrentDir.clear();
  const Entries named = OfCode(ScreenEntries([] { CadSetLimits(0, 0, 160, 120); }), "6");
  ASSERT_EQ(named.size(), 1u);
  EXPECT_TRUE(named[0].ends_with(" - /data/case8.rg4")) << named[0];

  Config().TitleFooter = true;
  DrawBorder() = false;
  const Entries bare = ScreenEntries([] { CadSetLimits(0, 0, 160, 120); });
  EXPECT_TRUE(OfCode(bare, "6").empty());
  EXPECT_TRUE(OfCode(bare, "4").empty());
}

TEST_F(ScreenTest, DegenerateLimitsCancelTheScreenOutput) {
  ScreenEntries([] { CadSetLimits(0, 0, 0, 120); });
  EXPECT_TRUE(Shell().Cancelled);
}

TEST_F(ScreenTest, LayersSelectColourLineStyleAndWidth) {
  Configuration& c = Config();
  c.LayerColor = {1, 2, 3, 4, 5, 6};
  c.LayerLineWidth = {9, 2, 3, 4, 5, 6};
  c.ColorLayer[4] = 5;
  c.ColorLineWidth[4] = 7;
  c.ColorLayer[5] = 3;
  c.ColorLineWidth[5] = 60;  // outside 2..50
  struct Case {
    int layer, colour, style, width;
  } cases[] = {{0, 12, 0, 1}, {1, 14, 2, 2},  {2, 10, 3, 3},  {5, 13, 0, 6},
               {20, 9, 0, 7}, {21, 10, 0, 1}, {10, 10, 0, 1}, {52, 9, 0, 7}};
  BeginCadOutput(3, "t");
  for (const auto& k : cases) {
    CadSetLayer(k.layer);
    EXPECT_EQ(gw::Window().TheColor, k.colour) << k.layer;
    EXPECT_EQ(gw::Window().TheLineStyle, k.style) << k.layer;
    EXPECT_EQ(gw::Window().TheLineWidth, k.width) << k.layer;
  }
  EndCadOutput();
}

TEST_F(ScreenTest, ScreenEntitiesUseThePolygonOrderAndDisplayText) {
  const Entries e = ScreenEntries([] {
    CadSolid(0, 0, 1, 0, 0, 1, 1, 1);
    CadArc(1, 1, 0, 360, 2);
    CadPutText(1, 2, "Ma\x84");
    CadSetLineStyle(3);
  });
  EXPECT_EQ(OfCode(e, "7"), Entries{"7;0;0;1;0;1;1;0;1"});
  EXPECT_EQ(OfCode(e, "3"), Entries{"3;1;1;2"});
  EXPECT_EQ(OfCode(e, "6"), Entries{"6;1;2;Ma\xC3\xA4"});
  EXPECT_EQ(OfCode(e, "11").back(), "11;3");
}

TEST_F(ScreenTest, BlockNamesCannotLeaveTheTemporaryFolder) {
  ScreenEntries([] {
    CadBeginBlocks();
    CadBeginBlock("../escape");
    EXPECT_TRUE(Shell().Cancelled);
    CadLine(0, 0, 1, 1);
    CadEndBlock();
    EXPECT_FALSE(Shell().Cancelled);
  });
  EXPECT_FALSE(std::filesystem::exists(scratch.path() + "/../escape.dx$"));
}

TEST(BlockFileTest, OutsideInputIsReadWithoutTrust) {
  struct Case {
    const char* text;
    std::size_t entities;
    int bad;
  } cases[] = {
      {"", 0, 0},
      {"  0\nLINE\n 10\n1\n", 1, 0},
      {"  0\nLINE\n 10\nabc\n 20\n1e999\n  0\nEOF\n", 1, 0},
      {"x\ny\n  0\nCIRCLE\n 40\n2\n", 1, 0},
      {"  0\nPOLYLINE\n  0\nLINE\n  0\nEOF", 1, 1},
      {"  0\nPOLYLINE\n  0\nVERTEX\n 10\n1\n  0\nVERTEX\n 42\n1\n", 1, 0},
      {"  0\nEOF\n  0\nLINE\n", 0, 0},
      {" 99999999999999\nLINE\n  0\nSPLINE\n 10\n1\n  0\nARC\n", 1, 0},
      {"  0\nPOLYLINE\n", 0, 1},
      {"0\nINSERT\n2\n  X \n41\n-2\n", 1, 0},
  };
  for (const auto& c : cases) {
    const BlockFile f = ParseBlockFile(c.text);
    EXPECT_EQ(f.entities.size(), c.entities) << c.text;
    EXPECT_EQ(f.badPolylines, c.bad) << c.text;
  }
  const BlockFile f = ParseBlockFile("0\r\nINSERT\r\n2\r\n  X \r\n41\r\n-2\r\n 10\r\n+3.5\r\n");
  ASSERT_EQ(f.entities.size(), 1u);
  EXPECT_EQ(f.entities[0].text, "X");
  EXPECT_EQ(f.entities[0].scaleX, -2);
  EXPECT_EQ(f.entities[0].p[0], 3.5);
  const BlockFile v = ParseBlockFile("  0\nPOLYLINE\n  0\nVERTEX\n 10\n1\n  0\nVERTEX\n 42\n1\n");
  ASSERT_EQ(v.entities[0].vertices.size(), 2u);
  EXPECT_EQ(v.entities[0].vertices[1].bulge, 1);
}

TEST(BlockFileTest, RandomInputNeverBreaksTheReader) {
  const char* tokens[] = {"  0",  "LINE", "POLYLINE", "VERTEX",   "SEQEND", "INSERT",
                          "TEXT", " 10",  " 42",      " 70",      "1e308",  "-",
                          "",     "EOF",  "\r",       "\x01\xff", " 8",     "nan"};
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const int n = static_cast<int>(random() % 60);
    for (int i = 0; i < n; ++i) {
      text += tokens[random() % std::size(tokens)];
      text += random() % 5 ? "\n" : "";
    }
    const BlockFile f = ParseBlockFile(text);
    for (const auto& e : f.entities)
      for (double p : e.p) EXPECT_TRUE(std::isfinite(p));
  }
}

}  // namespace
}  // namespace rg4
