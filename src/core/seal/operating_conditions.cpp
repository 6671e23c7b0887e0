#include "core/seal/operating_conditions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string_view>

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

// A message line put together on the stack; the message list keeps its own copy.
class Line {
 public:
  Line& operator<<(std::string_view text) {
    size_ += text.copy(text_ + size_, sizeof text_ - size_);
    return *this;
  }
  operator std::string_view() const { return {text_, size_}; }

 private:
  char text_[96];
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

template <typename Add>
void EmitOperatingMessages(const DesignState& s, const OperatingData& data,
                           const OperatingOutcome& out, Add m) {
  if (!data.active) return;
  if ((data.serviceMin && data.tempMin < *data.serviceMin) ||
      (data.serviceMax && data.tempMax > *data.serviceMax)) {
    m("Fehler : T au\xE1"
      "erhalb Werkstoff !");
  } else if (data.serviceMin && data.tempMin < *data.serviceMin + kLowTemperatureMargin) {
    m("Warnung: T < Tmin Werkstoff + 10 K");
  }
  const double swellLimit =
      s.MotionType == Static || check::IsAxial(s.SealingType) ? kSwellStatic : kSwellDynamic;
  if (data.swellPct > swellLimit)
    m(Line() << "Fehler : Quellung > " << Number(swellLimit, 0) << " % !");
  if (!out.evaluated) {
    m("Fehler : op nicht berechenbar !");
    return;
  }
  const OperatingResults& w = out.worst;
  const minmaxtype& adm = s.SqueezeAdmPct;
  if (w.SqueezePct.min < 0.9 * adm.min) {
    m(Line() << "Fehler : sqT < " << Number(adm.min, 1) << " % !");
  } else if (w.SqueezePct.min < adm.min) {
    m(Line() << "Warnung: sqT < " << Number(adm.min, 1) << " % !");
  }
  if (w.SqueezePct.max > 1.15 * adm.max) {
    m(Line() << "Fehler : sqT > " << Number(adm.max, 1) << " % !");
  } else if (w.SqueezePct.max > adm.max) {
    m(Line() << "Warnung: sqT > " << Number(adm.max, 1) << " % !");
  }
  if (w.GrooveFillPct.max > 100) {
    m("Fehler : gfT > 100 % !");
  } else if (w.GrooveFillPct.max > 85) {
    m("Warnung: gfT > 85 % !");
  }
  if (out.extrusionChecked) {
    if (!data.hardness) {
      m("Warnung: H\x84rte fehlt, 70 ShA");
    } else if (*data.hardness != out.hardnessUsed) {
      m(Line() << "Warnung: H\x84rte " << Number(*data.hardness, 0) << " -> "
               << Number(out.hardnessUsed, 0) << " ShA");
    }
    if (!out.admissibleGap) {
      m("Fehler : p > Tabelle s zul !");
    } else if (out.extrusion) {
      // Two decimals, or as many more as tell a gap just beyond its limit from the limit.
      int decimals = 2;
      while (decimals < 4 &&
             Number(out.largestGap, decimals) == Number(*out.admissibleGap, decimals))
        ++decimals;
      m(Line() << "Fehler : s exz " << Number(out.largestGap, decimals) << ">"
               << Number(*out.admissibleGap, decimals) << " " << Number(data.pressureBar, 0)
               << "bar H" << Number(out.hardnessUsed, 0));
    }
    if (out.extrusion) {
      Line advice;
      advice << "Warnung: St\x81tzring " << std::to_string(out.backupRings) << "x";
      if (out.backupGrooveWidth) advice << ", b1 " << Number(*out.backupGrooveWidth, 2) << " mm";
      m(advice);
    }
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
  if (!RunFormulas(low) || !RunFormulas(high)) return;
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

std::vector<std::string> OperatingMessages(const DesignState& s, const OperatingData& data,
                                           const OperatingOutcome& out) {
  std::vector<std::string> m;
  EmitOperatingMessages(s, data, out, [&](std::string_view text) { m.emplace_back(text); });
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
    AddMessage("Fehler : Betriebsdaten unbekannt !");
    return;
  }
  // The data came from the cache, whose factors belong to it.
  EvaluateInto(s, *data, Cache().cold, Cache().hot, g_outcome);
  EmitOperatingMessages(s, *data, g_outcome, [](std::string_view text) { AddMessage(text); });
}

}  // namespace rg4
