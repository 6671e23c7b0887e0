#pragma once

#include <cstdint>

// A random source whose numbers are the same on every machine and with every standard library:
// xoshiro256** seeded through splitmix64, uniform doubles from the top 53 bits, and normal
// numbers by the polar method with a logarithm built from exact IEEE operations only (the
// standard library's distributions and its log differ between implementations).
namespace rg4 {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed);

  std::uint64_t NextBits();
  // Uniform in [0, 1), a multiple of 2^-53.
  double Uniform();
  // Standard normal.
  double Normal();
  // Standard normal drawn again until it lies within [-limit, limit].
  double TruncatedNormal(double limit);

 private:
  std::uint64_t state_[4];
  double spare_ = 0;
  bool hasSpare_ = false;
};

// Natural logarithm of x > 0 from frexp, +, -, ·, / only, so every IEEE machine gives the same
// bits (within 1 ulp of the correctly rounded value). Not for 0, negative or non-finite x.
double PortableLog(double x);

}  // namespace rg4
