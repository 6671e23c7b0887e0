#include "core/cad/hatch.h"

#include <gtest/gtest.h>

#include "../drawings/drawing_test_support.h"
#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/cad/cad_code.h"

namespace rg4 {
namespace {

using drawing_test::CaptureCadText;
using drawing_test::OfKind;
using drawing_test::ParseRecords;

class Hatch : public testing::Test {
 protected:
  void SetUp() override { drawing_test::ResetDrawingModules(); }
};

TEST_F(Hatch, TheHundredAndFirstPointIsReportedAndDropped) {
  for (int i = 0; i < 100; ++i) HatchAddPoint(i, 0);
  EXPECT_EQ(MessageCount(), 0u);
  HatchAddPoint(100, 0);
  EXPECT_EQ(HatchPoints().size(), 100u);
  EXPECT_EQ(MessageText(1), "Schraffurfehler");
  EXPECT_FALSE(CalcFatal());
}

TEST_F(Hatch, RoundedCornerAddsItsChords) {
  CaptureCadText([] {
    HatchBegin(1);
    HatchVertex(0, 0, 0);
    HatchVertex(9, 0, -kPi / 2);  // a clockwise quarter arc leaves this vertex
    HatchVertex(10, 1, 0);
    EXPECT_EQ(HatchPoints().size(), 12u);  // 2 points, then 10 for the arc
    HatchEnd(0, 0, 45);
  });
  EXPECT_EQ(MessageCount(), 0u);
}

TEST_F(Hatch, PolygonDrawsOutlineOnLayer5AndLinesOnLayer3) {
  int layerAfter = -1;
  const std::string text = CaptureCadText([&] {
    HatchRectangle(0, 0, 10, 10, 0, 45);
    layerAfter = Cad().layer;
  });
  EXPECT_EQ(layerAfter, 5);
  const auto lines = OfKind(ParseRecords(text), "LINE");
  // Spacing 0 means round(10 / 5) = 2, so 2 / cos 45° along y: c = -10 + 2.83 k up to 10.
  // Outline 4 lines, hatch lines for c = -7.17 ... 9.80: 7.
  EXPECT_EQ(lines.size(), 4u + 7u);
}

TEST_F(Hatch, AngleZeroDrawsOnlyTheOutline) {
  const std::string text = CaptureCadText([] { HatchRectangle(0, 0, 10, 5, 1, 0); });
  EXPECT_EQ(OfKind(ParseRecords(text), "LINE").size(), 4u);
}

TEST_F(Hatch, TooManyPointsForThePolygon) {
  CaptureCadText([] { HatchPolygon(101, 0, 45); });
  EXPECT_EQ(MessageText(1), "Fatal  : n schraff !");
}

TEST_F(Hatch, TooManyCrossingsCancel) {
  // A comb whose teeth a hatch line crosses twelve times.
  CaptureCadText([] {
    HatchClear();
    HatchAddPoint(0, 0);
    HatchAddPoint(24, 0);
    for (int i = 5; i >= 0; --i) {
      HatchAddPoint(4.0 * i + 3, 10);
      HatchAddPoint(4.0 * i + 1, 10);
      HatchAddPoint(4.0 * i + 1, 2);
      if (i > 0) HatchAddPoint(4.0 * i - 1, 2);
    }
    HatchAddPoint(0, 2);
    HatchPolygon(0, 0.5, 1);
  });
  EXPECT_EQ(MessageText(1), "Fatal  : schraff schnittp");
  EXPECT_TRUE(Shell().Cancelled);
}

TEST_F(Hatch, CircleSectorAndEllipseOutlines) {
  const auto circle = ParseRecords(CaptureCadText([] { HatchCircle(5, 5, 2, 0); }));
  EXPECT_EQ(OfKind(circle, "CIRCLE").size(), 1u);
  EXPECT_EQ(OfKind(circle, "LINE").size(), 9u);  // spacing r/5 = 0.4 across 4

  // A quarter sector: its arc and its two radii.
  const auto sector = ParseRecords(CaptureCadText([] { HatchSector(0, 0, 10, 1, 0, 90, 45); }));
  EXPECT_EQ(OfKind(sector, "ARC").size(), 1u);
  EXPECT_GE(OfKind(sector, "LINE").size(), 2u + 5u);

  const auto ellipse = ParseRecords(CaptureCadText([] { HatchEllipse(0, 0, 3, 2, 0); }));
  // Outline as a polyline of 36 chords, again by the hatch, and the ellipse itself; then hatch
  // lines. Every record stays within the ellipse's box.
  for (const auto& r : OfKind(ellipse, "LINE")) {
    for (std::size_t i : {1u, 3u}) EXPECT_LE(std::abs(std::stod(r[i])), 3.0 + 1e-6);
    for (std::size_t i : {2u, 4u}) EXPECT_LE(std::abs(std::stod(r[i])), 2.0 + 1e-6);
  }
  EXPECT_GT(OfKind(ellipse, "LINE").size(), 36u * 2);
}

}  // namespace
}  // namespace rg4
