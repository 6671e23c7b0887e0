#pragma once

// The operating conditions most tests use: an aluminium housing on a steel shaft with an NBR
// ring, with the coefficients of the shipped tables, so that a test depends on the code alone.
#include <string>

#include "core/seal/operating_conditions.h"
#include "core/tables/operating_tables.h"

namespace rg4::test {

inline constexpr double kAluminiumAlpha = 23.6e-6;
inline constexpr double kSteelAlpha = 11.7e-6;
inline constexpr double kNbrAlpha = 235e-6;

// The metals AL and STEEL and the compound NBR (70 Shore A, -30 to 120 degC) as the shipped
// tables hold them, with their names in both languages.
inline OperatingTables AluminiumSteelNbrTables() {
  OperatingTables t;
  t.metals = {{"AL", "Aluminium alloy (6061)", kAluminiumAlpha, "Aluminiumlegierung (6061)"},
              {"STEEL", "Carbon steel (1020)", kSteelAlpha, "Kohlenstoffstahl (1020)"}};
  t.compounds = {
      {"NBR", "Nitrile rubber", kNbrAlpha, 70, -30, 120, "Acrylnitril-Butadien-Kautschuk"}};
  return t;
}

// Resolved conditions of the aluminium housing, steel shaft and NBR ring over tMin..tMax.
inline OperatingData AluminiumSteelNbr(double tMin, double tMax, double swellPct,
                                       double tAssembly = DefaultAssemblyTemperature) {
  OperatingData d;
  d.active = true;
  d.tempMin = tMin;
  d.tempMax = tMax;
  d.tempAssembly = tAssembly;
  d.housingAlpha = kAluminiumAlpha;
  d.shaftAlpha = kSteelAlpha;
  d.compoundAlpha = kNbrAlpha;
  d.swellPct = swellPct;
  return d;
}

}  // namespace rg4::test
