#include "core/cad/cad_code.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <sstream>

#include "cad_fixture.h"
#include "core/base/messages.h"
#include "core/seal/numeric.h"
#include "core/util/program_folders.h"

namespace rg4 {
namespace {

using cad_test::CadFixture;
using cad_test::Lines;
using Records = std::vector<std::string>;

// Records between "SECTION ENTITIES" (or the start) and "EOF".
Records Body(const Records& all) {
  Records out;
  for (const auto& r : all)
    if (r != "EOF" && r != "SECTION ENTITIES") out.push_back(r);
  return out;
}

std::vector<double> Numbers(const std::string& record) {
  std::vector<double> out;
  std::istringstream in(record.substr(record.find('\t') + 1));
  std::string field;
  while (std::getline(in, field, '\t')) out.push_back(std::stod(field));
  return out;
}

using CadCodeTest = CadFixture;

TEST_F(CadCodeTest, TextPlacementFollowsTheAlignment) {
  struct Case {
    int h, v;
    const char* record;
  } cases[] = {{0, 0, "TEXT\t50.00\t50.00\t0123456789"}, {1, 0, "TEXT\t40.00\t50.00\t0123456789"},
               {2, 0, "TEXT\t30.00\t50.00\t0123456789"}, {0, 1, "TEXT\t50.00\t48.75\t0123456789"},
               {2, 2, "TEXT\t30.00\t47.50\t0123456789"}, {3, -1, "TEXT\t50.00\t50.00\t0123456789"}};
  for (const auto& c : cases) {
    const auto records = TextRecords([&] {
      CadSetTextStyle(0, 0, 2.5, 2.0);  // width factor 0.8
      CadSetTextAlign(c.h, c.v);
      CadPutText(50, 50, "0123456789");
      CadPutText(50, 50, "");  // nothing
    });
    EXPECT_EQ(Body(records), Records{c.record}) << c.h << " " << c.v;
  }
}

TEST_F(CadCodeTest, TextStyleWidthFactor) {
  Config().CadTextWidthFactor = 1.5;
  Config().CadTextAngle = 15;
  BeginCadOutput(5, "t");
  CadSetTextStyle(1, 30, 2.5, 2);
  EXPECT_DOUBLE_EQ(Cad().textWidthFactor, 1.2);
  EXPECT_DOUBLE_EQ(Cad().textAngle, 30);
  EXPECT_DOUBLE_EQ(Cad().textSlant, 15);
  CadSetTextStyle(1, 0, 2.5, 0);  // no width: 0.7
  EXPECT_DOUBLE_EQ(Cad().textWidthFactor, 1.5 * 0.7);
  CadSetTextStyle(1, 0, 0, 3);  // no height: no division by zero
  EXPECT_DOUBLE_EQ(Cad().textWidthFactor, 1.5 * 0.7);
  EndCadOutput();
}

TEST_F(CadCodeTest, TextLinesStepDownByOnePointSixHeights) {
  const auto records = TextRecords([] {
    CadSetTextStyle(0, 0, 2.5, 2.5);
    CadMoveTo(10, 100);
    CadPutTextLine("a");
    CadPutTextLine("");
    CadPutTextLine("c");
    CadSetLineSpacing(2);
    CadPutTextLine("d");
    CadPutTextLine("e");
  });
  EXPECT_EQ(Body(records), (Records{"TEXT\t10.00\t100.00\ta", "TEXT\t10.00\t92.00\tc",
                                    "TEXT\t10.00\t88.00\td", "TEXT\t10.00\t80.00\te"}));
}

TEST_F(CadCodeTest, OriginIsAddedToEntitiesButNotToInserts) {
  const auto records = TextRecords([] {
    CadSetOrigin(10, 20);
    CadLine(0, 0, 1, 1);
    CadCircle(1, 2, 3);
    CadArc(1, 2, 30, 60, 3);
    CadSolid(0, 0, 1, 0, 0, 1, 1, 1);
    CadPutText(1, 1, "t");
    CadInsert(1, 2, 45, 2, 3, "blk");
  });
  EXPECT_EQ(Body(records),
            (Records{"LINE\t10.00\t20.00\t11.00\t21.00", "CIRCLE\t11.00\t22.00\t3.00",
                     "ARC\t11.00\t22.00\t3.00\t30.00\t60.00",
                     "SOLID\t10.00\t20.00\t11.00\t20.00\t10.00\t21.00\t11.00\t21.00",
                     "TEXT\t11.00\t21.00\tt", "INSERT\tblk\t1.00\t2.00\t45.00\t2.00\t3.00"}));
}

TEST_F(CadCodeTest, FullArcsAreCirclesAndZeroRadiusArcsNothing) {
  const auto records = TextRecords([] {
    CadArc(1, 2, 0, 360, 5);
    CadArc(1, 2, 360, 0, 5);
    CadArc(1, 2, 90, 90, 5);
    CadArc(1, 2, 0, 360, 0);
    CadArc(1, 2, 10, 20, 0);
  });
  EXPECT_EQ(Body(records), (Records(3, "CIRCLE\t1.00\t2.00\t5.00")));
}

TEST_F(CadCodeTest, DecimalCommaReachesTheTextFileButNeverTheDxfFile) {
  Config().DecimalSeparator = 2;
  const auto records = TextRecords([] { CadLine(0.5, 1, 2, 3.25); });
  EXPECT_EQ(Body(records), Records{"LINE\t0,50\t1,00\t2,00\t3,25"});
  const std::string dxf = FileOutput(1, [] {
    CadSetTextStyle(0, 0, 2, 2.5);
    CadLine(0.5, 1, 2, 3.25);
    CadPutText(0.5, 0.5, "x");
  });
  EXPECT_NE(dxf.find(" 11\r\n2.00\r\n 21\r\n3.25\r\n"), std::string::npos);
  EXPECT_NE(dxf.find(" 41\r\n1.25\r\n"), std::string::npos);
  EXPECT_EQ(dxf.find(','), std::string::npos);
}

TEST_F(CadCodeTest, LayersAboveThirtyOneFoldIntoTheColourLayers) {
  Config().LayerName = {"0", "MITTE", "A", "A", "9", "X"};
  const std::pair<int, const char*> names[] = {{0, "0"},   {1, "MITTE"}, {5, "X"},
                                               {6, "6"},   {31, "31"},   {32, "16"},
                                               {40, "24"}, {47, "31"},   {-3, "0"}};
  for (const auto& [n, name] : names) EXPECT_EQ(CadLayerName(n), name) << n;
  EXPECT_EQ(CadLayerNumber(40), 24);

  const std::pair<const char*, int> back[] = {{"0", 0},   {"MITTE", 1}, {"A", 2}, {"9", 4},
                                              {"17", 17}, {"abc", 0},   {"", 0},  {"12x", 0}};
  for (const auto& [name, n] : back) EXPECT_EQ(CadLayerFromName(name), n) << name;

  BeginCadOutput(1, "t");
  CadSetLayer(40);
  EXPECT_EQ(Cad().layer, 24);
  EXPECT_EQ(Cad().layerText, "24");
  EndCadOutput();
}

TEST_F(CadCodeTest, LayerChangesAndPolylinesLeaveOnlyLinesAndArcsInTheTextFile) {
  const auto records = TextRecords([] {
    CadSetLayer(3);
    CadBeginPolyline(0);
    CadVertex(0, 0, kPi / 2);
    CadVertex(2, 0, 0);
    CadVertex(2, 3, -kPi);
    CadVertex(2, 5, 0);
    CadEndPolyline();
  });
  ASSERT_EQ(Body(records).size(), 3u);
  // The quarter circle below the chord from (0, 0) to (2, 0): centre (1, 1), radius √2.
  EXPECT_EQ(Body(records)[0], "ARC\t1.00\t1.00\t1.41\t225.00\t-45.00");
  EXPECT_EQ(Body(records)[1], "LINE\t2.00\t0.00\t2.00\t3.00");
  // A clockwise half circle is written counter-clockwise from its end point: 90° round to -90°
  // through 180°, the left side of the chord.
  EXPECT_EQ(Body(records)[2], "ARC\t2.00\t4.00\t1.00\t90.00\t-90.00");
}

TEST_F(CadCodeTest, PolylineOnDxfKeepsItsVerticesAndBulges) {
  const std::string dxf = FileOutput(1, [] {
    CadBeginEntities();
    CadSetLayer(2);
    CadBeginPolyline(1);
    CadVertex(0, 0, kPi / 2);
    CadVertex(2, 0, 0);
    CadEndPolyline();
    CadEndSection();
  });
  EXPECT_NE(dxf.find("  0\r\nPOLYLINE\r\n  8\r\n2\r\n 66\r\n1\r\n 70\r\n1\r\n"
                     "  0\r\nVERTEX\r\n  8\r\n2\r\n 10\r\n0.00\r\n 20\r\n0.00\r\n 42\r\n0.41\r\n"
                     "  0\r\nVERTEX\r\n  8\r\n2\r\n 10\r\n2.00\r\n 20\r\n0.00\r\n"
                     "  0\r\nSEQEND\r\n  8\r\n2\r\n"),
            std::string::npos)
      << dxf;
}

TEST_F(CadCodeTest, EllipseIsAClosedChainOfChordsOnTheCurve) {
  Config().CadDecimals = 6;
  const auto records = Body(TextRecords([] { CadEllipse(10, 5, 20, 8); }));
  ASSERT_EQ(records.size(), 126u);  // t = 0.05 .. 6.30
  const auto first = Numbers(records.front());
  EXPECT_DOUBLE_EQ(first[0], 30);
  EXPECT_DOUBLE_EQ(first[1], 5);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto v = Numbers(records[i]);
    if (i > 0) {
      const auto prev = Numbers(records[i - 1]);
      EXPECT_DOUBLE_EQ(v[0], prev[2]);  // a chain
      EXPECT_DOUBLE_EQ(v[1], prev[3]);
    }
    const double x = (v[2] - 10) / 20, y = (v[3] - 5) / 8;
    EXPECT_NEAR(x * x + y * y, 1, 1e-5) << records[i];
  }
  const auto last = Numbers(records.back());
  // The last step lies at t = 6.30, 0.017 past the full turn.
  EXPECT_NEAR(std::atan2(last[3] - 5, last[2] - 10), 6.3 - 2 * kPi, 1e-6);
}

TEST_F(CadCodeTest, DegenerateShapesStayFinite) {
  Config().CadDecimals = 3;
  const auto records = Body(TextRecords([] {
    CadEllipse(1, 1, 0, 0);
    CadEllipse(1, 1, 5, 0);
    CadBeginPolyline(0);
    CadVertex(0, 0, 2 * kPi);  // no arc for a full turn
    CadVertex(0, 0, 1);        // nor for coincident points
    CadVertex(0, 0, 0);
    CadEndPolyline();
    CadSetTextStyle(0, 0, 0, 0);
    CadPutText(NAN, INFINITY, "x");
  }));
  EXPECT_EQ(records.size(), 126u * 2 + 1);
  for (const auto& r : records) {
    EXPECT_EQ(r.find("nan"), std::string::npos) << r;
    EXPECT_EQ(r.find("inf"), std::string::npos) << r;
  }
}

TEST_F(CadCodeTest, CancelledBlockIsSkippedAndItsEndClearsTheFlag) {
  const auto records = TextRecords([] {
    CadBeginBlocks();
    Shell().Cancelled = true;
    CadBeginBlock("x");
    CadEndBlock();
    EXPECT_FALSE(Shell().Cancelled);
    CadBeginBlock("y");
    CadLine(0, 0, 1, 1);
    CadEndBlock();
    CadEndSection();
  });
  EXPECT_EQ(records, (Records{"SECTION BLOCKS", "BLOCK\ty", "LINE\t0.00\t0.00\t1.00\t1.00",
                              "END OF BLOCK", "EOF"}));
}

TEST_F(CadCodeTest, ScaleSetsTheDimensionUnitUntilTheNextOutput) {
  Config().DimensionSizeFactor = 1.5;
  BeginCadOutput(5, "t");
  EXPECT_DOUBLE_EQ(DimensionUnit(), 1.5);
  CadSetScale(2);
  EXPECT_DOUBLE_EQ(DimensionUnit(), 3);
  Cad().drawingKind = 1;
  EndCadOutput();
  BeginCadOutput(5, "t");
  EXPECT_DOUBLE_EQ(DimensionUnit(), 1.5);
  EXPECT_EQ(Cad().drawingKind, 0);
  EndCadOutput();
}

TEST_F(CadCodeTest, SaveDialogProposesTheCurrentFileInTheCadFolder) {
  Shell().BatchCad = false;
  Shell().CurrentFileName = "case7";
  Config().CadDir = scratch.MakeFolder("cad");
  platform.Answer(scratch / "cad/drawing");  // no extension: gets one
  BeginCadOutput(1, "t");
  ASSERT_FALSE(Shell().Cancelled);
  EndCadOutput();
  const auto asked = platform.RequestsOfKind("savefile");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, scratch / "cad/");
  EXPECT_EQ(asked[0].details, (std::vector<std::string>{"case7", "*.dxf"}));
  EXPECT_TRUE(test::ReadBytes(scratch / "cad/drawing.dxf").ends_with("  0\r\nEOF\r\n"));

  platform.Answer(scratch / "cad/other.cad");  // a name with a point stays as it is
  BeginCadOutput(5, "t");
  EndCadOutput();
  EXPECT_TRUE(test::ReadBytes(scratch / "cad/other.cad").ends_with("EOF\r\n"));
}

TEST_F(CadCodeTest, CancelledSaveDialogOpensNoOutput) {
  Shell().BatchCad = false;
  BeginCadOutput(2, "t");  // no answer: cancelled
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(Cad().target, CadTarget::None);
  CadLine(0, 0, 1, 1);
  EndCadOutput();
  EXPECT_TRUE(scratch.Entries().empty());
}

TEST_F(CadCodeTest, BatchOutputGoesNextToTheDataFile) {
  FileOutput(2, [] {});
  FileOutput(5, [] {});
  EXPECT_EQ(scratch.Entries(), (std::set<std::string>{"out.igs", "out_cad.txt"}));
  EXPECT_TRUE(platform.RequestsOfKind("savefile").empty());
}

TEST_F(CadCodeTest, UnwritableOutputReportsAndCancels) {
  Shell().CurrentFileName = scratch / "missing/out";
  BeginCadOutput(1, "t");
  CadLine(0, 0, 1, 1);
  EndCadOutput();
  EXPECT_TRUE(Shell().Cancelled);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("missing/out.dxf"), std::string::npos);
}

TEST_F(CadCodeTest, TargetChoiceOffersFiveTargets) {
  platform.Answer("4");  // TXT
  BeginCadOutput(0, "t");
  EXPECT_EQ(Cad().target, CadTarget::Text);
  EndCadOutput();
  const auto asked = platform.RequestsOfKind("choose");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "CAD-Code");
  ASSERT_EQ(asked[0].details.size(), 5u);
  EXPECT_EQ(asked[0].details[2], "Kontrollausgabe auf Bildschirm");

  BeginCadOutput(0, "t");  // cancelled
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(Cad().target, CadTarget::None);
}

TEST_F(CadCodeTest, PlotTargetLetsTheUserPickAndEditTheCommandLine) {
  Configuration& c = Config();
  c.PlotCommandLineCount = 2;
  c.PlotCommandLines[0] = "plotter A /M1.0";
  c.PlotCommandLines[1] = "plotter B " + std::string(70, 'x');
  std::vector<std::string> started;
  SetCadPlotHooks({[](const std::string& line) { return line + " /R"; },
                   {},
                   [&](const std::string& line) {
                     started.push_back(line);
                     return true;
                   }});
  platform.Answer("3");                 // plot
  platform.Answer("1");                 // second line
  platform.Answer("plotter B /F out");  // edited
  BeginCadOutput(0, "t");
  ASSERT_EQ(Cad().target, CadTarget::Plot);
  CadSetLimits(0, 0, 160, 120);
  EndCadOutput();
  const auto lists = platform.RequestsOfKind("choose");
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[1].text, "VADIRAR Command Line");
  EXPECT_EQ(lists[1].details[1].size(), 65u);
  // The settings form's result is stored and offered for editing.
  EXPECT_EQ(c.PlotCommandLines[1], "plotter B " + std::string(70, 'x') + " /R");
  EXPECT_EQ(platform.RequestsOfKind("input")[0].details[0], c.PlotCommandLines[1]);
  EXPECT_EQ(started, std::vector<std::string>{"plotter B /F out"});
  EXPECT_TRUE(test::ReadBytes(WorkFilePath("vadirar.dxf")).starts_with("  0\r\nSECTION\r\n"));
  SetCadPlotHooks({});
}

TEST_F(CadCodeTest, PlotLineZeroRunsTheAssistantAndStartsItsProgramOnTheDxf) {
  const std::string program = scratch.Write("bin/vadirar", "#!/bin/sh\n");
  ::chmod(program.c_str(), 0755);
  Config().PlotCommandLines[0] = "/usr/bin/plotprog /C HPL";
  for (const std::string& answer :
       std::vector<std::string>{"3",  // plot
                                "0",  // edited line: build it from the parameters
                                "1", scratch / "bin", "1" /* PS */, "1" /* parallel */, "1", "1",
                                "no", "0", "0", "1", "Courier"})
    platform.Answer(answer);
  BeginCadOutput(0, "t");
  ASSERT_EQ(Cad().target, CadTarget::Plot);
  CadSetLimits(0, 0, 160, 120);
  EndCadOutput();
  EXPECT_FALSE(Cad().plotProgramMissing);
  const auto programs = platform.RequestsOfKind("program");
  ASSERT_EQ(programs.size(), 1u);
  EXPECT_EQ(programs[0].text, program);
  // The input file is the DXF just written in the private work folder, without its extension
  // as the assistant names it.
  const std::string dxf = WorkFilePath("vadirar.dxf");
  EXPECT_EQ(programs[0].details,
            (std::vector<std::string>{dxf.substr(0, dxf.size() - 4), "/CPS", "/TCourier"}));
  EXPECT_TRUE(test::ReadBytes(dxf).starts_with("  0\r\nSECTION\r\n"));
}

TEST_F(CadCodeTest, PlotWithoutAProgramWritesTheDxfAndStartsNothing) {
  for (const char* line : {"/nonexistent/vadirar /tmp/vadirar /CHPL",
                           "C:\\VADIRAR\\RUVIZODE "
                           "VADIRAR.DXF /M1.0"}) {
    Config().PlotCommandLines[0] = line;
    platform.Answer("3");
    platform.Answer(line);
    BeginCadOutput(0, "t");
    CadSetLimits(0, 0, 160, 120);
    EndCadOutput();
    EXPECT_TRUE(Cad().plotProgramMissing) << line;
    EXPECT_TRUE(platform.RequestsOfKind("program").empty()) << line;
    EXPECT_TRUE(Errors().empty()) << line;  // the caller tells the user and offers the PDF
    EXPECT_TRUE(test::ReadBytes(WorkFilePath("vadirar.dxf")).starts_with("  0\r\nSECTION"));
  }
}

TEST_F(CadCodeTest, PlotLineLongerThanSixtyCharactersIsKeptWhole) {
  const std::string line = "/opt/plot/vadirar " + std::string(100, 'a') + " /CHPL";
  Config().PlotCommandLines[0] = line;
  platform.Answer("3");
  platform.Answer(line);
  BeginCadOutput(0, "t");
  EXPECT_EQ(Cad().plotCommandLine, line);
  EndCadOutput();
}

}  // namespace
}  // namespace rg4
