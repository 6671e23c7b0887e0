#include "core/drawings/diagram.h"

#include <gtest/gtest.h>

#include "core/base/configuration.h"
#include "core/drawings/squeeze_diagram.h"
#include "core/seal/design_state.h"
#include "drawing_test_support.h"

namespace rg4 {
namespace {

using drawing_test::CaptureCadText;
using drawing_test::Num;
using drawing_test::OfKind;
using drawing_test::ParseRecords;

class DiagramTest : public testing::Test {
 protected:
  void SetUp() override {
    drawing_test::ResetDrawingModules();
    SetDiagramPlace(15, 12, 90, 90);
  }
};

TEST_F(DiagramTest, SqueezeAxesInMillimetres) {
  CaptureCadText([] { DrawSqueezeDiagram(); });
  const DiagramFrame& f = Diagram();
  EXPECT_DOUBLE_EQ(f.xmin, 0);
  EXPECT_DOUBLE_EQ(f.xmax, 8);
  EXPECT_DOUBLE_EQ(f.xstep, 1);
  EXPECT_DOUBLE_EQ(f.ymin, 0);
  EXPECT_DOUBLE_EQ(f.ymax, 40);
}

TEST_F(DiagramTest, SqueezeAxesInInchesKeepCurvesInMillimetres) {
  Config().UnitSystem = 1;
  const auto records = ParseRecords(CaptureCadText([] { DrawSqueezeDiagram(); }));
  const DiagramFrame& f = Diagram();
  // The axis runs 0 .. 0.35 in in steps of 0.05, which the curves see in millimetres.
  EXPECT_NEAR(f.xmax, 0.35 * 25.4, 1e-9);
  EXPECT_NEAR(f.xstep, 0.05 * 25.4, 1e-9);
  bool unitLabel = false, lastTick = false;
  for (const auto& r : OfKind(records, "TEXT")) {
    if (r[3] == " d2 [in]") unitLabel = true;
    if (r[3] == "0.35") lastTick = true;
  }
  EXPECT_TRUE(unitLabel);
  EXPECT_TRUE(lastTick);
}

TEST_F(DiagramTest, AxisTicksAndLabels) {
  const auto records =
      ParseRecords(CaptureCadText([] { DrawDiagramAxes(0, 0, 8, 40, "x", "y", "title", 1); }));
  std::vector<std::string> labels;
  for (const auto& r : OfKind(records, "TEXT")) labels.push_back(r[3]);
  // Title, 9 x ticks, x label, 9 y ticks, y label.
  ASSERT_EQ(labels.size(), 1u + 9u + 1u + 9u + 1u);
  EXPECT_EQ(labels[0], "title");
  EXPECT_EQ(labels[1], "0");
  EXPECT_EQ(labels[9], "8");
  EXPECT_EQ(labels[10], "x");
  EXPECT_EQ(labels[19], "40");
  EXPECT_EQ(labels[20], "y");
  // Two arrowheads, both axes cross the range.
  EXPECT_EQ(OfKind(records, "SOLID").size(), 2u);
  EXPECT_EQ(Cad().drawingKind, 1);
}

TEST_F(DiagramTest, ReversedRangesAreSwappedAndAxesLeftOutWhenZeroIsOutside) {
  const auto records = ParseRecords(CaptureCadText([] {
    DrawDiagramAxes(20, 30, 10, 10, "x", "y", "t", 3);  // label mode 3: no x label
  }));
  EXPECT_LT(Diagram().xmin, Diagram().xmax);
  EXPECT_LT(Diagram().ymin, Diagram().ymax);
  EXPECT_TRUE(OfKind(records, "SOLID").empty());
  for (const auto& r : OfKind(records, "TEXT")) EXPECT_NE(r[3], "x");
}

TEST(DiagramClip, Cases) {
  DiagramFrame f;
  f.xmin = 0, f.xmax = 10, f.ymin = 0, f.ymax = 10, f.xrange = 10, f.yrange = 10;
  struct Case {
    PointXY a, b;
    bool draw;
    PointXY ea, eb;
  };
  const Case cases[] = {
      {{1, 1}, {9, 9}, true, {1, 1}, {9, 9}},
      // Within the 1 % margin: drawn unchanged although outside the exact range.
      {{1, 1}, {10.05, 5}, true, {1, 1}, {10.05, 5}},
      // One end far out: cut at the border.
      {{5, 5}, {5, 20}, true, {5, 5}, {5, 10}},
      {{-10, 5}, {5, 5}, true, {0, 5}, {5, 5}},
      // Both ends outside: dropped, even when the segment crosses the frame.
      {{-5, 5}, {15, 5}, false, {}, {}},
  };
  for (const Case& c : cases) {
    const DiagramPiece p = ClipDiagramSegment(f, c.a, c.b);
    EXPECT_EQ(p.draw, c.draw) << c.a.x << "," << c.a.y;
    if (!c.draw) continue;
    EXPECT_NEAR(p.a.x, c.ea.x, 1e-12);
    EXPECT_NEAR(p.a.y, c.ea.y, 1e-12);
    EXPECT_NEAR(p.b.x, c.eb.x, 1e-12);
    EXPECT_NEAR(p.b.y, c.eb.y, 1e-12);
  }
}

TEST(SqueezeLimits, RowsBySealingTypeMotionAndMedium) {
  struct Case {
    int type, motion, medium;
    double min10, max10;  // at d2 = 10 mm: a - b
  };
  const Case cases[] = {
      {OuterSealing, Static, Pneumatic, 15.73 - 6.78, 32.59 - 10.17},
      {InnerSealing, Static, Hydraulic, 15.73 - 6.78, 32.59 - 10.17},
      {OuterSealing, Dynamic, Pneumatic, 11.44 - 7.627, 29.32 - 16.95},
      {InnerSealing, Dynamic, Hydraulic, 14.73 - 6.78, 31.46 - 13.56},
      // Axial sealing uses its own row whatever the motion and medium.
      {AxialSealing, Dynamic, Hydraulic, 25.74 - 12.71, 41.05 - 23.73},
      {AxialSealing, Static, Pneumatic, 25.74 - 12.71, 41.05 - 23.73},
  };
  for (const Case& c : cases) {
    Design().SealingType = c.type;
    Design().MotionType = c.motion;
    Design().MediumType = c.medium;
    EXPECT_NEAR(SqueezeLimitMin(10), c.min10, 1e-12) << c.type << c.motion << c.medium;
    EXPECT_NEAR(SqueezeLimitMax(10), c.max10, 1e-12) << c.type << c.motion << c.medium;
  }
  Design().SealingType = OuterSealing;
  Design().MotionType = Static;
  EXPECT_NEAR(SqueezeLimitMin(1), 15.73, 1e-12);
}

TEST_F(DiagramTest, CurvesAreSampledAndTheLastStepIsClipped) {
  Design().d2.nom = 2;
  const auto records = ParseRecords(CaptureCadText([] { DrawSqueezeDiagram(); }));
  // The right end of both curves lands on the border x = 8 mm (sheet x = 105).
  int atBorder = 0;
  for (const auto& r : OfKind(records, "LINE")) {
    const bool curveStep = Num(r, 1) > 100 && Num(r, 1) < 105 - 1e-6;
    if (curveStep && std::abs(Num(r, 3) - 105) < 1e-6) ++atBorder;
  }
  EXPECT_EQ(atBorder, 2);
  // The design's marker circles sit on the curves.
  EXPECT_EQ(OfKind(records, "CIRCLE").size(), 2u);
}

TEST_F(DiagramTest, DesignOutsideTheCurvesKeepsMarkersDropsTheBar) {
  Design().d2.nom = 10;
  Design().SqueezePct = {15, 20};
  const auto records = ParseRecords(CaptureCadText([] { DrawSqueezeDiagram(); }));
  EXPECT_EQ(OfKind(records, "CIRCLE").size(), 2u);
  // The bar would stand at sheet x = 127.5, right of the frame.
  for (const auto& r : OfKind(records, "LINE")) {
    EXPECT_FALSE(Num(r, 1) > 120 && Num(r, 3) > 120) << r[1] << " " << r[2];
  }
  // A cross-section of 0 maps its markers off any sheet: they are left out.
  Design().d2.nom = 0;
  const auto zero = ParseRecords(CaptureCadText([] { DrawSqueezeDiagram(); }));
  EXPECT_TRUE(OfKind(zero, "CIRCLE").empty());
}

TEST_F(DiagramTest, NotesForAnAxialCase) {
  Design().SealingType = AxialSealing;
  Design().PressureSide = OuterPressure;
  Design().SqueezeAdmPct = {20.44, 31.1};
  const auto records = ParseRecords(CaptureCadText([] { DrawSqueezeNotes(); }));
  const auto texts = OfKind(records, "TEXT");
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0][3],
            "axialdichtend, Au\xE1"
            "endruck");
  EXPECT_EQ(texts[1][3], "statisch, Pneumatik");
  EXPECT_EQ(texts[2][3], "d2 = 1.78 mm");
  EXPECT_EQ(texts[3][3], "sq min (d2) = 20.4");
  EXPECT_EQ(texts[4][3], "sq max (d2) = 31.1");
  EXPECT_DOUBLE_EQ(Num(texts[0], 1), 115);
  EXPECT_DOUBLE_EQ(Num(texts[0], 2), 100);
  EXPECT_DOUBLE_EQ(Num(texts[1], 2), 96);  // 2.5 · 1.6 per line
}

}  // namespace
}  // namespace rg4
