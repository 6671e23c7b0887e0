#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

// Number and text helpers the IGES writer's record layer and its entities share.
namespace rg4::iges {

inline double Finite(double v) {
  return std::isfinite(v) ? v : 0;
}

// A line end inside a text would end the 80-column line.
inline void ToOneLine(char* first, char* last) {
  std::replace_if(
      first, last, [](char c) { return c == '\r' || c == '\n'; }, ' ');
}

inline std::string OneLine(std::string_view t) {
  std::string s(t);
  ToOneLine(s.data(), s.data() + s.size());
  return s;
}

// The decimal text of an integer, kept on the stack.
class IntText {
 public:
  explicit IntText(long long n)
      : size_(std::to_chars(digits_, digits_ + sizeof digits_, n).ptr - digits_) {}
  std::string_view view() const { return {digits_, static_cast<std::size_t>(size_)}; }

 private:
  char digits_[24];
  std::ptrdiff_t size_;
};

}  // namespace rg4::iges
