#include "core/seal/iso_fit.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>

#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/seal/iso_messages.h"
#include "core/seal/iso_rules.h"
#include "core/seal/iso_tables.h"
#include "core/util/format.h"

namespace rg4 {
namespace {

constexpr std::array<const char*, IsoPositionCount> kShaftLetters = {
    "a", "b", "c", "cd", "d", "e", "ef", "f", "fg", "g", "h", "j",  "js", "k",
    "m", "n", "p", "r",  "s", "t", "u",  "v", "x",  "y", "z", "za", "zb", "zc"};

constexpr std::array<const char*, IsoPositionCount> kHoleLetters = {
    "A", "B", "C", "CD", "D", "E", "EF", "F", "FG", "G", "H", "J",  "JS", "K",
    "M", "N", "P", "R",  "S", "T", "U",  "V", "X",  "Y", "Z", "ZA", "ZB", "ZC"};

// The position last typed or stepped to in each list; lives for the whole process.
struct Stepping {
  int shaft = 0;
  int hole = 0;
};
Stepping g_stepping;

struct Target {
  int kind;
  IsoPosition position;
};

std::optional<Target> FindIn(int kind, std::string_view letters) {
  const auto& list = kind == FitKindShaft ? kShaftLetters : kHoleLetters;
  for (int i = 0; i < IsoPositionCount; ++i) {
    if (letters == list[i]) return Target{kind, static_cast<IsoPosition>(i)};
  }
  return std::nullopt;
}

// The position the letters name: the two-letter positions (and "is"/"IS" for js/JS) by their
// full name, anything else by its first character, with i/I read as j/J.
std::optional<Target> Dispatch(std::string_view letters) {
  if (letters == "is") return Target{FitKindShaft, IsoPosition::JS};
  if (letters == "IS") return Target{FitKindHole, IsoPosition::JS};
  if (letters.size() == 2) {
    if (auto target = FindIn(FitKindShaft, letters)) return target;
    if (auto target = FindIn(FitKindHole, letters)) return target;
  }
  if (letters.empty()) return std::nullopt;
  char first = letters[0];
  if (first == 'i') first = 'j';
  if (first == 'I') first = 'J';
  const std::string_view one(&first, 1);
  if (auto target = FindIn(FitKindShaft, one)) return target;
  return FindIn(FitKindHole, one);
}

// "<w"/">w" step through the shafts, "<B"/">B" through the holes; the letters become the
// position stepped to. False for an unknown list character.
bool Step(std::string& letters) {
  const char list = letters.size() > 1 ? letters[1] : '\0';
  int kind = 0;
  int* index = nullptr;
  if (list == 'w') {
    kind = FitKindShaft;
    index = &g_stepping.shaft;
  } else if (list == 'B') {
    kind = FitKindHole;
    index = &g_stepping.hole;
  } else {
    return false;
  }
  *index = std::clamp(*index + (letters[0] == '>' ? 1 : -1), 1, IsoPositionCount);
  letters = FitLetter(kind, *index);
  return true;
}

// A typed position becomes the current one of its list.
void Remember(std::string_view letters) {
  for (int i = 0; i < IsoPositionCount; ++i) {
    if (letters == kShaftLetters[i]) g_stepping.shaft = i + 1;
    if (letters == kHoleLetters[i]) g_stepping.hole = i + 1;
  }
}

FitDesignation Split(std::string_view text, std::size_t letter_count, std::size_t grade_from) {
  FitDesignation fit;
  fit.letters = std::string(text.substr(0, letter_count));
  const int grade = ParseInt(text.substr(grade_from));
  fit.grade = grade >= 0 && grade <= 255 ? grade : 0;
  return fit;
}

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

FitDeviations Report(double nominal, std::string& designation, bool rewrite) {
  const IsoFitResult fit = IsoFit(nominal, designation);
  if (!fit.message.empty()) {
    Shell().Cancelled = true;
    AddMessage(fit.message);
  }
  // Only a designation that carried a grade is rewritten; an empty one stays empty and an
  // invalid one stays cleared.
  if (rewrite && fit.grade > 0) designation = fit.letters + " " + std::to_string(fit.grade);
  return {fit.lower_um, fit.upper_um};
}

}  // namespace

std::string FitLetter(int kind, int index) {
  if (index < 1 || index > IsoPositionCount) return {};
  if (kind == FitKindShaft) return kShaftLetters[index - 1];
  if (kind == FitKindHole) return kHoleLetters[index - 1];
  return {};
}

FitDesignation ParseFit(std::string_view text) {
  const std::size_t n = text.size();
  if (n == 0) return {};
  if (n >= 3 && text[1] == ' ') return Split(text, 1, 2);
  if (n >= 4 && text[2] == ' ') return Split(text, 2, 3);
  if (n >= 2 && IsDigit(text[1])) return Split(text, 1, 1);
  if (n >= 3 && IsDigit(text[2])) return Split(text, 2, 2);
  return {"  ", 0};
}

IsoDeviationResult IsoDeviations(double nominal, std::string& letters, int grade) {
  if (!letters.empty() && (letters[0] == '<' || letters[0] == '>')) {
    if (!Step(letters)) return {0, 0, std::string(iso_text::UnknownCommand)};
  } else {
    Remember(letters);
  }

  // A size up to 0.001 mm above a range limit still counts to the range below.
  const double size = std::fabs(nominal - 0.001);
  if (!(size < 3150.0)) return {0, 0, std::string(iso_text::UndefinedRange)};
  const long whole = static_cast<long>(size);
  const IsoRanges ranges{IsoRangeIndex(IsoRangeList::Main, whole),
                         IsoRangeIndex(IsoRangeList::Intermediate, whole),
                         IsoRangeIndex(IsoRangeList::Fine, whole)};

  const auto target = Dispatch(letters);
  if (!target) return {0, 0, std::string(iso_text::UnknownPosition)};
  if (target->kind == FitKindShaft) {
    return ShaftDeviations(target->position, nominal, ranges, grade);
  }
  return HoleDeviations(target->position, nominal, ranges, grade);
}

IsoFitResult IsoFit(double nominal, std::string& designation) {
  IsoFitResult result;
  if (designation.empty() || designation == " ") return result;
  FitDesignation fit = ParseFit(designation);
  result.letters = fit.letters;
  if (fit.grade == 0) {
    designation.clear();
    result.message = iso_text::InvalidFit;
    return result;
  }
  designation = fit.letters + " " + std::to_string(fit.grade);
  const IsoDeviationResult deviations = IsoDeviations(nominal, fit.letters, fit.grade);
  result.lower_um = deviations.lower_um;
  result.upper_um = deviations.upper_um;
  result.letters = fit.letters;
  result.grade = fit.grade;
  result.message = deviations.message;
  return result;
}

FitDeviations IsoFitReport(double nominal, std::string& designation) {
  return Report(nominal, designation, true);
}

FitDeviations IsoFitMm(double nominal, std::string& designation) {
  const FitDeviations um = Report(nominal, designation, false);
  return {um.lower / 1000, um.upper / 1000};
}

int CurrentShaftIndex() {
  return g_stepping.shaft;
}
int CurrentHoleIndex() {
  return g_stepping.hole;
}
void ResetFitStepping() {
  g_stepping = {};
}

}  // namespace rg4
