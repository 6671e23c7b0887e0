#include "core/drawings/drawing_texts.h"

#include <array>
#include <string>

#include "core/base/languages.h"
#include "core/seal/design_state.h"

namespace rg4 {

namespace {

// A name of a list by a stored code; out-of-range codes take the first entry.
template <std::size_t N>
const std::string& Pick(const std::array<std::string, N>& names, int code) {
  return names[code >= 0 && code < static_cast<int>(N) ? code : 0];
}

}  // namespace

std::string SealingTypeLine() {
  const AppTextTable& t = AppTexts();
  const auto& d = Design();
  std::string line = Pick(t.SealingKindNames, d.SealingType);
  if (d.SealingType == AxialSealing) line += ", " + Pick(t.PressureNames, d.PressureSide);
  return line;
}

std::string MotionMediumLine() {
  const AppTextTable& t = AppTexts();
  const auto& d = Design();
  return Pick(t.MotionNames, d.MotionType) + ", " + Pick(t.MediumNames, d.MediumType);
}

std::string AdmissibleSqueezeText() {
  const AppTextTable& t = AppTexts();
  return t.TxtAdmissible + " " + t.TxtSqueeze;
}

}  // namespace rg4
