#include "core/drawings/seal_section.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/base/messages.h"
#include "core/cad/hatch.h"
#include "core/seal/check_calculation.h"
#include "drawing_test_support.h"

namespace rg4 {
namespace {

using drawing_test::CaptureCadText;
using drawing_test::Num;
using drawing_test::OfKind;
using drawing_test::ParseRecords;
using drawing_test::Record;

void SetRadial(int type, double d1, double d2, double d3, double d4, double d5, double b1) {
  auto& d = Design();
  d.SealingType = type;
  d.d1 = {d1, 0, 0};
  d.d2 = {d2, -0.05, 0.05};
  d.d3 = {d3, 0, 0, 0, 0, ""};
  d.d4 = {d4, 0, 0, 0, 0, ""};
  d.d5 = {d5, 0, 0, 0, 0, ""};
  d.b1 = {b1, 0, 0};
  d.D2Qv = {d2 - 0.05, d2 + 0.05};  // as if the calculation had run
}

class SealSection : public testing::Test {
 protected:
  void SetUp() override { drawing_test::ResetDrawingModules(); }
};

// The O-ring must lie in the groove: between groove root and counter surface radially.
void ExpectInRoom(const ORingShape& o, double lo, double hi) {
  ASSERT_TRUE(o.drawable);
  EXPECT_GE(o.x - o.a, lo - 1e-9);
  EXPECT_LE(o.x + o.a, hi + 1e-9);
}

TEST_F(SealSection, RadialORingPlacement) {
  struct Case {
    const char* name;
    int type;
    double d1, d2, d3, d4, d5, b1;
    bool ellipse;
    double x;
  };
  const Case cases[] = {
      // Squeezed outer ring: an ellipse centred in the room between root and bore.
      {"outer squeezed", OuterSealing, 11.89, 1.78, 12.2, 15, 15, 2.4, true, (15 + 12.2) / 4},
      // Not squeezed, stretched onto the groove root.
      {"outer on root", OuterSealing, 19, 2.62, 20, 30, 30, 3.6, false, 10 + 2.57 / 2},
      // Not squeezed, larger than the bore: against the bore.
      {"outer on bore", OuterSealing, 26, 2.62, 20, 30, 30, 3.6, false, 15 - 2.57 / 2},
      // Free: lies at its own inside diameter.
      {"outer free", OuterSealing, 21, 2.62, 20, 30, 30, 3.6, false, 10.5 + 2.57 / 2},
      {"inner squeezed", InnerSealing, 20, 2.62, 24.2, 20, 20, 3.6, true, (24.2 + 20) / 4},
      {"inner free", InnerSealing, 21, 2.62, 28, 20, 20, 3.6, false, 10.5 + 2.57 / 2},
      // Free but smaller than the shaft: on the shaft; larger than the root: on the root.
      {"inner on shaft", InnerSealing, 18, 2.62, 28, 20, 20, 3.6, false, 10 + 2.57 / 2},
      {"inner on root", InnerSealing, 25, 2.62, 28, 20, 20, 3.6, false, 14 - 2.57 / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRadial(c.type, c.d1, c.d2, c.d3, c.d4, c.d5, c.b1);
    const ORingShape o = RadialORingShape(Design());
    EXPECT_EQ(o.ellipse, c.ellipse);
    EXPECT_NEAR(o.x, c.x, 1e-9);
    if (c.type == OuterSealing) {
      ExpectInRoom(o, c.d3 / 2, c.d4 / 2);
    } else {
      ExpectInRoom(o, c.d5 / 2, c.d3 / 2);
    }
    EXPECT_LE(2 * o.b, c.b1 + 1e-9);  // never longer than the groove is wide
  }
}

TEST_F(SealSection, SqueezedEllipseIsCutToTheGrooveWidth) {
  // A thick ring in a shallow groove: its area would need more length than b1 gives.
  SetRadial(OuterSealing, 11.89, 3, 14, 15, 15, 2.4);
  const ORingShape o = RadialORingShape(Design());
  EXPECT_TRUE(o.ellipse);
  EXPECT_DOUBLE_EQ(o.b, 1.2);
  EXPECT_DOUBLE_EQ(o.a, 0.25);
}

TEST_F(SealSection, AxialORingPlacement) {
  struct Case {
    const char* name;
    double d1, d2, h, d7, d8;
    double x, a, b;
  };
  const Case cases[] = {
      {"at its diameter", 24.2, 1.9, 2, 31, 23.6, 12.1 + 0.95, 0.95, 0.95},
      // Squeezed (d2 > h): w = d2² / h, here within the groove width 3.7.
      {"squeezed", 23.8, 2.62, 1.95, 31, 23.6, 11.9 + 2.62 * 2.62 / 1.95 / 2,
       2.62 * 2.62 / 1.95 / 2, 1.95 / 2},
      // Too large for the outer wall: against it.
      {"against d7", 28, 2.62, 3, 31, 23.6, 15.5 - 1.31, 1.31, 1.31},
      // Smaller than the inner wall: against it.
      {"against d8", 20, 2.62, 3, 31, 23.6, 11.8 + 1.31, 1.31, 1.31},
      // Very flat: the width is held to the groove's.
      {"flat", 24, 2.62, 0.5, 31, 23.6, 15.5 - 3.7 / 2, 3.7 / 2, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& d = Design();
    d.SealingType = AxialSealing;
    d.d1.nom = c.d1;
    d.d2.nom = c.d2;
    d.h.nom = c.h;
    d.d7.nom = c.d7;
    d.d8.nom = c.d8;
    const ORingShape o = AxialORingShape(d);
    EXPECT_TRUE(o.drawable);
    EXPECT_NEAR(o.x, c.x, 1e-9);
    EXPECT_NEAR(o.a, c.a, 1e-9);
    EXPECT_NEAR(o.b, c.b, 1e-9);
  }
}

TEST_F(SealSection, ShaftBreakFillsTheHatchList) {
  const auto records = ParseRecords(CaptureCadText([] { DrawShaftBreak(0, 5, 10); }));
  const auto& pts = HatchPoints();
  ASSERT_EQ(pts.size(), 47u);
  EXPECT_DOUBLE_EQ(pts[0].x, 0);
  EXPECT_DOUBLE_EQ(pts[0].y, 5);
  EXPECT_DOUBLE_EQ(pts[12].y, 5 + 0.15 * 5);  // the crest
  EXPECT_DOUBLE_EQ(pts[23].x, 5);             // the right edge
  EXPECT_DOUBLE_EQ(pts[24].x, pts[22].x);     // back along the lower wave
  EXPECT_DOUBLE_EQ(pts[24].y, 5);
  EXPECT_DOUBLE_EQ(pts[46].x, 0);
  // Everything within the part's width and near its end.
  for (const auto& r : OfKind(records, "LINE")) {
    for (std::size_t i : {1u, 3u}) EXPECT_LE(std::abs(Num(r, i)), 5 + 1e-9);
    for (std::size_t i : {2u, 4u}) EXPECT_LE(std::abs(Num(r, i) - 5), 0.15 * 5 + 1e-9);
  }
  EXPECT_EQ(MessageCount(), 0u);
}

// Every coordinate of the drawing's records is finite.
void ExpectFinite(const std::vector<Record>& records) {
  for (const Record& r : records) {
    if (r[0] != "LINE" && r[0] != "CIRCLE" && r[0] != "ARC" && r[0] != "SOLID") continue;
    for (std::size_t i = 1; i < r.size(); ++i) {
      EXPECT_TRUE(std::isfinite(Num(r, i))) << r[0] << " field " << i << ": " << r[i];
    }
  }
}

TEST_F(SealSection, EveryPartOfEveryTypeStaysWithinItsExtents) {
  for (int type : {OuterSealing, InnerSealing, AxialSealing}) {
    ResetDesignState();
    auto& d = Design();
    d.SealingType = type;
    if (type == InnerSealing) SetRadial(InnerSealing, 20, 2.62, 24.2, 20, 20, 3.6);
    CheckCalculation();
    const RectXY box = SectionExtents(d);
    for (int part = 0; part <= 3; ++part) {
      SCOPED_TRACE(testing::Message() << "type " << type << " part " << part);
      const auto records = ParseRecords(CaptureCadText([part] { DrawSealSection(part); }));
      ExpectFinite(records);
      EXPECT_FALSE(OfKind(records, "LINE").empty());
      for (const auto& r : OfKind(records, "LINE")) {
        for (std::size_t i : {1u, 3u}) {
          EXPECT_GE(Num(r, i), box.xmin - 1e-6);
          EXPECT_LE(Num(r, i), box.xmax + 1e-6);
        }
        for (std::size_t i : {2u, 4u}) {
          EXPECT_GE(Num(r, i), box.ymin - 1e-6);
          EXPECT_LE(Num(r, i), box.ymax + 1e-6);
        }
      }
    }
  }
}

TEST_F(SealSection, RootRadiusZeroLeavesTheArcsOut) {
  for (int type : {InnerSealing, AxialSealing}) {
    ResetDesignState();
    ClearMessages();
    if (type == InnerSealing) SetRadial(InnerSealing, 20, 2.62, 24.2, 20, 20, 3.6);
    Design().SealingType = type;
    Design().r1 = {0, 0, 0};
    const auto records = ParseRecords(CaptureCadText([] { DrawSealSection(WholeSection); }));
    EXPECT_EQ(MessageText(1), "GetArcCenter l12=0") << type;
    EXPECT_FALSE(Shell().Cancelled);
    EXPECT_FALSE(OfKind(records, "LINE").empty());
    ExpectFinite(records);
  }
}

TEST_F(SealSection, DegenerateInputsNeverHangOrCrash) {
  struct Case {
    const char* name;
    int type;
    double d1, d2, d3, d4, d5, b1, d7, d8, h;
  };
  const Case cases[] = {
      {"zero-width groove", OuterSealing, 11.89, 1.78, 12.2, 15, 15, 0, 20, 15, 2.5},
      {"d2 of 0", OuterSealing, 11.89, 0, 12.2, 15, 15, 2.4, 20, 15, 2.5},
      {"groove deeper than bore", OuterSealing, 11.89, 1.78, 16, 15, 15, 2.4, 20, 15, 2.5},
      {"huge", InnerSealing, 1e9, 1e6, 1.1e9, 1e9, 1e9, 1e6, 20, 15, 2.5},
      {"negative", InnerSealing, -10, -2, -12, -10, -10, -3, 20, 15, 2.5},
      {"all zero", OuterSealing, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"axial zero depth", AxialSealing, 16, 1.78, 0, 0, 0, 0, 20, 15, 0},
      {"axial reversed walls", AxialSealing, 16, 1.78, 0, 0, 0, 0, 15, 20, 2.5},
      {"axial huge", AxialSealing, 1e9, 1e6, 0, 0, 0, 0, 1.2e9, 1e9, 1e6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetDesignState();
    SetRadial(c.type, c.d1, c.d2, c.d3, c.d4, c.d5, c.b1);
    auto& d = Design();
    d.d7.nom = c.d7;
    d.d8.nom = c.d8;
    d.h.nom = c.h;
    Shell().Cancelled = false;
    for (int part = 0; part <= 3; ++part) {
      const std::string text = CaptureCadText([part] { DrawSealSection(part); });
      const auto records = ParseRecords(text);
      ExpectFinite(records);
      EXPECT_LT(records.size(), 20000u);
    }
  }
}

}  // namespace
}  // namespace rg4
