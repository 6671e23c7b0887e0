#pragma once

#include <string>
#include <string_view>

// The character stream of an HP-GL picture: one byte at a time, with the parameter reading the
// interpreter's commands share. The input is held in memory; nothing here allocates per byte.
namespace rg4 {

inline constexpr int HpglEnd = -1;              // returned at the end of the input
inline constexpr double HpglParamLimit = 1e12;  // parameters beyond are held at this size

// One parameter, read when it is met: whether its text (blanks and line ends dropped) was empty,
// its value and the character that ended it. It holds no view of the input, so a parameter stays
// valid while the next one is read.
struct HpglParam {
  bool empty = true;
  double value = 0;          // within ±HpglParamLimit; unreadable or non-finite text gives 0
  int terminator = HpglEnd;  // ',', ';' or HpglEnd
  bool EndsCommand() const { return terminator != ','; }
  double Value() const { return value; }
};

class HpglInput {
 public:
  explicit HpglInput(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  // The next byte (0..255), or HpglEnd.
  int Next() { return pos_ < bytes_.size() ? static_cast<unsigned char>(bytes_[pos_++]) : HpglEnd; }
  // The next byte that is not a blank, carriage return or line feed.
  int NextToken();
  // Reads a parameter up to the next ',' or ';'. For coordinates the letters "P" and "A" inside
  // the text are dropped as well.
  HpglParam ReadParam(bool coordinate = false);
  // Skips up to and including the next ';'.
  void SkipCommand();

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
  std::string scratch_;  // a parameter's text when characters had to be dropped from it
};

}  // namespace rg4
