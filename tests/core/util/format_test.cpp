#include "core/util/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "core/base/configuration.h"

namespace rg4 {
namespace {

struct LayoutCase {
  double x;
  int p;
  int w;
  int d;
};

TEST(FormatDigitLayout, KeepsSignificantDigitsWithoutTrailingZeros) {
  const std::vector<LayoutCase> cases = {
      {0.0123456, 3, 0, 4}, {1.5, 3, 1, 1},   {1.23456, 3, 1, 3},   {12.3456, 3, 2, 2},
      {1234.5, 3, 4, 0},    {-1.5, 3, 1, 1},  {100, 3, 3, 0},       {0, 3, 0, 1},
      {0.10004, 3, 0, 1},   {0.5, 2, 0, 1},   {0.0123456, 2, 0, 3}, {999, 3, 3, 0},
      {1e-5, 3, 0, 5},      {123456, 3, 6, 0}};
  for (const auto& c : cases) {
    const DigitLayoutResult r = DigitLayout(c.x, c.p);
    EXPECT_EQ(r.w, c.w) << c.x << " p=" << c.p;
    EXPECT_EQ(r.d, c.d) << c.x << " p=" << c.p;
  }
}

TEST(FormatDigitLayout, ExtremeValuesGiveFiniteLayouts) {
  const double inf = std::numeric_limits<double>::infinity();
  const double values[] = {
      1e300, -1e300, 1e-300, 5e-324, inf, -inf, std::numeric_limits<double>::quiet_NaN()};
  for (double x : values) {
    const DigitLayoutResult r = DigitLayout(x, 3);
    EXPECT_GE(r.w, 0) << x;
    EXPECT_GE(r.d, 0) << x;
    EXPECT_LE(r.w, 400) << x;
    EXPECT_LE(r.d, 400) << x;
  }
  EXPECT_EQ(DigitLayout(1e300, 3).w, 301);
}

struct FixedCase {
  int decimals;
  double x;
  int w;
  int d;
  const char* text;
};

TEST(FormatFixed, WidthDecimalsAndPrecisionShift) {
  const std::vector<FixedCase> cases = {
      {3, 1.5, 3, 2, "  1.50"},  // filled to w + d + 1
      {3, 42, 5, 0, "   42"},    // no point, filled to w
      {3, -1.5, 4, 1, "  -1.5"},
      {3, 12345.6, 2, 1, "12345.6"},  // never cut
      {3, 5e-9, 1, 2, "0.00"},        // below 1e-8 counts as 0
      {3, -5e-9, 1, 2, "0.00"},
      {3, -0.0004, 1, 3, "-0.000"},       // only |x| < 1e-8 counts as zero: the sign stays
      {3, -0.000435, 5, 3, "   -0.000"},  // a ring that lifts off by a hair still shows it
      {3, 0.0004, 1, 3, "0.000"},
      {3, 1.0, 1, 12, "1.000000000000"},  // neutral setting: no upper bound
      {5, 1.5, 1, 1, "1.500"},            // two more decimals
      {1, 1.25, 1, 1, "1"},               // two fewer, not below 0
      {1, 7.0, 3, 0, "  7"},
      {0, 2.0, 1, 5, "2.00"},
      {10, 2.0, 1, 5, "2.0000000000"},  // held at 10
  };
  for (const auto& c : cases) {
    Config().Decimals = c.decimals;
    EXPECT_EQ(FormatFixed(c.x, c.w, c.d), c.text)
        << c.x << " w=" << c.w << " d=" << c.d << " Decimals=" << c.decimals;
  }
}

// Half-way values round away from zero; everything else rounds from the exact binary value, so
// 1.15 (stored as 1.1499999...) gives 1.1 where x * 10 + 0.5 would give 1.2.
TEST(FormatFixed, Rounding) {
  const std::vector<FixedCase> cases = {
      {3, 2.5, 1, 0, "3"},         {3, -2.5, 1, 0, "-3"},
      {3, 0.5, 1, 0, "1"},         {3, -0.5, 1, 0, "-1"},
      {3, 1234.5, 4, 0, "1235"},   {3, 99.5, 1, 0, "100"},
      {3, 0.125, 1, 2, "0.13"},    {3, 0.375, 1, 2, "0.38"},
      {3, 9.75, 1, 1, "9.8"},      {3, -9.96875, 1, 4, "-9.9688"},
      {3, 1.15, 1, 1, "1.1"},      {3, 2.675, 1, 2, "2.67"},
      {3, 0.4, 1, 0, "0"},         {3, 1.45, 1, 1, "1.4"},
      {3, 999.96, 1, 1, "1000.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed(c.x, c.w, c.d), c.text) << c.x << " d=" << c.d;
  }
}

// The digits against the C library's exact conversion, which rounds the exact binary value
// like FormatFixed and differs only on exact half-way values (covered above). The values near a
// half-way point at the written decimals are the ones where scaling by 10^d would round wrongly.
TEST(FormatFixed, DigitsEqualTheExactConversion) {
  std::vector<double> values = {0.0005, 1.0005, 2.675, 1e-7, 123456789.0125, 9.9995, 0.9999996};
  std::uint64_t state = 88172645463325252u;  // xorshift: the same values on every run
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (int i = 0; i < 20000; ++i) {
    const double magnitude = std::pow(10.0, static_cast<double>(next() % 16) - 6);
    const double x = magnitude * static_cast<double>(next() % 1000000) / 1000000.0;
    values.push_back(next() % 2 ? x : -x);
    // A half-way point and its neighbouring doubles.
    const double half = (static_cast<double>(next() % 100000000) + 0.5) / 1000;
    values.push_back(std::nextafter(half, 0.0));
    values.push_back(std::nextafter(half, 1e9));
    values.push_back(-std::nextafter(half, 1e9));
  }
  for (const int d : {0, 1, 3, 6, 10}) {
    for (const double x : values) {
      if (std::fabs(x) < 1e-8) continue;  // FormatFixed writes those as zero
      // Exactly half-way: x * 10^d is exact (no rounding remainder) and ends in .5.
      const double scale = std::pow(10.0, d), y = std::fabs(x) * scale;
      if (std::fma(std::fabs(x), scale, -y) == 0 && y - std::floor(y) == 0.5) continue;
      char expected[512];
      std::snprintf(expected, sizeof expected, "%.*f", d, x);
      Config().Decimals = 3;
      ASSERT_EQ(FormatFixed(x, 0, d), expected) << x << " d=" << d;
      std::string appended = "x";
      AppendDecimalsWithPoint(appended, x, d);
      ASSERT_EQ(appended, std::string("x") + expected) << x << " d=" << d;
    }
  }
}

// Files need points and no padding, whatever the settings say.
TEST(FormatFixed, AppendedDecimalsHaveAPointAndTheShiftedPrecision) {
  Config().DecimalSeparator = 2;
  Config().Decimals = 5;
  std::string text;
  AppendDecimalsWithPoint(text, -2.5, 3);
  text += ' ';
  AppendDecimalsWithPoint(text, 5e-9, 1);
  EXPECT_EQ(text, "-2.50000 0.000");
  EXPECT_EQ(FormatNumberDecimals(-2.5, 3), "-2,50000");
}

TEST(FormatFixed, CommaSeparator) {
  Config().DecimalSeparator = 2;
  EXPECT_EQ(FormatFixed(-2.5, 3, 1), " -2,5");
  EXPECT_EQ(FormatFixed(1234.0, 1, 0), "1234");
}

TEST(FormatFixed, NonFiniteAndHugeValuesStayBounded) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(FormatFixed(inf, 1, 0), "inf");
  EXPECT_EQ(FormatFixed(-inf, 1, 0), "-inf");
  EXPECT_NE(FormatFixed(std::nan(""), 1, 2).find("nan"), std::string::npos);
  EXPECT_EQ(FormatFixed(1.0, 1000000000, 0).size(), 400u);
  EXPECT_EQ(FormatFixed(1.0, -5, -5), "1");
}

struct NumberCase {
  double x;
  const char* text;
};

TEST(FormatNumber, AutomaticPrecision) {
  const std::vector<NumberCase> cases = {
      {0, "0"},
      {0.000009, "0"},
      {-0.000009, "0"},
      {0.00001, "0.00001"},
      {0.5, "0.5"},
      {-1.5, "-1.5"},
      {100, "100"},
      {1.23456, "1.235"},
      {0.0123456, "0.0123"},
      {12.3456, "12.35"},
      {1234.5, "1235"},
      {123456.7, "123457"},
      {0.09999, "0.1000"},  // the layout is taken before the value rounds up
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.x), c.text) << c.x;
}

struct ShiftCase {
  int decimals;
  int separator;
  double x;
  const char* text;
};

TEST(FormatNumber, FollowsDecimalsAndSeparator) {
  const std::vector<ShiftCase> cases = {
      {5, 1, 1.23456, "1.23456"}, {1, 1, 1.23456, "1.2"}, {1, 1, 0.5, "1"},
      {1, 1, 100, "100"},         {5, 1, 100, "100.00"},  {3, 2, 2.5, "2,5"},
      {5, 2, -0.25, "-0,2500"},
  };
  for (const auto& c : cases) {
    Config().Decimals = c.decimals;
    Config().DecimalSeparator = c.separator;
    EXPECT_EQ(FormatNumber(c.x), c.text)
        << c.x << " Decimals=" << c.decimals << " separator=" << c.separator;
  }
}

TEST(FormatNumber, CoarseAndFixedDecimalsVariants) {
  EXPECT_EQ(FormatNumberCoarse(0.0123456, 1), "0.012");
  EXPECT_EQ(FormatNumberCoarse(0.0123456, 0), "0.0123");
  EXPECT_EQ(FormatNumberCoarse(1.23456, 1), "1.23");
  EXPECT_EQ(FormatNumberCoarse(0.000001, 1), "0");
  EXPECT_EQ(FormatNumberDecimals(1.5, 3), "1.500");
  EXPECT_EQ(FormatNumberDecimals(0, 2), "0.00");  // no zero test
  EXPECT_EQ(FormatNumberDecimals(-12.3456, 1), "-12.3");
}

TEST(FormatEngineering, ExponentInStepsOfThree) {
  const std::vector<NumberCase> cases = {
      {12346, "12.35E3"},
      {0.0000123, "0.0123E-3"},
      {0.00000123, "1.23E-6"},
      {-12346, "-12.35E3"},
      {0, "0"},
      {5, "5"},
      {0.01, "0.01"},
      {1000, "1000"},
      {10000, "10E3"},
      {0.001, "1E-3"},
      {1e6, "1E6"},
      {1e-7, "0.1E-6"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatEngineering(c.x), c.text) << c.x;
}

TEST(FormatEngineering, WideSwitchesToExponentOutsideTheNormalRange) {
  const std::vector<NumberCase> cases = {
      {123456, "123.5E3"}, {9999, "9999"}, {-123456, "-123.5E3"}, {10000, "10E3"},
      {0.000005, "5E-6"},  {1e-13, "0"},   {0.5, "0.5"},          {0.00001, "0.00001"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumberWide(c.x), c.text) << c.x;
}

TEST(FormatEngineering, NonFiniteValuesDoNotCrash) {
  EXPECT_EQ(FormatEngineering(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_FALSE(FormatNumberWide(std::nan("")).empty());
  EXPECT_EQ(FormatEngineering(1e300), "1E300");
}

struct ToleranceCase {
  int unitSystem;
  int plain;
  double upper;
  double lower;
  const char* text;
};

TEST(FormatTolerance, DeviationsAndSymmetricFields) {
  const std::vector<ToleranceCase> cases = {
      {0, 0, 0.2, -0.1, "+0.2/-0.1"},
      {0, 0, 0.1, -0.1, " \xF1 0.1"},
      {0, 1, 0.1, -0.1, "+/-0.1"},
      {0, 0, 0, -0.05, "-0.05"},
      {0, 0, 0.05, 0, "+0.05"},
      {0, 0, 0, 0, ""},
      {0, 0, 0.1, 0.05, "+0.1/+0.05"},
      {0, 0, 0.0123, -0.0123, " \xF1 0.012"},  // coarse: one digit fewer
      {0, 0, -0.1, 0.1, " \xF1 0.1"},          // the symmetric text is unsigned
      {0, 0, 0.10005, -0.1, " \xF1 0.1"},      // within 1e-4 counts as symmetric
      {0, 0, 0.1002, -0.1, "+0.1/-0.1"},
      {1, 0, 0.254, -0.254, " \xF1 0.01"},
      {1, 1, 0.0254, -0.127, "+0.001/-0.005"},
  };
  for (const auto& c : cases) {
    Config().UnitSystem = c.unitSystem;
    Config().PlainSpecialChars = c.plain;
    EXPECT_EQ(FormatTolerance(c.upper, c.lower), c.text)
        << c.upper << "/" << c.lower << " units=" << c.unitSystem << " plain=" << c.plain;
  }
}

TEST(FormatTolerance, SingleDeviation) {
  EXPECT_EQ(FormatDeviation(0), "");
  EXPECT_EQ(FormatDeviation(0.0123456), "+0.012");
  EXPECT_EQ(FormatDeviation(-0.3), "-0.3");
  Config().UnitSystem = 1;
  EXPECT_EQ(FormatDeviation(0.0123456), "+0.000486");  // inch keeps three digits
}

class FormatInch : public testing::Test {
 protected:
  void SetUp() override { Config().UnitSystem = 1; }
};

TEST_F(FormatInch, LengthsAreShownInInches) {
  EXPECT_EQ(FormatLength(25.4), "1.0000");
  EXPECT_EQ(FormatLength(0), "0.0000");
  EXPECT_EQ(FormatLength(-127), "-5.0000");
  EXPECT_EQ(FormatLengthFixed(25.4, 3, 3), " 1.0000");
  EXPECT_EQ(FormatLengthFixed(25.4, 1, 0), "1.0");  // width at least 1
  EXPECT_DOUBLE_EQ(ToDisplayLength(50.8), 2.0);
  EXPECT_DOUBLE_EQ(ParseLength("1,5"), 38.1);
  EXPECT_EQ(FormatVolume(16387.064), "1");
  EXPECT_EQ(LengthUnitText(), "in");
}

TEST_F(FormatInch, PrecisionShiftAppliesToInches) {
  Config().Decimals = 5;
  EXPECT_EQ(FormatLength(25.4), "1.000000");
  Config().Decimals = 1;
  EXPECT_EQ(FormatLength(25.4), "1.00");
}

TEST(FormatLength, MetricPassesMillimetresThrough) {
  EXPECT_EQ(FormatLength(25.4), "25.4");
  EXPECT_EQ(FormatLengthFixed(25.4, 3, 3), " 25.400");
  EXPECT_DOUBLE_EQ(ParseLength("12.5"), 12.5);
  EXPECT_DOUBLE_EQ(ToDisplayLength(12.5), 12.5);
  EXPECT_EQ(FormatVolume(16387.064), "16387");
  EXPECT_EQ(LengthUnitText(), "mm");
}

struct UnitTextCase {
  int unitSystem;
  int plain;
  const char* volume;
  const char* plusMinus;
};

TEST(FormatLength, UnitTextsInOemOrPlainForm) {
  const std::vector<UnitTextCase> cases = {
      {0, 0, "mm\xFC", " \xF1 "},
      {0, 1, "mm3", "+/-"},
      {1, 0, "in\xFC", " \xF1 "},
      {1, 1, "in3", "+/-"},
  };
  for (const auto& c : cases) {
    Config().UnitSystem = c.unitSystem;
    Config().PlainSpecialChars = c.plain;
    EXPECT_EQ(VolumeUnitText(), c.volume) << c.unitSystem << " " << c.plain;
    EXPECT_EQ(PlusMinusText(), c.plusMinus) << c.unitSystem << " " << c.plain;
  }
}

}  // namespace
}  // namespace rg4
