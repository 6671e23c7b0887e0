#include "core/util/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "core/base/configuration.h"
#include "core/util/number_text.h"

namespace rg4 {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kMm3PerInch3 = 16387.064;

bool Inch() {
  return Config().UnitSystem == 1;
}
bool Plain() {
  return Config().PlainSpecialChars == 1;
}

// floor(log10(a)) for a finite a > 0, kept in the range a double can have.
int DecimalExponent(double a) {
  const double e = std::floor(std::log10(a));
  return static_cast<int>(std::clamp(e, -400.0, 400.0));
}

std::string ToChars(double x, int d) {
  char buf[480];  // enough for any double with up to 60 decimals
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, d);
  return std::string(buf, res.ec == std::errc() ? res.ptr : buf);
}

// True when the binary value of x lies exactly half-way between two texts with d decimals: its
// exact decimal expansion then has d + 1 decimals, as many as x has binary fraction digits.
bool IsHalfWay(double x, int d) {
  if (!std::isfinite(x) || x == 0) return false;
  int exponent = 0;
  const double mantissa = std::frexp(std::fabs(x), &exponent);
  auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
  int fractionDigits = 53 - exponent;
  while (fractionDigits > 0 && (bits & 1) == 0) {
    bits >>= 1;
    --fractionDigits;
  }
  return fractionDigits == d + 1;
}

// The same text as ToChars for the common case, without its general (and slow) conversion:
// |x| * 10^d rounded to an integer gives the digits. The product is the exact value rounded to
// a double; rounding keeps the order, and below 2^52 every half-way point is a double, so the
// product lies on the exact value's side of each half-way point or on it. Only a product on (or,
// for safety, very near) a half-way point, and a value too large for the integer digits, write
// nothing (0); the caller then takes the exact conversion.
std::size_t QuickFixed(char* out, double x, int d) {
  static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (d < 0 || d > 15 || !std::isfinite(x)) return 0;
  const double y = std::fabs(x) * kPow10[d];
  if (!(y < 1e15)) return 0;
  const double whole = std::floor(y);
  const double fraction = y - whole;  // exact
  if (std::fabs(fraction - 0.5) <= y * 1e-15) return 0;
  const std::uint64_t n = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  char digits[24];
  const auto length = static_cast<std::size_t>(std::to_chars(digits, digits + 24, n).ptr - digits);
  const auto decimals = static_cast<std::size_t>(d);
  char* p = out;
  if (std::signbit(x)) *p++ = '-';
  if (decimals == 0) {
    std::memcpy(p, digits, length);
    return static_cast<std::size_t>(p - out) + length;
  }
  if (length <= decimals) {
    // Below 1: a zero, the point, the leading zeros of the decimals.
    const std::size_t zeros = decimals - length;
    *p++ = '0';
    *p++ = '.';
    std::memset(p, '0', zeros);
    std::memcpy(p + zeros, digits, length);
    return static_cast<std::size_t>(p - out) + decimals;
  }
  const std::size_t integer = length - decimals;
  std::memcpy(p, digits, integer);
  p[integer] = '.';
  std::memcpy(p + integer + 1, digits + integer, decimals);
  return static_cast<std::size_t>(p - out) + length + 1;
}

// The fixed-point text of x with d decimals. It is rounded from the exact binary value, and a
// value exactly half-way goes away from zero (1234.5 -> 1235, 0.125 -> 0.13), as the fixed-point
// output of the original platform did. std::to_chars never looks at the C locale.
std::string FixedText(double x, int d) {
  char quick[48];
  if (const std::size_t n = QuickFixed(quick, x, d)) return std::string(quick, n);
  if (!IsHalfWay(x, d)) return ToChars(x, d);
  std::string text = ToChars(x, d + 1);  // exact; its last digit is the 5
  text.pop_back();
  if (d == 0) text.pop_back();  // the point
  std::size_t i = text.size();
  while (i > 0) {
    --i;
    if (text[i] == '.') continue;
    if (text[i] == '-') break;
    if (text[i] != '9') {
      ++text[i];
      return text;
    }
    text[i] = '0';
  }
  // Every digit carried: 99.5 -> 100.
  text.insert(text.front() == '-' ? 1 : 0, 1, '1');
  return text;
}

// The decimals a caller's d becomes under the configured precision shift.
int ShiftedDecimals(int d) {
  const int shift = Config().Decimals;
  if (shift != 3) d = std::clamp(d + shift - 3, 0, 10);
  // Callers never ask for more; the bound keeps the buffer finite.
  return std::clamp(d, 0, 60);
}

}  // namespace

DigitLayoutResult DigitLayout(double x, int p) {
  if (!std::isfinite(x)) return {1, 0};
  if (x == 0) x = 0.5;
  const double a = std::fabs(x);
  const int e = DecimalExponent(a);
  if (e >= p) return {e + 1, 0};
  DigitLayoutResult r;
  if (e < 0) {
    r.w = 0;
    r.d = -e + p - 1;
  } else {
    r.w = e + 1;
    r.d = p - e;
  }
  // a * 10^(d+1) has about p + 2 digits; it only fails to fit for extreme p or subnormal a,
  // and then the trailing-zero trimming is skipped.
  const double scaled = a * std::pow(10.0, r.d + 1);
  if (std::isfinite(scaled) && scaled < 9e18) {
    // The first division drops the rounding digit, each further zero digit one decimal.
    auto y = static_cast<std::int64_t>(std::llround(scaled)) / 10;
    while (y != 0 && y % 10 == 0) {
      --r.d;
      y /= 10;
    }
  }
  if (e >= 0 && r.d < 0) r.d = 0;
  return r;
}

std::string FormatFixed(double x, int w, int d) {
  if (std::fabs(x) < 1e-8) x = 0;
  d = ShiftedDecimals(d);
  w = std::clamp(w, 0, 400);

  // Only a value below 1e-8 counts as zero; a small negative value keeps its sign even where
  // its digits round to zero ("-0.000"), so a squeeze just below zero still reads as negative.
  std::string text = FixedText(x, d);
  const std::size_t width = static_cast<std::size_t>(d > 0 ? w + d + 1 : w);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  if (Config().DecimalSeparator == 2) std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

void AppendDecimalsWithPoint(std::string& out, double x, int d) {
  if (std::fabs(x) < 1e-8) x = 0;
  d = ShiftedDecimals(d);
  char quick[48];
  if (const std::size_t n = QuickFixed(quick, x, d)) {
    out.append(quick, n);
    return;
  }
  out += FixedText(x, d);
}

std::string FormatNumberCoarse(double x, int reduction) {
  if (std::fabs(x) < 1e-5) return "0";
  const DigitLayoutResult l = DigitLayout(x, 3 - reduction);
  return FormatFixed(x, l.w, l.d);
}

std::string FormatNumber(double x) {
  return FormatNumberCoarse(x, 0);
}

std::string FormatNumberDecimals(double x, int d) {
  return FormatFixed(x, DigitLayout(x, 3).w, d);
}

std::string FormatNumberWide(double x) {
  if (std::fabs(x) < 1e-12) x = 0;
  const double a = std::fabs(x);
  if (a < 1e-5 || a >= 10000) return FormatEngineering(x);
  const DigitLayoutResult l = DigitLayout(x, 3);
  return FormatFixed(x, l.w, l.d);
}

std::string FormatEngineering(double x) {
  if (!std::isfinite(x)) return FormatNumber(x);
  const int e = x == 0 ? 0 : DecimalExponent(std::fabs(x));
  if (e >= -2 && e <= 3) return FormatNumber(x);
  const int big = 3 * (e / 3);  // C++ division truncates toward zero
  return FormatNumber(x / std::pow(10.0, big)) + "E" + std::to_string(big);
}

std::string FormatDeviation(double deviationMm) {
  if (deviationMm == 0) return "";
  const std::string text =
      Inch() ? FormatNumberCoarse(deviationMm / kMmPerInch, 0) : FormatNumberCoarse(deviationMm, 1);
  return deviationMm > 0 ? "+" + text : text;
}

std::string FormatTolerance(double upperMm, double lowerMm) {
  if (upperMm == 0 && lowerMm == 0) return "";
  if (std::fabs(upperMm + lowerMm) < 1e-4) {
    const double u = std::fabs(upperMm);
    return PlusMinusText() +
           (Inch() ? FormatNumberCoarse(u / kMmPerInch, 0) : FormatNumberCoarse(u, 1));
  }
  if (upperMm != 0 && lowerMm != 0) {
    return FormatDeviation(upperMm) + "/" + FormatDeviation(lowerMm);
  }
  return upperMm != 0 ? FormatDeviation(upperMm) : FormatDeviation(lowerMm);
}

std::string FormatLength(double mm) {
  return Inch() ? FormatNumberDecimals(mm / kMmPerInch, 4) : FormatNumber(mm);
}

double ParseLength(std::string_view text) {
  return Inch() ? ParseReal(text) * kMmPerInch : ParseReal(text);
}

std::string FormatLengthFixed(double mm, int w, int d) {
  if (!Inch()) return FormatFixed(mm, w, d);
  return FormatFixed(mm / kMmPerInch, std::max(w - 1, 1), d + 1);
}

double ToDisplayLength(double mm) {
  return Inch() ? mm / kMmPerInch : mm;
}

std::string FormatVolume(double mm3) {
  return FormatNumber(Inch() ? mm3 / kMm3PerInch3 : mm3);
}

std::string LengthUnitText() {
  return Inch() ? "in" : "mm";
}

std::string VolumeUnitText() {
  // 0xFC is the superscript three in code page 850.
  if (Inch()) return Plain() ? "in3" : "in\xFC";
  return Plain() ? "mm3" : "mm\xFC";
}

std::string PlusMinusText() {
  return Plain() ? "+/-" : " \xF1 ";
}

namespace {

// Plain decimals ("-12.345", "12,345") as table fields and data files hold them, read without
// the general parser or a copy: a mantissa below 2^53 and at most 22 decimals are both exact
// doubles, so one division rounds correctly and gives the same bits as from_chars. Anything else
// returns nullopt.
std::optional<double> ParsePlainDecimal(std::string_view t) {
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const bool negative = !t.empty() && t.front() == '-';
  if (negative) t.remove_prefix(1);
  std::uint64_t mantissa = 0;
  int digits = 0;
  int decimals = 0;
  bool point = false;
  bool digitBeforePoint = false;
  for (const char c : t) {
    if ((c == '.' || c == ',') && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9' || ++digits > 19) return std::nullopt;
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    if (point)
      ++decimals;
    else
      digitBeforePoint = true;
  }
  if (!digitBeforePoint || (point && decimals == 0) || decimals > 22 ||
      mantissa > (std::uint64_t{1} << 53))
    return std::nullopt;
  const double value = static_cast<double>(mantissa) / kPowersOfTen[decimals];
  return negative ? -value : value;
}

}  // namespace

std::optional<double> TryParseReal(std::string_view text) {
  // A plain loop: table fields come right-aligned with many leading blanks.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i == text.size()) return std::nullopt;
  // from_chars takes a minus sign but not a plus sign.
  if (text[i] == '+') {
    ++i;
    if (i < text.size() && text[i] == '-') return std::nullopt;
  }
  if (const auto plain = ParsePlainDecimal(text.substr(i))) return *plain;
  std::string t(text.substr(i));
  if (const auto comma = t.find(','); comma != std::string::npos) t[comma] = '.';
  const char* first = t.data();
  const char* last = t.data() + t.size();
  double value = 0;
  const auto res = std::from_chars(first, last, value, std::chars_format::general);
  if (res.ec != std::errc() || res.ptr != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> ReadReal(std::string_view text) {
  if (text.find_first_not_of(' ') == std::string_view::npos) return 0.0;
  return TryParseReal(text);
}

double ParseReal(std::string_view text) {
  return TryParseReal(text).value_or(0);
}

std::optional<int> TryParseInt(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  if (text[i] == '+') {
    ++i;
    if (i < text.size() && text[i] == '-') return std::nullopt;
  }
  const char* first = text.data() + i;
  const char* last = text.data() + text.size();
  int value = 0;
  const auto res = std::from_chars(first, last, value, 10);
  if (res.ec != std::errc() || res.ptr != last) return std::nullopt;
  return value;
}

int ParseInt(std::string_view text) {
  return TryParseInt(text).value_or(0);
}

}  // namespace rg4
