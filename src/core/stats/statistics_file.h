#pragma once

#include <string>

#include "core/stats/tolerance_statistics.h"

// The texts of the tolerance statistics and its tab-separated file, which other programs read:
// UTF-8, CR LF, decimal point whatever the settings, lengths always in mm.
namespace rg4 {

// The symbol as the result printout shows it ("sq " + TxtEccentric for sq exz); OEM text.
std::string StatQuantitySymbol(StatQuantity q);
// "mm" or "%".
std::string StatQuantityUnit(StatQuantity q);

// value with decimals decimals and a decimal point; never "-0.000".
std::string FormatStatNumber(double value, int decimals);

// The whole file: the title line (program, TxtStatistics, caseName), one row per quantity
// (symbol, unit, worst-case min, 0.135 % point, mean, 99.865 % point, worst-case max, share
// outside in % or empty without a limit; with operating conditions a further column with the
// share outside over the operating temperature range) and the line with the sample count and
// the seed.
std::string StatisticsFileText(const ToleranceStatistics& stats, const std::string& caseName);

// Writes the statistics of the loaded case to CurrentFileName + "_stat.txt" in the current
// folder. tail is what follows "/STAT" on the command line: empty, ":N" or ":N:SEED". Returns
// the exit code: 0 written, 1 fatal case, a bad switch or write failure (reasons on stderr).
int RunStatisticsJob(const std::string& tail);

}  // namespace rg4
