#include "core/graphics/hpgl_input.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace rg4 {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\r' || c == '\n' || c == '\t';
}

bool Dropped(char c, bool coordinate) {
  return IsBlank(c) || (coordinate && (c == 'P' || c == 'A'));
}

// A parameter's text as a real within ±HpglParamLimit; an empty or unreadable text and a
// non-finite value give 0.
double ParamValue(std::string_view t) {
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  double v = 0;
  const auto result = std::from_chars(t.data(), t.data() + t.size(), v);
  if (result.ec != std::errc() || !std::isfinite(v)) return 0;
  // Far beyond any plotter, and small enough that scaled sizes and sums stay finite.
  return std::clamp(v, -HpglParamLimit, HpglParamLimit);
}

}  // namespace

int HpglInput::NextToken() {
  while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) ++pos_;
  return Next();
}

HpglParam HpglInput::ReadParam(bool coordinate) {
  const std::size_t begin = pos_;
  bool clean = true;  // no character to drop: the text is a view of the input
  while (pos_ < bytes_.size() && bytes_[pos_] != ',' && bytes_[pos_] != ';') {
    if (Dropped(bytes_[pos_], coordinate)) clean = false;
    ++pos_;
  }
  HpglParam p;
  const std::string_view raw = bytes_.substr(begin, pos_ - begin);
  if (clean) {
    p.empty = raw.empty();
    p.value = ParamValue(raw);
  } else {
    scratch_.clear();
    for (char c : raw)
      if (!Dropped(c, coordinate)) scratch_ += c;
    p.empty = scratch_.empty();
    p.value = ParamValue(scratch_);
  }
  p.terminator = Next();
  return p;
}

void HpglInput::SkipCommand() {
  while (pos_ < bytes_.size() && bytes_[pos_] != ';') ++pos_;
  if (pos_ < bytes_.size()) ++pos_;
}

}  // namespace rg4
