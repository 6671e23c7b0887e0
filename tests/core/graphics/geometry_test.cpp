#include "core/graphics/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/base/messages.h"

namespace rg4 {
namespace {

constexpr double kEps = 1e-12;

void ExpectPoint(PointXY p, double x, double y) {
  EXPECT_NEAR(p.x, x, kEps);
  EXPECT_NEAR(p.y, y, kEps);
}

TEST(Solve2x2, RegularAndSingular) {
  const Solve2x2Result r = Solve2x2(2, 1, 5, 1, -1, 1);  // 2x + y = 5, x - y = 1
  EXPECT_TRUE(r.ok);
  EXPECT_DOUBLE_EQ(r.x, 2);
  EXPECT_DOUBLE_EQ(r.y, 1);
  const Solve2x2Result p = Solve2x2(1, 1, 1, 2, 2, 5);  // parallel lines
  EXPECT_FALSE(p.ok);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
}

TEST(LineIntersection, CrossingAndParallel) {
  const IntersectionResult r = LineIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0});
  EXPECT_TRUE(r.ok);
  ExpectPoint(r.p, 1, 1);
  // Parallel lines give the first point.
  const IntersectionResult p = LineIntersection({1, 3}, {2, 3}, {0, 0}, {5, 0});
  EXPECT_FALSE(p.ok);
  ExpectPoint(p.p, 1, 3);
}

TEST(Between, EitherOrderAndTinyIntervals) {
  EXPECT_TRUE(Between(1, 0, 2));
  EXPECT_TRUE(Between(1, 2, 0));
  EXPECT_TRUE(Between(2, 2, 0));  // end points belong to the interval
  EXPECT_FALSE(Between(2.1, 0, 2));
  EXPECT_TRUE(Between(1 + 1e-13, 1, 1));
  EXPECT_FALSE(Between(1 + 1e-11, 1, 1));
}

TEST(SegmentIntersection, InsideOutsideAndCollinear) {
  EXPECT_TRUE(SegmentIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}).ok);
  // The lines cross at (3, 3), beyond the first segment.
  EXPECT_FALSE(SegmentIntersection({0, 0}, {2, 2}, {0, 6}, {6, 0}).ok);
  // Collinear overlapping segments: true at P1 when P1 lies on the second one.
  const IntersectionResult c = SegmentIntersection({1, 0}, {3, 0}, {0, 0}, {2, 0});
  EXPECT_TRUE(c.ok);
  ExpectPoint(c.p, 1, 0);
  // Collinear but P1 outside the second segment.
  EXPECT_FALSE(SegmentIntersection({5, 0}, {6, 0}, {0, 0}, {2, 0}).ok);
}

TEST(RotateAbout, QuarterTurnAboutAPoint) {
  ExpectPoint(RotateAbout({2, 1}, {1, 1}, kPi / 2), 1, 2);
}

struct ArcCase {
  const char* name;
  PointXY p1, p2;
  double phi;
  PointXY center;
  double radius;
  double arcStart, arcEnd;  // arc form
  double pointA1, pointA2;  // point form
};

class GetArcCenterCase : public testing::TestWithParam<ArcCase> {};

TEST_P(GetArcCenterCase, CentreRadiusAndBothAngleForms) {
  const ArcCase& c = GetParam();
  const ArcCenter arc = GetArcCenter(c.p1, c.p2, c.phi);
  ASSERT_TRUE(arc.ok);
  ExpectPoint(arc.center, c.center.x, c.center.y);
  EXPECT_NEAR(arc.radius, c.radius, kEps);
  EXPECT_NEAR(arc.a1, c.arcStart, kEps);
  EXPECT_NEAR(arc.a2, c.arcEnd, kEps);
  const ArcCenter pts = GetArcCenterPoints(c.p1, c.p2, c.phi);
  EXPECT_NEAR(pts.a1, c.pointA1, kEps);
  EXPECT_NEAR(pts.a2, c.pointA2, kEps);
  EXPECT_EQ(MessageCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, GetArcCenterCase,
    testing::Values(
        // A quarter circle below the centre, counter-clockwise from P1.
        ArcCase{"ccw",
                {0, 0},
                {2, 0},
                kPi / 2,
                {1, 1},
                std::sqrt(2.0),
                5 * kPi / 4,
                -kPi / 4,
                5 * kPi / 4,
                -kPi / 4},
        // Clockwise: the centre moves to the right of P1 → P2 and the arc form swaps.
        ArcCase{"cw",
                {0, 0},
                {2, 0},
                -kPi / 2,
                {1, -1},
                std::sqrt(2.0),
                kPi / 4,
                3 * kPi / 4,
                3 * kPi / 4,
                kPi / 4},
        // A half circle: centre on the chord's midpoint.
        ArcCase{"half", {0, 0}, {2, 0}, kPi, {1, 0}, 1, kPi, 0, kPi, 0},
        // Beyond π the centre changes sides (the long arc).
        ArcCase{"long",
                {0, 0},
                {2, 0},
                3 * kPi / 2,
                {1, -1},
                std::sqrt(2.0),
                3 * kPi / 4,
                kPi / 4,
                3 * kPi / 4,
                kPi / 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GetArcCenter, CoincidentEndsReportAndUseTheMidpoint) {
  const ArcCenter arc = GetArcCenter({3, 4}, {3, 4}, kPi / 2);
  EXPECT_TRUE(arc.ok);
  ExpectPoint(arc.center, 3, 4);
  EXPECT_EQ(arc.radius, 0);
  ASSERT_EQ(MessageCount(), 1u);
  EXPECT_EQ(MessageText(1), "GetArcCenter l12=0");
  EXPECT_FALSE(CalcFatal());
}

TEST(GetArcCenter, FullTurnsReportAndGiveNoResult) {
  for (double phi : {0.0, 2 * kPi, -4 * kPi}) {
    ClearMessages();
    const ArcCenter arc = GetArcCenter({0, 0}, {2, 0}, phi);
    EXPECT_FALSE(arc.ok) << phi;
    EXPECT_EQ(arc.radius, 0);
    ASSERT_EQ(MessageCount(), 1u);
    EXPECT_EQ(MessageText(1).substr(0, 31), "Fehler in GetArcCenter (dphi = ");
  }
  ClearMessages();
  EXPECT_FALSE(GetArcCenter({0, 0}, {2, 0}, std::nan("")).ok);
}

TEST(PointInRect, EdgesBelongToTheRectangle) {
  const RectXY r{0, 0, 1, 1};
  EXPECT_TRUE(PointInRect({0, 0.5}, r));
  EXPECT_TRUE(PointInRect({1, 1}, r));
  EXPECT_FALSE(PointInRect({1.0001, 0.5}, r));
  EXPECT_FALSE(PointInRect({0.5, -0.0001}, r));
}

TEST(ClipToRect, EdgeOrderAndFallback) {
  const RectXY r{0, 0, 1, 1};
  // Leaves through the corner (1, 0): bottom is tested first.
  ExpectPoint(ClipToRect({0.5, 0.5}, {1.5, -0.5}, r, {9, 9}), 1, 0);
  ExpectPoint(ClipToRect({0.5, 0.5}, {0.5, 2}, r, {9, 9}), 0.5, 1);
  ExpectPoint(ClipToRect({2, 2}, {3, 3}, r, {9, 9}), 9, 9);
}

TEST(ClipSegment, Cases) {
  const RectXY unit{0, 0, 1, 1};
  struct Case {
    PointXY p1, p2, e1, e2;
  };
  const Case cases[] = {
      {{0.2, 0.2}, {0.8, 0.8}, {0.2, 0.2}, {0.8, 0.8}},  // inside: unchanged
      {{-1, 0.5}, {0.5, 0.5}, {0, 0.5}, {0.5, 0.5}},     // first end outside
      {{0.5, 0.5}, {0.5, 3}, {0.5, 0.5}, {0.5, 1}},      // second end outside
      {{-1, 0.5}, {2, 0.5}, {0, 0}, {0, 0}},             // both outside: dropped
  };
  for (const Case& c : cases) {
    PointXY a = c.p1, b = c.p2;
    ClipSegment(a, b, unit);
    ExpectPoint(a, c.e1.x, c.e1.y);
    ExpectPoint(b, c.e2.x, c.e2.y);
  }
}

}  // namespace
}  // namespace rg4
