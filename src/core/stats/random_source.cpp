#include "core/stats/random_source.h"

#include <cmath>

namespace rg4 {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

RandomSource::RandomSource(std::uint64_t seed) {
  for (std::uint64_t& word : state_) word = SplitMix64(seed);
}

std::uint64_t RandomSource::NextBits() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

double RandomSource::Uniform() {
  return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

double RandomSource::Normal() {
  if (hasSpare_) {
    hasSpare_ = false;
    return spare_;
  }
  // Marsaglia's polar method: a point uniform in the unit disc gives two independent normals.
  for (;;) {
    const double v1 = 2 * Uniform() - 1;
    const double v2 = 2 * Uniform() - 1;
    const double s = v1 * v1 + v2 * v2;
    if (s >= 1 || s == 0) continue;
    const double factor = std::sqrt(-2 * PortableLog(s) / s);  // sqrt is exact in IEEE
    spare_ = v2 * factor;
    hasSpare_ = true;
    return v1 * factor;
  }
}

double RandomSource::TruncatedNormal(double limit) {
  for (;;) {
    const double z = Normal();
    if (z >= -limit && z <= limit) return z;
  }
}

double PortableLog(double x) {
  int exponent = 0;
  double m = std::frexp(x, &exponent);  // x = m · 2^exponent, m in [0.5, 1)
  if (m < 0.70710678118654752440) {
    m *= 2;
    --exponent;
  }
  // ln m = 2 atanh(s) with s = (m - 1)/(m + 1), |s| < 0.1716; the series s^(2k+1)/(2k+1) is
  // below 1e-19 of the sum after 13 terms.
  const double s = (m - 1) / (m + 1);
  const double s2 = s * s;
  double series = 1.0 / 27;
  for (int k = 12; k >= 0; --k) series = series * s2 + 1.0 / (2 * k + 1);
  // ln 2 split so that exponent · kLn2High is exact.
  constexpr double kLn2High = 6.93147180369123816490e-01;
  constexpr double kLn2Low = 1.90821492927058770002e-10;
  const double e = exponent;
  return e * kLn2High + (e * kLn2Low + 2 * s * series);
}

}  // namespace rg4
