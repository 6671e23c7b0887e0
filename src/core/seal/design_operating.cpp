#include "core/seal/design_operating.h"

#include <algorithm>
#include <limits>

#include "core/seal/operating_conditions.h"

namespace rg4 {

namespace {

// A range that could not be computed: beyond every error limit by far, but still finite so that
// a search can compare it with others.
constexpr double kNotComputed = -150;

}  // namespace

bool CaseHasOperatingConditions() {
  return CurrentOperatingData() != nullptr;
}

OperatingPass OperatingSqueezePass(const DesignState& c) {
  const OperatingOutcome& out = CurrentOperatingOutcome();
  if (!out.evaluated) return {kNotComputed, kNotComputed};
  const minmaxtype& adm = c.SqueezeAdmPct;
  const OperatingRange& sq = out.worst.SqueezePct;
  return {std::min(sq.min - adm.min, adm.max - sq.max),
          std::min(sq.min - kOperatingSqueezeErrorBelow * adm.min,
                   kOperatingSqueezeErrorAbove * adm.max - sq.max)};
}

OperatingPass OperatingFillPass() {
  const OperatingOutcome& out = CurrentOperatingOutcome();
  if (!out.evaluated) return {kNotComputed, kNotComputed};
  const double fill = out.worst.GrooveFillPct.max;
  return {kOperatingFillWarningPct - fill, kOperatingFillErrorPct - fill};
}

double LargestFillWithOperating(const DesignState& c) {
  const OperatingOutcome& out = CurrentOperatingOutcome();
  if (!out.evaluated) return c.GrooveFillPct.max;
  return std::max(c.GrooveFillPct.max, out.worst.GrooveFillPct.max);
}

double LeastClearanceOverOperatingRange(const DesignState& s) {
  const double bore = s.d4.nom + s.d4.ut;
  const double shaft = s.d5.nom + s.d5.ot;
  const OperatingData* data = CurrentOperatingData();
  if (data == nullptr) return bore - shaft;
  double least = std::numeric_limits<double>::infinity();
  for (const double t : {data->tempMin, data->tempMax}) {
    const OperatingFactors f = FactorsAtTemperature(s.SealingType, *data, t);
    least = std::min(least, bore * f.d4 - shaft * f.d5);
  }
  return least;
}

}  // namespace rg4
