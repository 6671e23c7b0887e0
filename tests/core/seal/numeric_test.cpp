#include "core/seal/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/base/messages.h"

namespace rg4 {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(RoundTo, NearestWithTiesToEven) {
  struct Case {
    double value;
    int n;
    double expected;
  };
  const Case cases[] =
      {
          {12.3195, 1, 12.3}, {0.2046, 2, 0.2}, {2.2046, 2, 2.2},
          {0.125, 2, 0.12},  // 12.5 is an exact tie: even neighbour below
          {0.375, 2, 0.38},  // 37.5: even neighbour above
          {2.675, 2, 2.68},  // 2.675 · 100 rounds to the tie 267.5
          {1.005, 2, 1.0},   // 100.49999...: no tie
          {2.5, 0, 2},        {3.5, 0, 4},      {-2.5, 0, -2},
          {-0.375, 2, -0.38}, {1250, -2, 1200}, {1350, -2, 1400},
          {0.1, 20, 0.1},  // beyond the precision nothing changes
          {1e300, 10, 1e300},
      };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundTo(c.value, c.n), c.expected) << c.value << " to " << c.n;
  }
}

TEST(RoundTo, NonFiniteValuesPassThrough) {
  EXPECT_EQ(RoundTo(kInf, 2), kInf);
  EXPECT_EQ(RoundTo(-kInf, 2), -kInf);
  EXPECT_TRUE(std::isnan(RoundTo(kNaN, 2)));
}

TEST(SafeTan, NearQuarterTurnStaysFiniteWithoutMessage) {
  EXPECT_NEAR(SafeTan(kPi / 4), 1, 1e-15);
  const double t = SafeTan(kPi / 2);
  EXPECT_TRUE(std::isfinite(t));
  EXPECT_GT(t, 1e15);
  EXPECT_EQ(MessageCount(), 0u);
}

TEST(SafePower, Cases) {
  struct Case {
    double base;
    double exponent;
    const char* label;
    double expected;
    const char* message;  // nullptr: none
  };
  const Case cases[] = {
      {2, 10, "", 1024, nullptr},
      {2, 0.5, "", std::sqrt(2.0), nullptr},
      {11.89, 0.95, "tol B", 10.505645981456345, nullptr},
      {-2, 2, "tol B", 4, "tol B (pow)"},  // |base| is used and the caller is told
      {-2, 3, "", 8, nullptr},             // no label, no message
      {0, 5, "x", 0, nullptr},
      {0, -5, "x", 0, nullptr},
      {10, 1400, "", kInf, nullptr},  // 1400 · ln 10 > 3000
      {10, -1400, "", 0, nullptr},
      {10, -300, "", 1e-300, nullptr},
  };
  for (const Case& c : cases) {
    ClearMessages();
    const double r = SafePower(c.base, c.exponent, c.label);
    if (std::isinf(c.expected)) {
      EXPECT_EQ(r, c.expected) << c.base << "^" << c.exponent;
    } else {
      EXPECT_NEAR(r, c.expected, std::fabs(c.expected) * 1e-9) << c.base << "^" << c.exponent;
    }
    if (c.message == nullptr) {
      EXPECT_EQ(MessageCount(), 0u) << c.base << "^" << c.exponent;
    } else {
      EXPECT_EQ(MessageText(1), c.message);
    }
  }
}

TEST(Log10Safe, NonPositiveGivesFloorSilently) {
  EXPECT_EQ(Log10Safe(0), -1e30);
  EXPECT_EQ(Log10Safe(-5), -1e30);
  EXPECT_EQ(MessageCount(), 0u);
  EXPECT_NEAR(Log10Safe(1000), 3, 1e-14);
  EXPECT_NEAR(Log10Safe(1.78), 0.250420002308894, 1e-14);
  EXPECT_NEAR(Pow10(2), 100, 1e-12);
  EXPECT_NEAR(Pow10(-1.5), 0.0316227766016838, 1e-15);
}

TEST(DecadeOf, Cases) {
  EXPECT_EQ(FloorValue(2.7), 2);
  EXPECT_EQ(FloorValue(-2.3), -3);
  EXPECT_EQ(FloorValue(-2), -2);
  EXPECT_EQ(DecadeOf(0), 0);
  EXPECT_EQ(DecadeOf(5), 0);
  EXPECT_EQ(DecadeOf(0.05), -2);
  EXPECT_EQ(DecadeOf(-250), 2);
  EXPECT_EQ(DecadeOf(3e-300), -300);
  EXPECT_EQ(DecadeOf(1e-320), -321);  // the subnormal lies just below 1e-320
  EXPECT_EQ(DecadeOf(kInf), 0);
  EXPECT_EQ(DecadeOf(kNaN), 0);
}

TEST(AxisScale, NeatLimitsAndSteps) {
  struct Case {
    double lo, hi;
    int n;
    double axisLo, axisHi, step;
  };
  const Case cases[] = {
      {5, 5, 5, 4, 6, 0.5},  // an empty range is widened by 1 on both sides first
      {0, 100, 5, 0, 100, 20},
      {0.13, 0.87, 6, 0.1, 0.9, 0.1},
      {-3.7, 12.2, 6, -4, 14, 2},
      {0, 1000, 10, 0, 1000, 100},
      {0.0123, 0.0456, 6, 0.01, 0.05, 0.005},
      {250, 1250, 6, 200, 1400, 200},
      {0, 10, 0, 0, 10, 10},  // no divisions counts as one
  };
  for (const Case& c : cases) {
    const AxisRange r = AxisScale(c.lo, c.hi, c.n);
    EXPECT_NEAR(r.lo, c.axisLo, 1e-12) << c.lo << ".." << c.hi << "/" << c.n;
    EXPECT_NEAR(r.hi, c.axisHi, 1e-12) << c.lo << ".." << c.hi << "/" << c.n;
    EXPECT_NEAR(r.step, c.step, 1e-15) << c.lo << ".." << c.hi << "/" << c.n;
  }
}

TEST(AxisScale, NonFiniteRangeGivesAUsableAxis) {
  for (const AxisRange& r :
       {AxisScale(kNaN, 1, 5), AxisScale(0, kInf, 5), AxisScale(-1e308, 1e308, 5)}) {
    EXPECT_GT(r.step, 0);
    EXPECT_TRUE(std::isfinite(r.lo));
    EXPECT_TRUE(std::isfinite(r.hi));
  }
}

TEST(Angle, QuadrantsAndAxes) {
  struct Case {
    double a, b, expected;
  };
  const Case cases[] = {
      {0, 1, kPi / 2},   {0, 0, kPi / 2},      {0, -1, -kPi / 2},
      {1, 1, kPi / 4},   {-1, 1, 3 * kPi / 4}, {-1, -1, 5 * kPi / 4},  // not -3π/4
      {1, -1, -kPi / 4}, {-2, 0, kPi},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Angle(c.a, c.b), c.expected, 1e-15) << c.a << ", " << c.b;
    EXPECT_EQ(AngleYX(c.b, c.a), Angle(c.a, c.b));
  }
  EXPECT_NEAR(RadToDeg(kPi), 180, 1e-13);
  EXPECT_NEAR(DegToRad(90), kPi / 2, 1e-15);
  EXPECT_DOUBLE_EQ(Hypot(3, 4), 5);
}

TEST(RotatePoint, CounterClockwise) {
  const PointXY p = RotatePoint(1, 0, kPi / 2);
  EXPECT_NEAR(p.x, 0, 1e-15);
  EXPECT_NEAR(p.y, 1, 1e-15);
  const PointXY q = RotatePoint(1, 2, kPi);
  EXPECT_NEAR(q.x, -1, 1e-15);
  EXPECT_NEAR(q.y, -2, 1e-15);
}

TEST(PlacePoint, OffsetRotatedInDegrees) {
  const PointXY p = PlacePoint(10, 20, 90, 3, 1);
  EXPECT_NEAR(p.x, 9, 1e-14);
  EXPECT_NEAR(p.y, 23, 1e-14);
  const PointXY s = PlacePoint(10, 20, 90, 3, 1, 2, 3);
  EXPECT_NEAR(s.x, 7, 1e-14);
  EXPECT_NEAR(s.y, 26, 1e-14);
  const PointXY r = PlacePoint(1, 1, 0, 2, -1);
  EXPECT_NEAR(r.x, 3, 1e-15);
  EXPECT_NEAR(r.y, 0, 1e-15);
}

TEST(NearlyEqual, BelowTenMicrons) {
  EXPECT_TRUE(NearlyEqual(1, 1.000009));
  EXPECT_FALSE(NearlyEqual(1, 1.00002));
  EXPECT_FALSE(NearlyEqual(1, 1.00001));  // the difference is just above 1e-5
}

TEST(StrictlyBetween, OpenIntervalEitherOrder) {
  EXPECT_FALSE(StrictlyBetween(0.35, 0.35, 0.5));
  EXPECT_TRUE(StrictlyBetween(0.4, 0.5, 0.35));
  EXPECT_TRUE(StrictlyBetween(0.4, 0.35, 0.5));
  EXPECT_FALSE(StrictlyBetween(0.5, 0.5, 0.35));
  EXPECT_FALSE(StrictlyBetween(0.6, 0.35, 0.5));
  EXPECT_FALSE(StrictlyBetween(0.4, 0.4, 0.4));
}

TEST(AngleDiff, CounterClockwiseFromAToB) {
  struct Case {
    double a, b, expected;
  };
  const Case cases[] = {
      {0, 90, 90},  {90, 0, 270},  {350, 10, 20}, {0, 360, 0},
      {-90, 0, 90}, {0, -90, 270}, {45, 45, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(AngleDiff(c.a, c.b), c.expected, 1e-12) << c.a << " -> " << c.b;
  }
}

TEST(Clamp, HoldsIntegersInRange) {
  EXPECT_EQ(Clamp(1, 28, 0), 1);
  EXPECT_EQ(Clamp(1, 28, 29), 28);
  EXPECT_EQ(Clamp(1, 28, 5), 5);
}

}  // namespace
}  // namespace rg4
