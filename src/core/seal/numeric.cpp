#include "core/seal/numeric.h"

#include <cmath>
#include <string>

#include "core/base/messages.h"

namespace rg4 {

namespace {

// 10^n for a non-negative integer n, exact up to 10^22 (every such power is a double).
double PowerOfTen(int n) {
  double p = 1;
  for (int i = 0; i < n && i < 22; ++i) p *= 10;
  return n > 22 ? std::pow(10.0, n) : p;
}

// The integer nearest to x, ties to even, independent of the current rounding mode.
double NearestEven(double x) {
  const double r = std::round(x);  // ties away from zero
  if (std::fabs(r - x) == 0.5 && std::fmod(r, 2.0) != 0) return r - std::copysign(1.0, x);
  return r;
}

}  // namespace

double RoundTo(double value, int n) {
  if (!std::isfinite(value)) return value;
  if (n > 308) n = 308;
  if (n < -308) n = -308;
  // Negative n divides by an exact power rather than multiplying by an inexact 10^-|n|.
  if (n >= 0) {
    const double scale = PowerOfTen(n);
    const double scaled = value * scale;
    // From 2^52 on every double is an integer: nothing to round, and scaling back could only
    // lose bits.
    if (!(std::fabs(scaled) < 4503599627370496.0)) return value;
    return NearestEven(scaled) / scale;
  }
  const double scale = PowerOfTen(-n);
  return NearestEven(value / scale) * scale;
}

double SafeTan(double x) {
  const double c = std::cos(x);
  if (c == 0) {
    AddMessage("Error: function tan in Unit math");
    return 1e30;
  }
  return std::sin(x) / c;
}

double SafePower(double base, double exponent, std::string_view label) {
  if (base < 0) {
    if (!label.empty()) AddMessage(std::string(label) + " (pow)");
    return std::exp(exponent * std::log(-base));
  }
  if (base == 0) return 0;
  const double e = exponent * std::log(base);
  if (e > 3000) return HUGE_VAL;
  if (e < -3000) return 0;
  return std::exp(e);
}

double Log10Safe(double x) {
  if (x <= 0) return -1e30;
  return std::log(x) / std::log(10.0);
}

double Pow10(double x) {
  return std::exp(x * std::log(10.0));
}

double FloorValue(double x) {
  return std::floor(x);
}

int DecadeOf(double x) {
  if (x == 0 || !std::isfinite(x)) return 0;
  // |x| >= 4.9e-324 keeps the decade within -324 .. 308, so the conversion is safe.
  return static_cast<int>(FloorValue(Log10Safe(std::fabs(x))));
}

AxisRange AxisScale(double lo, double hi, int n) {
  if (n < 1) n = 1;
  if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(hi - lo)) return {0, 1, 1};
  if (std::fabs(lo - hi) < 1e-5) {
    lo -= 1;
    hi += 1;
  }
  // Pull the top in a little so that a limit lying on a step does not add an empty step.
  hi = hi - (hi - lo) * 1e-5;
  const double raw = (hi - lo) / n;
  const int decade = DecadeOf(raw);
  const double unit = decade >= 0 ? PowerOfTen(decade) : 1 / PowerOfTen(-decade);
  const double m = raw / unit;
  double factor = 10;
  if (m < 1.5) {
    factor = 1;
  } else if (m < 3) {
    factor = 2;
  } else if (m < 8) {
    factor = 5;
  }
  // Dividing by the exact power keeps steps such as 0.5 or 0.02 the nearest doubles.
  const double step = decade >= 0 ? factor * PowerOfTen(decade) : factor / PowerOfTen(-decade);
  AxisRange r;
  r.step = step;
  r.hi = (FloorValue(hi / step) + 1) * step;
  r.lo = FloorValue(lo / step) * step;
  return r;
}

double Hypot(double a, double b) {
  return std::hypot(a, b);
}

double Angle(double a, double b) {
  if (a == 0) return b >= 0 ? kPi / 2 : -kPi / 2;
  const double t = std::atan(b / a);
  return a < 0 ? t + kPi : t;
}

double AngleYX(double b, double a) {
  return Angle(a, b);
}

double RadToDeg(double rad) {
  return rad * 180 / kPi;
}

double DegToRad(double deg) {
  return deg * kPi / 180;
}

PointXY RotatePoint(double x, double y, double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return {x * c - y * s, y * c + x * s};
}

PointXY PlacePoint(double x0, double y0, double angleDeg, double dx, double dy) {
  const double a = DegToRad(angleDeg);
  const double c = std::cos(a);
  const double s = std::sin(a);
  return {x0 + dx * c - dy * s, y0 + dy * c + dx * s};
}

PointXY PlacePoint(double x0, double y0, double angleDeg, double dx, double dy, double sx,
                   double sy) {
  return PlacePoint(x0, y0, angleDeg, dx * sx, dy * sy);
}

bool NearlyEqual(double a, double b) {
  return std::fabs(a - b) < 1e-5;
}

double Max(double a, double b) {
  return a > b ? a : b;
}
double Min(double a, double b) {
  return a < b ? a : b;
}
int Max(int a, int b) {
  return a > b ? a : b;
}
int Min(int a, int b) {
  return a < b ? a : b;
}

int Clamp(int lo, int hi, int v) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

bool StrictlyBetween(double x, double lo, double hi) {
  return (lo < x && x < hi) || (hi < x && x < lo);
}

double AngleDiff(double aDeg, double bDeg) {
  double ia = 0;
  double ib = 0;
  // modf keeps the sign of the fraction, like a truncating frac.
  const double d = (std::modf(bDeg / 360, &ib) - std::modf(aDeg / 360, &ia)) * 360;
  return d < 0 ? d + 360 : d;
}

double InchToMm(double inch) {
  return inch * 25.4;
}
double MmToInch(double mm) {
  return mm / 25.4;
}
double Mm3ToIn3(double mm3) {
  return mm3 / 16387.064;
}
double Mean(double a, double b) {
  return (a + b) / 2;
}

}  // namespace rg4
