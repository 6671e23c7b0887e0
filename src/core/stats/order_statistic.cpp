#include "core/stats/order_statistic.h"

#include <algorithm>
#include <limits>

namespace rg4 {

OrderStatisticFinder::OrderStatisticFinder(std::size_t rank, double hintLo, double hintHi,
                                           std::size_t cap, int bins)
    : rank_(rank), cap_(std::max<std::size_t>(cap, 1)), bins_(std::max(bins, 2)) {
  lo_ = std::min(hintLo, hintHi);
  hi_ = std::max(hintLo, hintHi);
  counts_.assign(static_cast<std::size_t>(bins_), 0);
  mins_.assign(counts_.size(), std::numeric_limits<double>::infinity());
  maxs_.assign(counts_.size(), -std::numeric_limits<double>::infinity());
}

int OrderStatisticFinder::BinOf(double v, double lo, double hi) const {
  if (!(hi > lo)) return 0;
  const double position = (v - lo) / (hi - lo) * bins_;
  // Values outside the range (the hint may be narrow) go to the end bins; the comparison comes
  // before the conversion, so no value becomes an out-of-range integer.
  if (!(position >= 0)) return 0;
  if (position >= bins_ - 1) return bins_ - 1;
  return static_cast<int>(position);
}

bool OrderStatisticFinder::Member(double v) const {
  for (const Level& l : chain_)
    if (BinOf(v, l.lo, l.hi) != l.chosen) return false;
  return true;
}

void OrderStatisticFinder::Add(double v) {
  if (done_ || !Member(v)) return;
  if (collecting_) {
    kept_.push_back(v);
    return;
  }
  const auto b = static_cast<std::size_t>(BinOf(v, lo_, hi_));
  ++counts_[b];
  mins_[b] = std::min(mins_[b], v);
  maxs_[b] = std::max(maxs_[b], v);
}

void OrderStatisticFinder::EndPass() {
  if (done_) return;
  const std::size_t local = rank_ - below_;
  if (collecting_) {
    // The interval's values are all here; the rank is among them.
    if (kept_.empty()) {
      value_ = std::numeric_limits<double>::quiet_NaN();
      done_ = true;
      return;
    }
    auto kth = kept_.begin() + static_cast<std::ptrdiff_t>(std::min(local, kept_.size() - 1));
    std::nth_element(kept_.begin(), kth, kept_.end());
    value_ = *kth;
    done_ = true;
    kept_ = {};
    return;
  }
  std::size_t before = 0;
  std::size_t b = 0;
  while (b + 1 < counts_.size() && before + counts_[b] <= local) before += counts_[b++];
  if (mins_[b] == maxs_[b]) {
    // Every value of the bin is the same: that is the value at the rank.
    value_ = mins_[b];
    done_ = true;
    return;
  }
  chain_.push_back({lo_, hi_, bins_, static_cast<int>(b)});
  below_ += before;
  const std::size_t count = counts_[b];
  lo_ = mins_[b];
  hi_ = maxs_[b];
  if (count <= cap_) {
    collecting_ = true;
    kept_.reserve(count);
    counts_ = {};
    mins_ = {};
    maxs_ = {};
    return;
  }
  std::fill(counts_.begin(), counts_.end(), 0);
  std::fill(mins_.begin(), mins_.end(), std::numeric_limits<double>::infinity());
  std::fill(maxs_.begin(), maxs_.end(), -std::numeric_limits<double>::infinity());
}

}  // namespace rg4
