#pragma once

// The operating conditions a seal case file holds (its [Operating] block), as plain values.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rg4 {

// The inputs of the [Operating] block of a case file; an empty optional or code is a key that
// is not set. Temperatures in °C, coefficients in 1/K, hardness in Shore A, swell in volume %,
// pressure in bar.
struct OperatingInputs {
  std::optional<double> TempMin;
  std::optional<double> TempMax;
  std::optional<double> TempAssembly;
  std::string Housing;  // metal code of the part with the bore d4 (or the flange of a face groove)
  std::string Shaft;    // metal code of the part with d5
  std::optional<double> HousingAlpha;
  std::optional<double> ShaftAlpha;
  std::string Compound;  // compound code of the material table
  std::optional<double> CompoundAlpha;
  std::optional<double> Hardness;
  std::optional<double> Swell;
  std::optional<double> Pressure;
  std::optional<double> PressureSides;  // 1: pressure from one side (default), 2: from both
  // Keys this program does not know, kept in file order with their values so that a save
  // writes them back.
  std::vector<std::pair<std::string, std::string>> UnknownKeys;

  // True when at least one key is set (the block is written only then).
  bool Any() const;
  friend bool operator==(const OperatingInputs&, const OperatingInputs&) = default;
};

}  // namespace rg4
