#include "core/seal/operating_conditions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <system_error>

#include "core/base/messages.h"
#include "core/seal/check_steps.h"
#include "core/seal/design_state.h"
#include "core/util/format.h"

namespace rg4 {

bool OperatingInputs::Any() const {
  return TempMin || TempMax || TempAssembly || !Housing.empty() || !Shaft.empty() || HousingAlpha ||
         ShaftAlpha || !Compound.empty() || CompoundAlpha || Hardness || Swell || Pressure ||
         PressureSides || !UnknownKeys.empty();
}

namespace {

// Hardness columns of the extrusion limit table.
constexpr double kHardnessColumns[3] = {70, 80, 90};
// Swell a static and a dynamic seal tolerate (volume %).
constexpr double kSwellStatic = 30;
constexpr double kSwellDynamic = 15;
// Below this distance from the compound's low limit the ring hardens noticeably (K).
constexpr double kLowTemperatureMargin = 10;
// A gap is beyond its limit only by more than the rounding of the subtraction that gives it
// (mm): a bore and a piston whose gap is the table's value exactly are within it.
constexpr double kGapRounding = 1e-9;
constexpr const char* kDegrees =
    "\xF8"
    "C";

enum class Part { Housing, Shaft };

// Which metal part carries a dimension: the bore d4 (and a face groove) the housing, d5 the
// shaft; the groove (d3, b1, r1) the part that carries it.
struct PartMap {
  Part d3, d4, d5, groove;
};

PartMap PartsOf(int sealingType) {
  if (check::IsOuter(sealingType)) return {Part::Shaft, Part::Housing, Part::Shaft, Part::Shaft};
  if (check::IsInner(sealingType))
    return {Part::Housing, Part::Housing, Part::Shaft, Part::Housing};
  return {Part::Housing, Part::Housing, Part::Housing, Part::Housing};
}

template <typename Dim>
void Scale(Dim& x, const Dim& assembled, double f) {
  x.nom = assembled.nom * f;
  x.ut = assembled.ut * f;
  x.ot = assembled.ot * f;
  x.min = assembled.min * f;
  x.max = assembled.max * f;
}

// One end of the temperature range: the dimension limits the check's formulas read, and the
// results they write in the OperatingResults it is made of. The formulas run on it in place,
// without texts or allocation, and its results go into the outcome as one block.
struct EndState : OperatingResults {
  int SealingType = OuterSealing;
  int PressureSide = InnerPressure;
  OperatingRange d3, d4, d5, d7, d8, b1, b4, r1, h, Volume;
};

template <typename Dim>
void ScaleLimits(OperatingRange& x, const Dim& d, double f) {
  x.min = d.min * f;
  x.max = d.max * f;
}

void FillEnd(EndState& s, const DesignState& a, const OperatingFactors& f) {
  s.SealingType = a.SealingType;
  s.PressureSide = a.PressureSide;
  ScaleLimits(s.d1, a.d1, f.d1);
  ScaleLimits(s.d2, a.d2, f.d2);
  ScaleLimits(s.d3, a.d3, f.d3);
  ScaleLimits(s.d4, a.d4, f.d4);
  ScaleLimits(s.d5, a.d5, f.d5);
  ScaleLimits(s.d7, a.d7, f.d7);
  ScaleLimits(s.d8, a.d8, f.d8);
  ScaleLimits(s.b1, a.b1, f.b1);
  ScaleLimits(s.b4, a.b4, f.b4);
  ScaleLimits(s.r1, a.r1, f.r1);
  ScaleLimits(s.h, a.h, f.h);
  // Outer sealing computes no compression: the assembly values stand.
  s.CompressionPct = {a.CompressionPct.min, a.CompressionPct.max};
}

// The check's formulas on a state whose limits are set; false where the check stops fatally.
template <typename State>
bool RunFormulas(State& s) {
  check::Volume(s);
  check::SealingSpace(s);
  check::GapAndStretch(s);
  check::ReducedCrossSection(s);
  if (!check::ReducedCrossSectionPositive(s)) return false;
  const check::GrooveAreas area = check::GrooveArea(s);
  if (area.max == 0 || area.min == 0) return false;
  check::GrooveFill(s, area);
  check::SqueezeValues(s);
  return true;
}

OperatingRange Worse(const OperatingRange& a, const OperatingRange& b) {
  return {std::min(a.min, b.min), std::max(a.max, b.max)};
}

// The worst case of every result range over both ends; the ranges as template arguments, so
// each one is a fixed offset. The static_assert keeps the list complete.
template <OperatingRange OperatingResults::*... Ranges>
void WorstOf(OperatingResults& w, const OperatingResults& a, const OperatingResults& b) {
  static_assert(sizeof...(Ranges) == sizeof(OperatingResults) / sizeof(OperatingRange),
                "every result range takes part in the worst case");
  ((w.*Ranges = Worse(a.*Ranges, b.*Ranges)), ...);
}

void WorstInto(OperatingResults& w, const OperatingResults& a, const OperatingResults& b) {
  using R = OperatingResults;
  WorstOf<&R::d1, &R::d2, &R::Gap, &R::GapEcc, &R::GrooveDepthInclGap, &R::GrooveDepthInclGapEcc,
          &R::D2Qv, &R::QvLoss, &R::QvPct, &R::Squeeze, &R::SqueezePct, &R::SqueezeEcc,
          &R::SqueezeEccPct, &R::SqueezeExclQv, &R::SqueezeExclQvPct, &R::GrooveFillPct,
          &R::ElongationPct, &R::CompressionPct>(w, a, b);
}

std::string Number(double x, int decimals) {
  return FormatNumberDecimals(x, decimals);
}

constexpr double kPowersOfTen[] = {1, 10, 100, 1e3, 1e4, 1e5};
constexpr int kMostDecimals = 5;

// A number of a detail: x with `decimals` decimals (at most 5), held as the integer count of its
// last decimal, so that two numbers compare as they read and are written without the locale or
// the string machinery (a detail is built on every check that breaks a limit).
struct FixedNumber {
  double x;
  int decimals;
  bool exact;       // the count holds x rounded; false for a number too large for it
  long long count;  // |x| · 10^decimals, rounded
  FixedNumber(double value, int d) : x(value), decimals(d) {
    const double scaled = std::fabs(value) * kPowersOfTen[d];
    exact = scaled < 1e15;
    count = exact ? static_cast<long long>(scaled + 0.5) : 0;
  }
  bool Negative() const { return x < 0; }
  // Reads as the same number as other ("-0.0" as "0.0").
  bool ReadsAs(const FixedNumber& o) const {
    return exact && o.exact && count == o.count && (count == 0 || Negative() == o.Negative());
  }
  // Writes x exactly as it stands.
  bool WritesExactly() const {
    return exact &&
           std::fabs(static_cast<double>(count) / kPowersOfTen[decimals] - std::fabs(x)) < 1e-9;
  }
};

// A message line or detail put together on the stack; the message list keeps its own copy. The
// numbers of the details take a point and no locale, and cost no allocation.
class Line {
 public:
  Line& operator<<(std::string_view text) {
    size_ += text.copy(text_ + size_, sizeof text_ - size_);
    return *this;
  }
  Line& operator<<(const FixedNumber& n) {
    if (!n.exact) {
      char buffer[64];
      const auto r =
          std::to_chars(buffer, buffer + sizeof buffer, n.x, std::chars_format::fixed, n.decimals);
      if (r.ec == std::errc()) *this << std::string_view(buffer, r.ptr - buffer);
      return *this;
    }
    char digits[24];
    int used = 0;
    long long rest = n.count;
    do {
      digits[used++] = static_cast<char>('0' + rest % 10);
      rest /= 10;
      if (used == n.decimals) digits[used++] = '.';
    } while (rest != 0 || used <= n.decimals);
    if (digits[used - 1] == '.') digits[used++] = '0';
    if (n.Negative() && (n.count != 0 || n.decimals > 0)) digits[used++] = '-';
    while (used > 0 && size_ < sizeof text_) text_[size_++] = digits[--used];
    return *this;
  }
  // A temperature: up to two decimals, no trailing zeros, its unit ("-30 °C", "22.5 °C").
  Line& Temperature(double t) {
    // Whole degrees, or the one or two decimals the temperature has.
    FixedNumber n(t, 0);
    if (!n.WritesExactly()) n = FixedNumber(t, FixedNumber(t, 1).WritesExactly() ? 1 : 2);
    return *this << (n.count == 0 ? FixedNumber(0, 0) : n) << " " << kDegrees;
  }
  // " bei -30 °C": the end of the range where a limit broke.
  Line& At(double t) { return (*this << " bei ").Temperature(t); }
  // "sq op min 11.2 % < 14.0 %": a value, the comparison it failed and the limit. From
  // `decimals` on, as many more (up to 5) as tell the value from the limit; a value that rounds
  // to zero keeps its sign and gets the decimals that show it.
  Line& ValueAgainstLimit(std::string_view name, double v, std::string_view op, double limit,
                          std::string_view unit, int decimals) {
    for (; decimals < kMostDecimals; ++decimals) {
      if (!FixedNumber(v, decimals).ReadsAs(FixedNumber(limit, decimals))) break;
    }
    return *this << name << " " << FixedNumber(v, decimals) << " " << unit << " " << op << " "
                 << FixedNumber(limit, decimals) << " " << unit;
  }
  operator std::string_view() const { return {text_, size_}; }

 private:
  char text_[128];
  std::size_t size_ = 0;
};

OperatingOutcome g_outcome;

struct ResolveCache {
  OperatingResolver resolver;
  bool valid = false;
  OperatingInputs inputs;
  int sealingType = -1;
  bool ok = false;
  OperatingData data;
  std::string error;
  // The length factors at both ends of the range: they depend on the data and the sealing type
  // only, so every check of the case takes them from here.
  OperatingFactors cold;
  OperatingFactors hot;
};

ResolveCache& Cache() {
  static ResolveCache cache;
  return cache;
}

// The end of the range where a minimum (or a maximum) of a result is reached.
double EndOfMin(const OperatingRange OperatingResults::*r, const OperatingOutcome& out,
                const OperatingData& data) {
  return (out.atMax.*r).min < (out.atMin.*r).min ? data.tempMax : data.tempMin;
}
double EndOfMax(const OperatingRange OperatingResults::*r, const OperatingOutcome& out,
                const OperatingData& data) {
  return (out.atMin.*r).max > (out.atMax.*r).max ? data.tempMin : data.tempMax;
}

// The limits of the check at temperature: each message carries the value that broke the limit,
// the limit (for a warning the edge of its band) and the end of the range where it broke. Texts
// and details are put together only for a limit that is broken.
template <typename Add>
void EmitOperatingMessages(const DesignState& s, const OperatingData& data,
                           const OperatingOutcome& out, Add m) {
  if (!data.active) return;
  const bool belowService = data.serviceMin && data.tempMin < *data.serviceMin;
  const bool aboveService = data.serviceMax && data.tempMax > *data.serviceMax;
  if (belowService || aboveService) {
    // Which limit of the compound the range passes, with its value.
    Line detail;
    if (belowService) {
      (detail << "T min ").Temperature(data.tempMin) << " < Werkstoff Tmin ";
      detail.Temperature(*data.serviceMin);
    }
    if (belowService && aboveService) detail << ", ";
    if (aboveService) {
      (detail << "T max ").Temperature(data.tempMax) << " > Werkstoff Tmax ";
      detail.Temperature(*data.serviceMax);
    }
    m("Fehler : T au\xE1"
      "erhalb Werkstoff !",
      detail);
  } else if (data.serviceMin && data.tempMin < *data.serviceMin + kLowTemperatureMargin) {
    Line detail;
    (detail << "T min ").Temperature(data.tempMin) << " < Werkstoff Tmin ";
    detail.Temperature(*data.serviceMin) << " + 10 K";
    m("Warnung: T < Tmin Werkstoff + 10 K", detail);
  }
  const bool staticSeal = s.MotionType == Static || check::IsAxial(s.SealingType);
  const double swellLimit = staticSeal ? kSwellStatic : kSwellDynamic;
  if (data.swellPct > swellLimit)
    m(Line() << "Fehler : Quellung > " << Number(swellLimit, 0) << " % !",
      Line().ValueAgainstLimit("dV", data.swellPct, ">", swellLimit, "%", 1)
          << (staticSeal ? " statisch" : " dynamisch"));
  if (!out.evaluated) {
    m("Fehler : op nicht berechenbar !", (Line() << "bei ").Temperature(out.failedAt));
    return;
  }
  using R = OperatingResults;
  const OperatingResults& w = out.worst;
  // A limit on the minimum (below) or the maximum (above) of a result, with the end of the range
  // where that minimum or maximum lies.
  auto below = [&](std::string_view text, const char* name, const OperatingRange R::*r, double edge,
                   const char* unit, int decimals) {
    m(text, Line()
                .ValueAgainstLimit(name, (w.*r).min, "<", edge, unit, decimals)
                .At(EndOfMin(r, out, data)));
  };
  auto above = [&](std::string_view text, const char* name, const OperatingRange R::*r, double edge,
                   const char* unit, int decimals) {
    m(text, Line()
                .ValueAgainstLimit(name, (w.*r).max, ">", edge, unit, decimals)
                .At(EndOfMax(r, out, data)));
  };
  const bool radial = !check::IsAxial(s.SealingType);
  // The bore shrinks onto the shaft (or the shaft grows into the bore): the parts jam. The
  // eccentric gap adds nothing: its smallest value is 0 by definition, and it can only close
  // where the concentric one already has.
  if (radial && w.Gap.min < -kGapRounding) {
    const double t = EndOfMin(&R::Gap, out, data);
    m((Line() << "Fehler : Teile klemmen bei ").Temperature(t),
      Line().ValueAgainstLimit("s op min", w.Gap.min, "<", 0, "mm", 3).At(t));
  }
  const minmaxtype& adm = s.SqueezeAdmPct;
  if (w.SqueezePct.min < kOperatingSqueezeErrorBelow * adm.min) {
    below(Line() << "Fehler : sqT < " << Number(adm.min, 1) << " % !", "sq op min", &R::SqueezePct,
          kOperatingSqueezeErrorBelow * adm.min, "%", 1);
  } else if (w.SqueezePct.min < adm.min) {
    below(Line() << "Warnung: sqT < " << Number(adm.min, 1) << " % !", "sq op min", &R::SqueezePct,
          adm.min, "%", 1);
  }
  if (w.SqueezePct.max > kOperatingSqueezeErrorAbove * adm.max) {
    above(Line() << "Fehler : sqT > " << Number(adm.max, 1) << " % !", "sq op max", &R::SqueezePct,
          kOperatingSqueezeErrorAbove * adm.max, "%", 1);
  } else if (w.SqueezePct.max > adm.max) {
    above(Line() << "Warnung: sqT > " << Number(adm.max, 1) << " % !", "sq op max", &R::SqueezePct,
          adm.max, "%", 1);
  }
  if (w.GrooveFillPct.max > kOperatingFillErrorPct) {
    above("Fehler : gfT > 100 % !", "gf op max", &R::GrooveFillPct, kOperatingFillErrorPct, "%", 1);
  } else if (w.GrooveFillPct.max > kOperatingFillWarningPct) {
    above("Warnung: gfT > 85 % !", "gf op max", &R::GrooveFillPct, kOperatingFillWarningPct, "%",
          1);
  }
  // Stretch and compression against the assembly state's limits: the stretch of an outer seal
  // over its groove root, the largest stretch, the range of the reduction formula, the
  // compression of an inner seal and the face seal's reach to its outer wall.
  // The least stretch is an assembly rule (the ring must sit on the groove root while the
  // piston goes in); in service the squeeze holds the ring, so a ring that loosens when hot is
  // a warning (it may twist in a moving seal), never an error.
  const OperatingRange& el = w.ElongationPct;
  if (check::IsOuter(s.SealingType) && el.min < 0.5)
    below("Warnung: elT < 0.5 % !", "el op min", &R::ElongationPct, 0.5, "%", 2);
  const double elMax = s.ElongationAdmPct.max;
  if (el.max > 1.15 * elMax) {
    above(Line() << "Fehler : elT > " << Number(elMax, 0) << " % !", "el op max", &R::ElongationPct,
          1.15 * elMax, "%", 1);
  } else if (el.max > elMax) {
    above(Line() << "Warnung: elT > " << Number(elMax, 0) << " % !", "el op max", &R::ElongationPct,
          elMax, "%", 1);
  }
  const bool heldByOuterWall = check::HeldByOuterWall(s);
  if (el.max > check::kReductionHighestPct) {
    above("Fehler : elT nicht in -10..64 % (QV)", "el op max", &R::ElongationPct,
          check::kReductionHighestPct, "%", 1);
  } else if (!heldByOuterWall && el.min < check::kReductionLowestPct) {
    below("Fehler : elT nicht in -10..64 % (QV)", "el op min", &R::ElongationPct,
          check::kReductionLowestPct, "%", 1);
  }
  if (check::IsInner(s.SealingType)) {
    const double cp = w.CompressionPct.max;
    if (cp > 7) {
      above("Fehler : cpT > 5 % !", "cp op max", &R::CompressionPct, 7, "%", 1);
    } else if (cp > 5) {
      above("Warnung: cpT > 5 % !", "cp op max", &R::CompressionPct, 5, "%", 1);
    }
  }
  // The face seal's ring must reach its outer wall at every temperature: its largest
  // compression at the end where that is smallest.
  if (heldByOuterWall) {
    const double cold = out.atMin.CompressionPct.max;
    const double hot = out.atMax.CompressionPct.max;
    const double reach = std::min(cold, hot);
    if (reach <= 0)
      m("Warnung: cpT <= 0 % (d7)", Line()
                                        .ValueAgainstLimit("cp op max", reach, "<=", 0, "%", 1)
                                        .At(hot < cold ? data.tempMax : data.tempMin));
  }
  if (out.extrusionChecked) {
    if (!data.hardness) {
      m("Warnung: H\x84rte fehlt, 70 ShA", "s zul bei H 70 Shore A");
    } else if (*data.hardness != out.hardnessUsed) {
      m(Line() << "Warnung: H\x84rte " << Number(*data.hardness, 0) << " -> "
               << Number(out.hardnessUsed, 0) << " ShA",
        Line().ValueAgainstLimit("H", *data.hardness, *data.hardness < out.hardnessUsed ? "<" : ">",
                                 out.hardnessUsed, "Shore A", 0));
    }
    if (!out.extrusion) return;
    // Why the gap is too large: the gap at the end where it is largest against the limit, or
    // the pressure beyond the table's last row. The error and the back-up ring advice share it.
    Line cause;
    if (out.admissibleGap) {
      cause.ValueAgainstLimit("s exz op max", out.largestGap, ">", *out.admissibleGap, "mm", 3)
          .At(EndOfMax(&R::GapEcc, out, data));
    } else if (!data.extrusionLimits.empty() &&
               data.pressureBar > data.extrusionLimits.back().pressure) {
      cause.ValueAgainstLimit("p", data.pressureBar, ">", data.extrusionLimits.back().pressure,
                              "bar", 1);
    } else {
      cause << "p " << Number(data.pressureBar, 0) << " bar, H " << Number(out.hardnessUsed, 0)
            << " Shore A: s zul -";
    }
    if (!out.admissibleGap) {
      m("Fehler : p > Tabelle s zul !", cause);
    } else {
      // Two decimals, or as many more as tell a gap just beyond its limit from the limit.
      int decimals = 2;
      while (decimals < 4 &&
             Number(out.largestGap, decimals) == Number(*out.admissibleGap, decimals))
        ++decimals;
      m(Line() << "Fehler : s exz " << Number(out.largestGap, decimals) << ">"
               << Number(*out.admissibleGap, decimals) << " " << Number(data.pressureBar, 0)
               << "bar H" << Number(out.hardnessUsed, 0),
        cause);
    }
    // The width as the advice row below the section's rows writes it.
    Line advice;
    advice << "Warnung: St\x81tzring " << std::to_string(out.backupRings) << "x";
    if (out.backupGrooveWidth) advice << ", b1 " << Number(*out.backupGrooveWidth, 3) << " mm";
    m(advice, cause);
  }
}

}  // namespace

double ExpansionFactor(double alpha, double t, double tAssembly) {
  return 1 + alpha * (t - tAssembly);
}

double SwellFactor(double swellPct) {
  if (swellPct == 0) return 1;
  // A case has one swell for all its checks and samples: the cube root once.
  thread_local double lastSwell = 0;
  thread_local double lastFactor = 1;
  if (swellPct != lastSwell) {
    lastSwell = swellPct;
    lastFactor = std::cbrt(1 + swellPct / 100);
  }
  return lastFactor;
}

std::optional<AdmissibleGapBasis> AdmissibleGapWithBasis(const std::vector<ExtrusionLimitRow>& rows,
                                                         double pressure, double hardness) {
  // Rows rise in pressure; a pressure between two rows takes the higher row, whose gap is
  // the smaller one.
  const ExtrusionLimitRow* row = nullptr;
  for (const auto& r : rows) {
    if (r.pressure >= pressure) {
      row = &r;
      break;
    }
  }
  if (row == nullptr) return std::nullopt;
  std::pair<double, double> points[3];  // (hardness, gap) of the columns with a value
  std::size_t n = 0;
  for (int c = 0; c < 3; ++c)
    if (row->gap[c]) points[n++] = {kHardnessColumns[c], *row->gap[c]};
  if (n == 0) return std::nullopt;
  auto at = [&](const std::pair<double, double>& p) {
    return AdmissibleGapBasis{p.second, row->pressure, p.first, p.first};
  };
  if (hardness <= points[0].first) return at(points[0]);
  if (hardness >= points[n - 1].first) return at(points[n - 1]);
  for (std::size_t i = 1; i < n; ++i) {
    const auto& [h0, g0] = points[i - 1];
    const auto& [h1, g1] = points[i];
    if (hardness == h1) return at(points[i]);
    if (hardness < h1)
      return AdmissibleGapBasis{g0 + (g1 - g0) * (hardness - h0) / (h1 - h0), row->pressure, h0,
                                h1};
  }
  return at(points[n - 1]);
}

std::optional<double> AdmissibleGap(const std::vector<ExtrusionLimitRow>& rows, double pressure,
                                    double hardness) {
  const auto basis = AdmissibleGapWithBasis(rows, pressure, hardness);
  if (!basis) return std::nullopt;
  return basis->gap;
}

std::optional<double> BackupGrooveWidth(const std::vector<BackupGrooveRow>& rows, double d2,
                                        int rings) {
  const BackupGrooveRow* best = nullptr;
  for (const auto& r : rows)
    if (best == nullptr || std::fabs(r.d2 - d2) < std::fabs(best->d2 - d2)) best = &r;
  if (best == nullptr || std::fabs(best->d2 - d2) > 0.05 * best->d2) return std::nullopt;
  return rings >= 2 ? best->widthTwo : best->widthOne;
}

OperatingFactors FactorsAtTemperature(int sealingType, const OperatingData& data, double t) {
  const PartMap parts = PartsOf(sealingType);
  const double housing = ExpansionFactor(data.housingAlpha, t, data.tempAssembly);
  const double shaft = ExpansionFactor(data.shaftAlpha, t, data.tempAssembly);
  auto factor = [&](Part p) { return p == Part::Housing ? housing : shaft; };
  OperatingFactors f;
  f.d3 = factor(parts.d3);
  f.d4 = factor(parts.d4);
  f.d5 = factor(parts.d5);
  f.b1 = f.r1 = f.b4 = factor(parts.groove);
  // The face groove belongs to the flange, the housing.
  f.d7 = f.d8 = f.h = housing;
  f.d1 = f.d2 =
      ExpansionFactor(data.compoundAlpha, t, data.tempAssembly) * SwellFactor(data.swellPct);
  return f;
}

DesignState StateAtTemperature(const DesignState& a, const OperatingData& data, double t) {
  DesignState s = a;
  const OperatingFactors f = FactorsAtTemperature(a.SealingType, data, t);
  Scale(s.d3, a.d3, f.d3);
  Scale(s.d4, a.d4, f.d4);
  Scale(s.d5, a.d5, f.d5);
  Scale(s.b1, a.b1, f.b1);
  Scale(s.r1, a.r1, f.r1);
  Scale(s.b4, a.b4, f.b4);
  Scale(s.d7, a.d7, f.d7);
  Scale(s.d8, a.d8, f.d8);
  Scale(s.h, a.h, f.h);
  Scale(s.d1, a.d1, f.d1);
  Scale(s.d2, a.d2, f.d2);
  return s;
}

bool RunCheckFormulas(DesignState& s) {
  return RunFormulas(s);
}

namespace {

// The evaluation into out, every field it reports written (the hook fills the stored outcome
// in place).
void EvaluateInto(const DesignState& assembled, const OperatingData& data,
                  const OperatingFactors& cold, const OperatingFactors& hot,
                  OperatingOutcome& out) {
  out.evaluated = false;
  out.extrusionChecked = false;
  out.extrusion = false;
  out.backupRings = 0;
  out.admissibleGap.reset();
  out.backupGrooveWidth.reset();
  if (!data.active) return;
  // Every field of an end is written before it is read (FillEnd the limits, the formulas the
  // results), so the two ends are kept per thread instead of being built for every check.
  thread_local EndState low;
  thread_local EndState high;
  FillEnd(low, assembled, cold);
  FillEnd(high, assembled, hot);
  if (!RunFormulas(low)) {
    out.failedAt = data.tempMin;
    return;
  }
  if (!RunFormulas(high)) {
    out.failedAt = data.tempMax;
    return;
  }
  out.evaluated = true;
  out.atMin = low;
  out.atMax = high;
  WorstInto(out.worst, out.atMin, out.atMax);

  if (data.pressureBar > 0 && !check::IsAxial(assembled.SealingType)) {
    out.extrusionChecked = true;
    out.largestGap = out.worst.GapEcc.max;
    out.hardnessUsed = std::clamp(data.hardness.value_or(kHardnessColumns[0]), kHardnessColumns[0],
                                  kHardnessColumns[2]);
    const auto basis =
        AdmissibleGapWithBasis(data.extrusionLimits, data.pressureBar, out.hardnessUsed);
    if (basis) {
      out.admissibleGap = basis->gap;
      out.admissibleBasis = *basis;
    }
    out.extrusion = !out.admissibleGap || out.largestGap > *out.admissibleGap + kGapRounding;
    if (out.extrusion) {
      out.backupRings = data.pressureSides >= 2 ? 2 : 1;
      out.backupGrooveWidth =
          BackupGrooveWidth(data.backupGrooves, assembled.d2.nom, out.backupRings);
    }
  }
}

}  // namespace

OperatingOutcome EvaluateOperating(const DesignState& assembled, const OperatingData& data) {
  OperatingOutcome out;
  EvaluateInto(assembled, data, FactorsAtTemperature(assembled.SealingType, data, data.tempMin),
               FactorsAtTemperature(assembled.SealingType, data, data.tempMax), out);
  return out;
}

std::vector<OperatingMessage> OperatingMessages(const DesignState& s, const OperatingData& data,
                                                const OperatingOutcome& out) {
  std::vector<OperatingMessage> m;
  EmitOperatingMessages(s, data, out, [&](std::string_view text, std::string_view detail) {
    m.push_back({std::string(text), std::string(detail)});
  });
  return m;
}

void InstallOperatingResolver(OperatingResolver resolver) {
  Cache() = ResolveCache{};
  Cache().resolver = std::move(resolver);
}

void ForgetResolvedOperatingData() {
  Cache().valid = false;
}

const OperatingData* ResolveOperatingData(const OperatingInputs& inputs, int sealingType,
                                          std::string& error) {
  ResolveCache& c = Cache();
  if (!c.valid || c.sealingType != sealingType || !(c.inputs == inputs)) {
    c.inputs = inputs;
    c.sealingType = sealingType;
    c.data = OperatingData{};
    c.error.clear();
    c.ok = false;
    if (c.resolver) {
      c.ok = c.resolver(inputs, sealingType, c.data, c.error);
      c.cold = FactorsAtTemperature(sealingType, c.data, c.data.tempMin);
      c.hot = FactorsAtTemperature(sealingType, c.data, c.data.tempMax);
    } else {
      c.error = "keine Werkstofftabellen";
    }
    c.valid = true;
  }
  error = c.error;
  return c.ok ? &c.data : nullptr;
}

OperatingInputs& CaseOperating() {
  static OperatingInputs inputs;
  return inputs;
}

const OperatingData* CurrentOperatingData() {
  const DesignState& s = Design();
  if (!CaseOperating().Any()) return nullptr;
  std::string error;
  const OperatingData* data = ResolveOperatingData(CaseOperating(), s.SealingType, error);
  return data != nullptr && data->active ? data : nullptr;
}

void ResetOperatingOutcome() {
  // The results count only while evaluated is set; the next evaluation writes them all.
  g_outcome.evaluated = false;
  g_outcome.extrusionChecked = false;
  g_outcome.extrusion = false;
}

const OperatingOutcome& CurrentOperatingOutcome() {
  return g_outcome;
}

void EvaluateOperatingConditions() {
  const DesignState& s = Design();
  if (!CaseOperating().Any()) return;
  std::string error;
  const OperatingData* data = ResolveOperatingData(CaseOperating(), s.SealingType, error);
  if (data == nullptr) {
    AddMessage("Fehler : Betriebsdaten unbekannt !", error);
    return;
  }
  // The data came from the cache, whose factors belong to it.
  EvaluateInto(s, *data, Cache().cold, Cache().hot, g_outcome);
  EmitOperatingMessages(s, *data, g_outcome, [](std::string_view text, std::string_view detail) {
    AddMessage(text, detail);
  });
}

}  // namespace rg4
