#pragma once

#include <cstddef>
#include <vector>

// One order statistic (the k-th smallest value, 0-based) of a stream of values that can be
// replayed in the same order, found without holding the stream: each pass counts the values of
// the interval that holds the rank in bins, and the next pass looks only into the bin that holds
// it, until that bin's values are few enough to keep and select from. The value is exactly the
// one a full sort would give.
namespace rg4 {

class OrderStatisticFinder {
 public:
  // rank: 0-based; [hintLo, hintHi]: where the values are expected (any values outside still
  // count); cap: at most this many values are kept at once.
  OrderStatisticFinder(std::size_t rank, double hintLo, double hintHi, std::size_t cap = 65536,
                       int bins = 4096);

  bool Done() const { return done_; }
  double Value() const { return value_; }

  // One value of the current pass, in stream order.
  void Add(double v);
  // Ends the pass; Done() tells whether another pass is needed.
  void EndPass();

 private:
  struct Level {
    double lo, hi;
    int bins;
    int chosen;
  };
  int BinOf(double v, double lo, double hi) const;
  bool Member(double v) const;

  std::size_t rank_;
  std::size_t cap_;
  int bins_;
  bool done_ = false;
  double value_ = 0;
  std::vector<Level> chain_;  // the bins chosen so far; a value belongs when it is in every one
  std::size_t below_ = 0;     // values of the stream below the current interval
  bool collecting_ = false;
  double lo_, hi_;  // the current interval's range for its bins
  std::vector<std::size_t> counts_;
  std::vector<double> mins_, maxs_;
  std::vector<double> kept_;
};

}  // namespace rg4
