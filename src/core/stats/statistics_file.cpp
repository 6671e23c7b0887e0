#include "core/stats/statistics_file.h"

#include <charconv>
#include <cstdio>
#include <system_error>

#include "core/base/identity.h"
#include "core/base/languages.h"
#include "core/base/messages.h"
#include "core/base/printout_texts.h"
#include "core/base/shell_state.h"
#include "core/seal/design_state.h"
#include "core/util/atomic_file.h"
#include "core/util/io_code.h"
#include "core/util/message_language.h"
#include "core/util/oem.h"

namespace rg4 {

namespace {

constexpr int kValueDecimals = 4;
// Enough for one sample in ten million.
constexpr int kShareDecimals = 6;

void PrintLine(const std::string& text) {
  std::fprintf(stderr, "wrg4: %s\n", text.c_str());
}

template <typename Int>
bool ParseWhole(const std::string& text, Int& value) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// ":N" or ":N:SEED" after "/STAT"; an empty tail keeps the defaults.
bool ParseSwitchTail(const std::string& tail, StatisticsOptions& options) {
  if (tail.empty()) return true;
  if (tail[0] != ':') return false;
  const std::string rest = tail.substr(1);
  const std::size_t colon = rest.find(':');
  if (!ParseWhole(rest.substr(0, colon), options.samples)) return false;
  return colon == std::string::npos || ParseWhole(rest.substr(colon + 1), options.seed);
}

}  // namespace

std::string StatQuantitySymbol(StatQuantity q) {
  const std::string eccentric = " " + AppTexts().TxtEccentric;
  switch (q) {
    case StatQuantity::Gap:
      return "s";
    case StatQuantity::GapEcc:
      return "s" + eccentric;
    case StatQuantity::Depth:
      return "t";
    case StatQuantity::DepthEcc:
      return "t" + eccentric;
    case StatQuantity::Reduction:
      return "QV";
    case StatQuantity::SqueezeExclQv:
      return "sq-";
    case StatQuantity::Squeeze:
      return "sq";
    case StatQuantity::SqueezeEcc:
      return "sq" + eccentric;
    case StatQuantity::Elongation:
      return "el";
    case StatQuantity::Compression:
      return "cp";
    case StatQuantity::GrooveFill:
      break;
  }
  return "gf";
}

std::string StatQuantityUnit(StatQuantity q) {
  return IsLengthQuantity(q) ? "mm" : "%";
}

std::string FormatStatNumber(double value, int decimals) {
  char buffer[64];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("nan");
  // A value that rounds to zero is written without its sign.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string StatisticsFileText(const ToleranceStatistics& stats, const std::string& caseName) {
  const AppTextTable& t = AppTexts();
  const std::string eol = "\r\n";
  std::string out = std::string(CurrentPrintoutTexts().ProgramTitle) + " V" + ProgramVersion +
                    "\t" + OemToDisplay(t.TxtStatistics) + "\t" + OemToDisplay(caseName) + eol;
  for (const QuantityStatistics& row : stats.rows) {
    const auto value = [](double v) { return "\t" + FormatStatNumber(v, kValueDecimals); };
    out += OemToDisplay(StatQuantitySymbol(row.quantity)) + "\t" + StatQuantityUnit(row.quantity) +
           value(row.worstMin) + value(row.low) + value(row.mean) + value(row.high) +
           value(row.worstMax) + "\t" +
           (row.hasLimit ? FormatStatNumber(row.outsidePct, kShareDecimals) : std::string());
    // With operating conditions: the share outside over the operating temperature range.
    if (row.hasOperating)
      out += "\t" + (row.hasLimit ? FormatStatNumber(row.operatingOutsidePct, kShareDecimals)
                                  : std::string());
    out += eol;
  }
  out += OemToDisplay(t.TxtSamples) + "\t" + std::to_string(stats.samples) + "\t" +
         OemToDisplay(t.TxtSeed) + "\t" + std::to_string(stats.seed) + eol;
  return out;
}

int RunStatisticsJob(const std::string& tail) {
  StatisticsOptions options;
  if (!ParseSwitchTail(tail, options)) {
    PrintLine("/STAT" + tail + ": expected /STAT, /STAT:N or /STAT:N:SEED");
    return 1;
  }
  // A fatal case has no statistics: its messages go to the error output.
  if (CalcFatal()) {
    for (std::size_t i = 1; i <= MessageCount(); ++i) PrintLine(MessageLineForDisplay(i));
    return 1;
  }
  options.operating = CurrentOperatingData();
  const ToleranceStatistics stats = ComputeToleranceStatistics(Design(), options);
  if (!stats.error.empty()) {
    PrintLine(OemToDisplay(stats.error));
    return 1;
  }
  const std::string name = Shell().CurrentFileName;
  const std::string file = name + "_stat.txt";
  const int code = SaveFileAtomically(file, StatisticsFileText(stats, name));
  if (code == IoForeignLink) {
    PrintLine(RefusedLinkText());
    return 1;
  }
  if (code != 0) {
    PrintLine(FileWriteFailureText(file, code));
    return 1;
  }
  return 0;
}

}  // namespace rg4
