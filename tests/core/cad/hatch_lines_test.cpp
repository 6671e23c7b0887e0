#include "core/cad/hatch_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/base/messages.h"

namespace rg4 {
namespace {

const std::vector<PointXY> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

bool OnSquareEdge(PointXY p) {
  const double e = 1e-9;
  const bool inside = p.x > -e && p.x < 10 + e && p.y > -e && p.y < 10 + e;
  const bool onEdge = std::fabs(p.x) < e || std::fabs(p.x - 10) < e || std::fabs(p.y) < e ||
                      std::fabs(p.y - 10) < e;
  return inside && onEdge;
}

TEST(HatchPolygonLines, SquareAt45DegreesWithDefaultSpacing) {
  const PolygonHatch h = HatchPolygonLines(kSquare, 0, 45);
  EXPECT_EQ(h.status, HatchStatus::Ok);
  // c = -8, -6, ... 8; the line through the corner (0, 10) draws nothing.
  ASSERT_EQ(h.lines.size(), 9u);
  for (std::size_t i = 0; i < h.lines.size(); ++i) {
    const HatchSegment& s = h.lines[i];
    EXPECT_TRUE(OnSquareEdge(s.a)) << i;
    EXPECT_TRUE(OnSquareEdge(s.b)) << i;
    EXPECT_NEAR(s.a.y - s.a.x, -8.0 + 2.0 * i, 1e-9) << i;
    EXPECT_NEAR(s.b.y - s.b.x, -8.0 + 2.0 * i, 1e-9) << i;
  }
}

TEST(HatchPolygonLines, SpacingIsPerpendicularDistance) {
  // Horizontal hatching at a tiny angle would be unreadable; 30° with spacing 1 on a 10 × 10
  // square: the lines' offsets differ by 1 / cos 30° in c.
  const PolygonHatch h = HatchPolygonLines(kSquare, 1, 30);
  ASSERT_GE(h.lines.size(), 2u);
  const double g = std::tan(30 * kPi / 180);
  const double c0 = h.lines[0].a.y - g * h.lines[0].a.x;
  const double c1 = h.lines[1].a.y - g * h.lines[1].a.x;
  EXPECT_NEAR((c1 - c0) * std::cos(30 * kPi / 180), 1, 1e-9);
}

TEST(HatchPolygonLines, NothingToHatch) {
  EXPECT_TRUE(HatchPolygonLines(kSquare, 0, 0).lines.empty());  // angle 0: outline only
  EXPECT_TRUE(HatchPolygonLines({}, 0, 45).lines.empty());      // no points
  const std::vector<PointXY> point{{1, 1}, {1, 1}, {1, 1}};
  EXPECT_TRUE(HatchPolygonLines(point, 0, 45).lines.empty());  // no area
}

TEST(HatchPolygonLines, ConcaveOutlineGivesTwoPiecesPerLine) {
  // A U shape open at the top: a line across both legs is cut into two pieces.
  const std::vector<PointXY> u{{0, 0}, {10, 0}, {10, 10}, {7, 10},
                               {7, 3}, {3, 3},  {3, 10},  {0, 10}};
  const PolygonHatch h = HatchPolygonLines(u, 0.5, 1);  // nearly horizontal lines
  bool sawSplitLine = false;
  for (const HatchSegment& s : h.lines) {
    // No piece crosses the notch between x = 3 and x = 7 above y = 3.
    const double xm = (s.a.x + s.b.x) / 2, ym = (s.a.y + s.b.y) / 2;
    EXPECT_FALSE(xm > 3 && xm < 7 && ym > 3.2) << xm << " " << ym;
    if (ym > 5 && std::max(s.a.x, s.b.x) <= 3.0 + 1e-9) sawSplitLine = true;
  }
  EXPECT_TRUE(sawSplitLine);
}

TEST(HatchPolygonLines, LimitsOfPointsAndCrossings) {
  std::vector<PointXY> many(101, PointXY{0, 0});
  EXPECT_EQ(HatchPolygonLines(many, 0, 45).status, HatchStatus::TooManyPoints);

  // A comb of six teeth: a horizontal-ish line through the teeth crosses 12 edges.
  std::vector<PointXY> comb{{0, 0}, {24, 0}};
  for (int i = 5; i >= 0; --i) {
    comb.push_back({4.0 * i + 3, 10});
    comb.push_back({4.0 * i + 1, 10});
    comb.push_back({4.0 * i + 1, 2});
    if (i > 0) comb.push_back({4.0 * i - 1, 2});
  }
  comb.push_back({0, 2});
  const PolygonHatch h = HatchPolygonLines(comb, 0.5, 1);
  EXPECT_EQ(h.status, HatchStatus::TooManyCrossings);
}

TEST(HatchPolygonLines, TinySpacingIsBounded) {
  // A huge area with a tiny spacing must not stall the drawing.
  const std::vector<PointXY> big{{0, 0}, {1e9, 0}, {1e9, 1e9}, {0, 1e9}};
  const PolygonHatch h = HatchPolygonLines(big, 1e-6, 45);
  EXPECT_LE(h.lines.size(), static_cast<std::size_t>(HatchMaxLines));
  EXPECT_GT(h.lines.size(), 100u);
  // A negative spacing counts by its size.
  EXPECT_EQ(HatchPolygonLines(kSquare, -2, 45).lines.size(),
            HatchPolygonLines(kSquare, 2, 45).lines.size());
}

TEST(ArcChordPoints, QuarterArcGivesTenPointsOnTheCircle) {
  // The rounded corner of a groove: from (1, 0) clockwise around (1, 1) to (0, 1).
  const std::vector<PointXY> pts = ArcChordPoints({1, 0}, {0, 1}, -kPi / 2);
  ASSERT_EQ(pts.size(), 10u);
  EXPECT_NEAR(pts.front().x, 1, 1e-12);
  EXPECT_NEAR(pts.front().y, 0, 1e-12);
  EXPECT_NEAR(pts.back().x, 0, 1e-12);
  EXPECT_NEAR(pts.back().y, 1, 1e-12);
  for (const PointXY& p : pts) EXPECT_NEAR(std::hypot(p.x - 1, p.y - 1), 1, 1e-12);
  // Small arcs still get three chords.
  EXPECT_EQ(ArcChordPoints({1, 0}, {0, 1}, 0.1).size(), 4u);
}

TEST(ArcChordPoints, DegenerateArcs) {
  // r1 = 0: both ends coincide; the arc collapses onto the point and is reported.
  const std::vector<PointXY> pts = ArcChordPoints({2, 3}, {2, 3}, -kPi / 2);
  ASSERT_EQ(pts.size(), 10u);
  for (const PointXY& p : pts) {
    EXPECT_DOUBLE_EQ(p.x, 2);
    EXPECT_DOUBLE_EQ(p.y, 3);
  }
  EXPECT_EQ(MessageText(1), "GetArcCenter l12=0");
  // A full turn has no circle: no points.
  EXPECT_TRUE(ArcChordPoints({0, 0}, {1, 0}, 2 * kPi).empty());
}

bool InsideSector(PointXY p, PointXY c, double r, double a1, double a2) {
  const double dx = p.x - c.x, dy = p.y - c.y;
  if (std::hypot(dx, dy) > r + 1e-9) return false;
  if (std::hypot(dx, dy) < 1e-9) return true;
  double a = std::atan2(dy, dx) * 180 / kPi;
  auto norm = [](double v) { return std::fmod(std::fmod(v, 360) + 360, 360); };
  const double turn = norm(a - a1);
  return turn <= norm(a2 - a1) + 1e-6 || turn >= 360 - 1e-6;  // on the first radius
}

TEST(HatchSectorLines, FullCircleLinesAreChords) {
  const std::vector<HatchSegment> lines = HatchSectorLines({5, 5}, 2, 0, 0, 359.99999, 45);
  // Offsets r/5, 2r/5, ... below 2r: 9 lines.
  ASSERT_EQ(lines.size(), 9u);
  for (const HatchSegment& s : lines) {
    EXPECT_NEAR(std::hypot(s.a.x - 5, s.a.y - 5), 2, 1e-9);
    EXPECT_NEAR(std::hypot(s.b.x - 5, s.b.y - 5), 2, 1e-9);
    EXPECT_NEAR(s.b.y - s.a.y, s.b.x - s.a.x, 1e-9);  // direction 45°
  }
}

TEST(HatchSectorLines, PiecesStayInsideTheSector) {
  struct Case {
    double a1, a2, beta;
  };
  const Case cases[] = {{0, 90, 45},   {90, 180, 45}, {0, 180, -30}, {30, 300, 45},
                        {300, 60, 10}, {10, 40, 90},  {200, 210, 45}};
  for (const Case& c : cases) {
    const std::vector<HatchSegment> lines = HatchSectorLines({0, 0}, 10, 1, c.a1, c.a2, c.beta);
    EXPECT_FALSE(lines.empty()) << c.a1 << ".." << c.a2;
    for (const HatchSegment& s : lines) {
      const PointXY mid{(s.a.x + s.b.x) / 2, (s.a.y + s.b.y) / 2};
      for (PointXY p : {s.a, s.b, mid}) {
        EXPECT_TRUE(InsideSector(p, {0, 0}, 10, c.a1, c.a2))
            << c.a1 << ".." << c.a2 << " at " << p.x << "," << p.y;
      }
    }
  }
}

TEST(HatchSectorLines, DegenerateInputs) {
  EXPECT_TRUE(HatchSectorLines({0, 0}, 0, 0, 0, 360, 45).empty());
  EXPECT_TRUE(HatchSectorLines({0, 0}, -1, 0, 0, 360, 45).empty());
  EXPECT_LE(HatchSectorLines({0, 0}, 1e9, 1e-9, 0, 360, 45).size(),
            static_cast<std::size_t>(HatchMaxLines));
  // 90° is turned into 89.9° so that the lines stay defined.
  EXPECT_EQ(HatchSectorLines({0, 0}, 1, 0, 0, 359.99999, 90).size(), 9u);
}

TEST(EllipseOutline, ThirtySevenPointsOnTheEllipse) {
  const std::vector<PointXY> pts = EllipseOutline({1, 2}, 3, 2);
  ASSERT_EQ(pts.size(), 37u);
  for (const PointXY& p : pts) {
    const double x = (p.x - 1) / 3, y = (p.y - 2) / 2;
    EXPECT_NEAR(x * x + y * y, 1, 1e-9);
  }
  EXPECT_NEAR(pts[9].y, 4, 1e-9);  // 90°: the minor half-axis
  EXPECT_NEAR(pts[36].x, pts[0].x, 1e-9);
}

}  // namespace
}  // namespace rg4
