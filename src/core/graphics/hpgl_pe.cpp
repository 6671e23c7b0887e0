#include "core/graphics/hpgl_pe.h"

namespace rg4 {
namespace {

// Digits beyond this shift would not fit the sum; a damaged file's endless number saturates.
constexpr int MaxShift = 57;

}  // namespace

std::optional<std::uint64_t> ReadPeNumber(HpglInput& in, int c, bool sevenBit) {
  std::uint64_t sum = 0;
  int shift = 0;
  const int step = sevenBit ? 5 : 6;
  const int finalFirst = sevenBit ? 95 : 191;
  const int finalLast = sevenBit ? 126 : 254;
  const int digitLast = sevenBit ? 94 : 126;
  for (;; c = in.Next()) {
    if (c == HpglEnd || c == ';') return std::nullopt;
    std::uint64_t digit;
    bool last;
    if (c >= 63 && c <= digitLast) {
      digit = static_cast<std::uint64_t>(c - 63);
      last = false;
    } else if (c >= finalFirst && c <= finalLast) {
      digit = static_cast<std::uint64_t>(c - finalFirst);
      last = true;
    } else {
      continue;
    }
    if (shift <= MaxShift) sum += digit << shift;
    shift += step;
    if (last) return sum;
  }
}

double PeSigned(std::uint64_t v) {
  const double half = static_cast<double>(v >> 1);
  return (v & 1) && half != 0 ? -half : half;
}

}  // namespace rg4
