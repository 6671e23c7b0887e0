#include "core/stats/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace rg4 {
namespace {

// Reference outputs of xoshiro256** seeded through splitmix64 (computed with a separate Python
// implementation of both generators).
TEST(RandomSource, MatchesReferenceGenerator) {
  RandomSource zero(0);
  EXPECT_EQ(zero.NextBits(), 0x99ec5f36cb75f2b4ull);
  EXPECT_EQ(zero.NextBits(), 0xbf6e1f784956452aull);
  RandomSource seeded(4711);
  EXPECT_EQ(seeded.NextBits(), 0xf923a38f1536545bull);
  EXPECT_EQ(seeded.NextBits(), 0x4e6686940b91ab5full);
  EXPECT_EQ(seeded.NextBits(), 0x56cf094bb103b9eeull);
}

TEST(RandomSource, UniformStaysInHalfOpenUnitInterval) {
  RandomSource r(1);
  for (int i = 0; i < 100000; ++i) {
    const double u = r.Uniform();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}

TEST(RandomSource, PortableLogAgreesWithTheLibrary) {
  for (double x : {1e-300, 1e-12, 0.001, 0.1, 0.5, 0.7071067811865476, 0.70710678118654746,
                   0.9999999, 1.0, 1.0000001, 1.4142135, 2.0, 10.0, 12345.678, 1e300}) {
    const double expected = std::log(x);
    EXPECT_NEAR(PortableLog(x), expected, 2e-16 * std::max(1.0, std::fabs(expected))) << x;
  }
}

// Moments of 200 000 normals: mean 0 ± 5 standard errors, variance 1 ± 5 standard errors, the
// share beyond 2 σ 4.55 %. The truncated form never leaves its interval.
TEST(RandomSource, NormalNumbersHaveNormalMoments) {
  RandomSource r(99);
  const int n = 200000;
  double sum = 0, sumSq = 0;
  int beyondTwo = 0;
  for (int i = 0; i < n; ++i) {
    const double z = r.Normal();
    sum += z;
    sumSq += z * z;
    if (std::fabs(z) > 2) ++beyondTwo;
  }
  const double mean = sum / n;
  EXPECT_NEAR(mean, 0, 5 / std::sqrt(n));
  EXPECT_NEAR(sumSq / n - mean * mean, 1, 5 * std::sqrt(2.0 / n));
  EXPECT_NEAR(100.0 * beyondTwo / n, 4.55, 0.25);

  for (int i = 0; i < n; ++i) {
    const double z = r.TruncatedNormal(3);
    ASSERT_LE(std::fabs(z), 3);
  }
}

TEST(RandomSource, SameSeedSameSequence) {
  RandomSource a(123), b(123), c(124);
  std::vector<double> first, second, other;
  for (int i = 0; i < 1000; ++i) {
    first.push_back(a.Normal());
    second.push_back(b.Normal());
    other.push_back(c.Normal());
  }
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other);
}

}  // namespace
}  // namespace rg4
