// One sample drawing through the three file targets: the files as written (goldens) and as
// independent readers see them (ezdxf for DXF, Open CASCADE for IGES).
#include <gtest/gtest.h>

#include <regex>

#include "cad_fixture.h"
#include "core/seal/numeric.h"

namespace rg4 {
namespace {

using cad_test::CadFixture;

void DrawSample() {
  CadSetLimits(0, 0, 160, 120);
  CadWriteTables();
  CadBeginBlocks();
  CadBeginBlock("NUT");
  CadSetLayer(3);
  CadLine(-10, 0, 10, 0);
  CadArc(0, 0, 0, 180, 10);
  CadSolid(-2, -2, 2, -2, -2, 2, 2, 2);
  CadEndBlock();
  CadBeginBlock("MARK");
  CadSetLayer(19);
  CadCircle(0, 0, 1.5);
  CadEndBlock();
  CadEndSection();
  CadBeginEntities();
  CadSetLayer(1);
  CadLine(5, 60, 155, 60);
  CadSetLayer(2);
  CadArc(80, 60, 0, 360, 30);
  CadArc(80, 60, 45, 135, 20);
  CadSetLayer(4);
  CadSetTextStyle(0, 0, 3.5, 2.5);
  CadSetTextAlign(1, 0);
  CadPutText(80, 100, "Schnitt A-A \x84");
  CadInsert(40, 30, 0, 1, 1, "NUT");
  CadInsert(120, 30, 30, 2, 2, "NUT");
  CadInsert(80, 60, 0, 1, 1, "MARK");
  CadSetLayer(40);
  CadBeginPolyline(1);
  CadVertex(20, 80, 0);
  CadVertex(40, 80, kPi / 2);
  CadVertex(40, 100, 0);
  CadVertex(20, 100, 0);
  CadEndPolyline();
  CadEndSection();
}

class CadFilesTest : public CadFixture {
 protected:
  void SetUp() override {
    CadFixture::SetUp();
    Config().CadDecimals = 6;
  }
};

TEST_F(CadFilesTest, DxfFileMatchesItsGoldenAndPassesTheEzdxfAudit) {
  const std::string dxf = FileOutput(1, DrawSample);
  cad_test::ExpectGolden("sample.dxf", dxf);
  if (!cad_test::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed";
  const auto r = cad_test::ReadWithEzdxf(scratch / "out.dxf");
  ASSERT_EQ(r.exitCode, 0) << r.raw;
  EXPECT_EQ(r.auditErrors, 0) << r.raw;
  EXPECT_EQ(
      r.entities,
      (std::map<std::string, int>{
          {"ARC", 1}, {"CIRCLE", 1}, {"INSERT", 3}, {"LINE", 1}, {"POLYLINE", 1}, {"TEXT", 1}}));
  EXPECT_EQ(r.blocks, (std::map<std::string, int>{{"MARK", 1}, {"NUT", 3}}));
  // The line spans x 5..155; the doubled NUT turned by 30° reaches down to y = 20 (its line's
  // end and the end of its half circle); the text is anchored at y = 100.
  EXPECT_NEAR(r.extMin[0], 5, 1e-6);
  EXPECT_NEAR(r.extMax[0], 155, 1e-6);
  EXPECT_NEAR(r.extMin[1], 20, 1e-6);
  EXPECT_NEAR(r.extMax[1], 100, 1e-6);
}

// The date and time field of the Global section changes every day.
std::string WithoutDate(const std::string& iges) {
  return std::regex_replace(iges, std::regex("13H[0-9]{6}\\.081107"), "13HYYMMDD.081107");
}

TEST_F(CadFilesTest, IgesFileMatchesItsGoldenAndLoadsInOpenCascade) {
  const std::string iges = FileOutput(2, DrawSample);
  ASSERT_NE(WithoutDate(iges), iges);
  cad_test::ExpectGolden("sample.igs", WithoutDate(iges));
  if (!cad_test::OcctDraw()) GTEST_SKIP() << "occt-draw is not installed";
  const auto r = cad_test::ReadWithOcct(scratch / "out.igs", scratch);
  ASSERT_EQ(r.exitCode, 0) << r.raw;
  EXPECT_EQ(r.checkItems, 0) << r.raw;
  const std::map<std::string, int> types{{"100 0", 5}, {"106 11", 1}, {"110 0", 4}, {"124 0", 1},
                                         {"212 0", 1}, {"308 0", 2},  {"408 0", 3}};
  EXPECT_EQ(r.types, types) << r.raw;
  int total = 0;
  for (const auto& [type, n] : types) total += n;
  EXPECT_EQ(r.loaded, total) << r.raw;

  // The reader does complain about a line short of its end point, so the clean check above
  // means something.
  std::string broken = iges;
  broken.replace(broken.find("155.000,60.000,0.0;"), 19, "155.000;           ");
  const auto bad = cad_test::ReadWithOcct(scratch.Write("bad.igs", broken), scratch);
  EXPECT_GT(bad.checkItems, 0) << bad.raw;
}

TEST_F(CadFilesTest, ScreenPictureOfTheSampleRoundTripsThroughItsText) {
  const auto entries = ScreenEntries(DrawSample);
  ASSERT_GT(entries.size(), 20u);
  const DisplayList& list = TheDisplayList();
  DisplayList loaded;
  ASSERT_EQ(loaded.LoadText(list.ToText()), 0u);
  ASSERT_EQ(loaded.Size(), list.Size());
  for (std::size_t i = 0; i < list.Size(); ++i) {
    const DisplayItem a = list.Item(i), b = loaded.Item(i);
    EXPECT_EQ(a.code, b.code);
    EXPECT_TRUE(std::equal(a.values.begin(), a.values.end(), b.values.begin(), b.values.end()))
        << list.EntryText(i);
    EXPECT_EQ(a.text, b.text);
  }
  // The two NUT inserts and the MARK were replayed from their block files.
  EXPECT_EQ(cad_test::OfCode(entries, "7").size(), 2u);
}

TEST_F(CadFilesTest, TextFileMatchesItsGolden) {
  cad_test::ExpectGolden("sample.txt", FileOutput(5, DrawSample));
}

}  // namespace
}  // namespace rg4
