#include "core/seal/operating_conditions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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

OperatingRange Range(const minmaxtype& r) {
  return {r.min, r.max};
}

template <typename Dim>
OperatingRange Limits(const Dim& d) {
  return {d.min, d.max};
}

// The part of the design state the check's formulas read and write, without its texts: an end
// of the temperature range costs no allocation.
struct EndState {
  struct Dim {
    double min = 0;
    double max = 0;
  };
  int SealingType = OuterSealing;
  int PressureSide = InnerPressure;
  Dim d1, d2, d3, d4, d5, d7, d8, b1, b4, r1, h;
  minmaxtype Gap, GapEcc, GrooveDepthInclGap, GrooveDepthInclGapEcc, Volume, D2Qv, QvLoss, QvPct,
      Squeeze, SqueezePct, SqueezeEcc, SqueezeEccPct, SqueezeExclQv, SqueezeExclQvPct,
      GrooveFillPct, ElongationPct, CompressionPct;
};

template <typename Dim>
EndState::Dim Scaled(const Dim& d, double f) {
  return {d.min * f, d.max * f};
}

EndState EndAt(const DesignState& a, const OperatingFactors& f) {
  EndState s;
  s.SealingType = a.SealingType;
  s.PressureSide = a.PressureSide;
  s.d1 = Scaled(a.d1, f.d1);
  s.d2 = Scaled(a.d2, f.d2);
  s.d3 = Scaled(a.d3, f.d3);
  s.d4 = Scaled(a.d4, f.d4);
  s.d5 = Scaled(a.d5, f.d5);
  s.d7 = Scaled(a.d7, f.d7);
  s.d8 = Scaled(a.d8, f.d8);
  s.b1 = Scaled(a.b1, f.b1);
  s.b4 = Scaled(a.b4, f.b4);
  s.r1 = Scaled(a.r1, f.r1);
  s.h = Scaled(a.h, f.h);
  // Outer sealing computes no compression: the assembly values stand.
  s.CompressionPct = a.CompressionPct;
  return s;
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

template <typename State>
OperatingResults ResultsOf(const State& s) {
  OperatingResults r;
  r.d1 = Limits(s.d1);
  r.d2 = Limits(s.d2);
  r.Gap = Range(s.Gap);
  r.GapEcc = Range(s.GapEcc);
  r.GrooveDepthInclGap = Range(s.GrooveDepthInclGap);
  r.GrooveDepthInclGapEcc = Range(s.GrooveDepthInclGapEcc);
  r.D2Qv = Range(s.D2Qv);
  r.QvLoss = Range(s.QvLoss);
  r.QvPct = Range(s.QvPct);
  r.Squeeze = Range(s.Squeeze);
  r.SqueezePct = Range(s.SqueezePct);
  r.SqueezeEcc = Range(s.SqueezeEcc);
  r.SqueezeEccPct = Range(s.SqueezeEccPct);
  r.SqueezeExclQv = Range(s.SqueezeExclQv);
  r.SqueezeExclQvPct = Range(s.SqueezeExclQvPct);
  r.GrooveFillPct = Range(s.GrooveFillPct);
  r.ElongationPct = Range(s.ElongationPct);
  r.CompressionPct = Range(s.CompressionPct);
  return r;
}

OperatingRange Worse(const OperatingRange& a, const OperatingRange& b) {
  return {std::min(a.min, b.min), std::max(a.max, b.max)};
}

OperatingResults WorstOf(const OperatingResults& a, const OperatingResults& b) {
  OperatingResults w;
  w.d1 = Worse(a.d1, b.d1);
  w.d2 = Worse(a.d2, b.d2);
  w.Gap = Worse(a.Gap, b.Gap);
  w.GapEcc = Worse(a.GapEcc, b.GapEcc);
  w.GrooveDepthInclGap = Worse(a.GrooveDepthInclGap, b.GrooveDepthInclGap);
  w.GrooveDepthInclGapEcc = Worse(a.GrooveDepthInclGapEcc, b.GrooveDepthInclGapEcc);
  w.D2Qv = Worse(a.D2Qv, b.D2Qv);
  w.QvLoss = Worse(a.QvLoss, b.QvLoss);
  w.QvPct = Worse(a.QvPct, b.QvPct);
  w.Squeeze = Worse(a.Squeeze, b.Squeeze);
  w.SqueezePct = Worse(a.SqueezePct, b.SqueezePct);
  w.SqueezeEcc = Worse(a.SqueezeEcc, b.SqueezeEcc);
  w.SqueezeEccPct = Worse(a.SqueezeEccPct, b.SqueezeEccPct);
  w.SqueezeExclQv = Worse(a.SqueezeExclQv, b.SqueezeExclQv);
  w.SqueezeExclQvPct = Worse(a.SqueezeExclQvPct, b.SqueezeExclQvPct);
  w.GrooveFillPct = Worse(a.GrooveFillPct, b.GrooveFillPct);
  w.ElongationPct = Worse(a.ElongationPct, b.ElongationPct);
  w.CompressionPct = Worse(a.CompressionPct, b.CompressionPct);
  return w;
}

std::string Number(double x, int decimals) {
  return FormatNumberDecimals(x, decimals);
}

OperatingOutcome g_outcome;

struct ResolveCache {
  OperatingResolver resolver;
  bool valid = false;
  OperatingInputs inputs;
  int sealingType = -1;
  bool ok = false;
  OperatingData data;
  std::string error;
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
  if (data.swellPct > swellLimit) m("Fehler : Quellung > " + Number(swellLimit, 0) + " % !");
  if (!out.evaluated) {
    m("Fehler : op nicht berechenbar !");
    return;
  }
  const OperatingResults& w = out.worst;
  const minmaxtype& adm = s.SqueezeAdmPct;
  if (w.SqueezePct.min < 0.9 * adm.min) {
    m("Fehler : sqT < " + Number(adm.min, 1) + " % !");
  } else if (w.SqueezePct.min < adm.min) {
    m("Warnung: sqT < " + Number(adm.min, 1) + " % !");
  }
  if (w.SqueezePct.max > 1.15 * adm.max) {
    m("Fehler : sqT > " + Number(adm.max, 1) + " % !");
  } else if (w.SqueezePct.max > adm.max) {
    m("Warnung: sqT > " + Number(adm.max, 1) + " % !");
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
      m("Warnung: H\x84rte " + Number(*data.hardness, 0) + " -> " + Number(out.hardnessUsed, 0) +
        " ShA");
    }
    if (!out.admissibleGap) {
      m("Fehler : p > Tabelle s zul !");
    } else if (out.extrusion) {
      m("Fehler : s exz " + Number(out.largestGap, 2) + ">" + Number(*out.admissibleGap, 2) + " " +
        Number(data.pressureBar, 0) + "bar H" + Number(out.hardnessUsed, 0));
    }
    if (out.extrusion) {
      std::string advice = "Warnung: St\x81tzring " + std::to_string(out.backupRings) + "x";
      if (out.backupGrooveWidth) advice += ", b1 " + Number(*out.backupGrooveWidth, 2) + " mm";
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

std::optional<double> AdmissibleGap(const std::vector<ExtrusionLimitRow>& rows, double pressure,
                                    double hardness) {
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
  if (hardness <= points[0].first) return points[0].second;
  if (hardness >= points[n - 1].first) return points[n - 1].second;
  for (std::size_t i = 1; i < n; ++i) {
    const auto& [h0, g0] = points[i - 1];
    const auto& [h1, g1] = points[i];
    if (hardness <= h1) return g0 + (g1 - g0) * (hardness - h0) / (h1 - h0);
  }
  return points[n - 1].second;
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
void EvaluateInto(const DesignState& assembled, const OperatingData& data, OperatingOutcome& out) {
  out.evaluated = false;
  out.extrusionChecked = false;
  out.extrusion = false;
  out.backupRings = 0;
  out.admissibleGap.reset();
  out.backupGrooveWidth.reset();
  if (!data.active) return;
  EndState low = EndAt(assembled, FactorsAtTemperature(assembled.SealingType, data, data.tempMin));
  EndState high = EndAt(assembled, FactorsAtTemperature(assembled.SealingType, data, data.tempMax));
  if (!RunFormulas(low) || !RunFormulas(high)) return;
  out.evaluated = true;
  out.atMin = ResultsOf(low);
  out.atMax = ResultsOf(high);
  out.worst = WorstOf(out.atMin, out.atMax);

  if (data.pressureBar > 0 && !check::IsAxial(assembled.SealingType)) {
    out.extrusionChecked = true;
    out.largestGap = out.worst.GapEcc.max;
    out.hardnessUsed = std::clamp(data.hardness.value_or(kHardnessColumns[0]), kHardnessColumns[0],
                                  kHardnessColumns[2]);
    out.admissibleGap = AdmissibleGap(data.extrusionLimits, data.pressureBar, out.hardnessUsed);
    out.extrusion = !out.admissibleGap || out.largestGap > *out.admissibleGap;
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
  EvaluateInto(assembled, data, out);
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
  EvaluateInto(s, *data, g_outcome);
  EmitOperatingMessages(s, *data, g_outcome, [](std::string_view text) { AddMessage(text); });
}

}  // namespace rg4
