#include <algorithm>
#include <string>

#include "core/base/configuration.h"
#include "core/util/format.h"

namespace rg4 {

std::string UpperAscii(std::string_view t) {
  std::string r(t);
  for (char& c : r) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return r;
}

std::string LowerAscii(std::string_view t) {
  std::string r(t);
  for (char& c : r) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return r;
}

// The fill goes in front of the whole decimal text, sign included: callers pad dates, times and
// counters, which are never negative.
std::string ZeroPad(long n, int w) {
  std::string s = std::to_string(n);
  if (static_cast<int>(s.size()) < w) s.insert(0, static_cast<std::size_t>(w) - s.size(), '0');
  return s;
}

std::string SpacePad(long n, int w) {
  std::string s = std::to_string(n);
  if (static_cast<int>(s.size()) < w) s.insert(0, static_cast<std::size_t>(w) - s.size(), ' ');
  return s;
}

std::string PadRight(std::string_view t, int w) {
  const auto width = static_cast<std::size_t>(std::max(w, 0));
  std::string r(t.substr(0, width));
  r.resize(width, ' ');
  return r;
}

std::string AlignRight(std::string_view t, int w) {
  const auto width = static_cast<std::size_t>(std::max(w, 0));
  std::string r = TrimBlanks(t).substr(0, width);
  r.insert(0, width - r.size(), ' ');
  return r;
}

std::string TrimBlanks(std::string_view t) {
  const auto first = t.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  const auto last = t.find_last_not_of(' ');
  return std::string(t.substr(first, last - first + 1));
}

std::string RemoveBlanks(std::string_view t) {
  std::string r;
  r.reserve(t.size());
  for (char c : t) {
    if (c != ' ') r.push_back(c);
  }
  return r;
}

void ReplaceChar(std::string& t, char a, char b) {
  std::replace(t.begin(), t.end(), a, b);
}

int LastPos(std::string_view sub, std::string_view t) {
  if (sub.empty()) return 0;
  const auto pos = t.rfind(sub);
  return pos == std::string_view::npos ? 0 : static_cast<int>(pos) + 1;
}

std::string PointToComma(std::string_view t) {
  std::string r(t);
  ReplaceChar(r, '.', ',');
  return r;
}

std::string CommaToPoint(std::string_view t) {
  std::string r(t);
  ReplaceChar(r, ',', '.');
  return r;
}

std::string SpreadsheetNumber(std::string_view t) {
  return Config().SpreadsheetDecimalSeparator == 1 ? CommaToPoint(t) : PointToComma(t);
}

std::string WithSign(std::string_view t) {
  if (!t.empty() && t.front() == '-') return std::string(t);
  return "+" + std::string(t);
}

}  // namespace rg4
