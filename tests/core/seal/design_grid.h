#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design.h"
#include "core/seal/design_state.h"
#include "core/seal/iso_fit.h"
#include "core/seal/numeric.h"
#include "core/seal/operating_conditions.h"
#include "core/seal/oring_series.h"
#include "core/seal/oring_tables.h"
#include "core/util/format.h"

// A grid of batch designs over sealing types, motion, medium, tolerance class, cross-sections
// and main diameters, each run from a fresh case as the batch design job runs it (proposed
// O-ring, no dialog). Shared by the unit test (a representative part) and the benchmark (all).
namespace rg4::test {

struct GridCase {
  int sealing;
  int pressure;  // axial sealing only
  int motion;
  int medium;
  int toleranceClass;
  int series;
  double d2;
  double main;

  std::string Name() const {
    const char* type[] = {"outer", "inner", "axial"};
    char text[160];
    std::snprintf(
        text, sizeof text, "%s%s %s %s class %c d2 %.2f main %.0f", type[sealing],
        sealing == AxialSealing ? (pressure == InnerPressure ? "/inner p" : "/outer p") : "",
        motion == Dynamic ? "dynamic" : "static", medium == Hydraulic ? "hydraulic" : "pneumatic",
        toleranceClass ? 'B' : 'A', d2, main);
    return text;
  }
};

// Every combination of the lists whose cross-section the design dialog recommends for the main
// diameter (the series' ranges); axial seals do not depend on motion and medium, so they run
// once, static and pneumatic.
inline std::vector<GridCase> DesignGrid(const std::vector<double>& mainDiameters) {
  std::vector<GridCase> cases;
  const struct {
    int sealing, pressure;
  } types[] = {{OuterSealing, InnerPressure},
               {InnerSealing, InnerPressure},
               {AxialSealing, InnerPressure},
               {AxialSealing, OuterPressure}};
  for (const auto& type : types) {
    const bool axial = type.sealing == AxialSealing;
    for (int motion : {Static, Dynamic}) {
      if (axial && motion == Dynamic) continue;
      for (int medium : {Pneumatic, Hydraulic}) {
        if (axial && medium == Hydraulic) continue;
        for (int series : {0, 1}) {
          for (int tolClass : {0, 1}) {
            if (series == 1 && tolClass == 1) continue;  // that series is class A only
            for (double main : mainDiameters) {
              for (const std::string& d2 :
                   RecommendedCrossSections(series, type.sealing, type.pressure, main, {})) {
                cases.push_back({type.sealing, type.pressure, motion, medium, tolClass, series,
                                 ParseReal(d2), main});
              }
            }
          }
        }
      }
    }
  }
  return cases;
}

// Designs the case from a fresh state (with the given operating conditions); returns its error
// lines ("Fehler", "Fatal").
inline std::vector<std::string> DesignErrors(const GridCase& c,
                                             const OperatingInputs& operating = {}) {
  ResetDesignState();
  CaseOperating() = operating;
  DesignState& s = Design();
  s.SealingType = c.sealing;
  s.PressureSide = c.pressure;
  s.MotionType = c.motion;
  s.MediumType = c.medium;
  s.ToleranceClass = c.toleranceClass;
  s.ORingSeries = c.series;
  s.d2.nom = c.d2;
  switch (c.sealing) {
    case OuterSealing:
      s.d4.nom = c.main;
      break;
    case InnerSealing:
      s.d5.nom = c.main;
      break;
    default:
      (c.pressure == OuterPressure ? s.d8 : s.d7).nom = c.main;
  }
  Shell().Cancelled = false;
  RunDesign(ORingChoice::Proposed);
  std::vector<std::string> errors;
  for (const std::string& m : Messages().texts) {
    if (m.rfind("Fehler", 0) == 0 || m.rfind("Fatal", 0) == 0) errors.push_back(m);
  }
  return errors;
}

// An independent search for a passing design of the case just designed: every size of its
// cross-section or the other series' twin near the groove, in every groove of 0.05 mm steps of
// depth (face grooves: 0.01 mm of h) from 40 % to 100 % of the cross-section, with a groove
// width that cannot overfill (face seals under inner pressure: only sizes whose outside diameter
// lies 0 to 3 % over d7). True when one of them has no error line. With ownCrossSectionOnly
// the twin is left out.
inline bool PassingDesignExists(const GridCase& c, const std::vector<TableRecord>& sizes,
                                bool ownCrossSectionOnly = false) {
  const DesignState designed = Design();
  const bool radial = c.sealing != AxialSealing;
  bool found = false;
  for (const TableRecord& row : sizes) {
    const double d1 = ParseReal(row[0]);
    const double d2 = ParseReal(row[1]);
    if (std::fabs(d2 - c.d2) > (ownCrossSectionOnly ? 1e-6 : 0.02 * c.d2)) continue;
    // Only sizes whose inside lies within 15 % of the diameter it sits on can pass.
    const double seat = c.sealing == OuterSealing     ? designed.d4.nom - 2 * d2
                        : c.sealing == InnerSealing   ? designed.d5.nom
                        : c.pressure == OuterPressure ? designed.d8.nom
                                                      : designed.d7.nom - 2 * d2;
    if (std::fabs(d1 - seat) > 0.15 * seat + 2 * d2) continue;
    // A face seal's O-ring under inner pressure passes only bearing on d7.
    if (!OutsideOverD7InAim(designed, d1, d2)) continue;
    for (double depth = 0.4 * d2; depth <= d2 && !found; depth += radial ? 0.025 : 0.01) {
      Design() = designed;
      DesignState& s = Design();
      TakeOverSizeRow(row, s.ToleranceClass, s);
      s.d2.ot = CrossSectionTolerance(s.ToleranceClass, d2);
      s.d2.ut = -s.d2.ot;
      if (radial) {
        s.d3.nom = RoundTo(s.d4.nom + (c.sealing == OuterSealing ? -2 : 2) * depth, 2);
        const FitDeviations dev = IsoFitMm(s.d3.nom, s.d3.iso);
        s.d3.ut = dev.lower;
        s.d3.ot = dev.upper;
        s.b1.nom = 3 * d2;
      } else {
        s.h.nom = depth;
      }
      CheckCalculation();
      bool error = CalcFatal();
      for (const std::string& m : Messages().texts) error = error || m.rfind("Fehler", 0) == 0;
      found = !error;
    }
    if (found) break;
  }
  Design() = designed;
  return found;
}

}  // namespace rg4::test
