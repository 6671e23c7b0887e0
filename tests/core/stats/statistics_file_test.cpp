#include "core/stats/statistics_file.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/configuration.h"
#include "core/base/languages.h"

namespace rg4 {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

TEST(StatisticsFile, NumbersHaveADecimalPointAndNoNegativeZero) {
  const struct {
    double value;
    int decimals;
    const char* expected;
  } cases[] = {
      {1.5, 4, "1.5000"},          {-0.00004, 4, "0.0000"}, {-0.00005, 4, "-0.0001"},
      {12.98456, 4, "12.9846"},    {0.003, 6, "0.003000"},  {-0.0, 4, "0.0000"},
      {1234567.5, 1, "1234567.5"},
  };
  // A decimal comma in the settings changes nothing: the file is read by programs.
  Config().DecimalSeparator = ',';
  for (const auto& c : cases) EXPECT_EQ(FormatStatNumber(c.value, c.decimals), c.expected);
}

ToleranceStatistics TwoRows() {
  ToleranceStatistics s;
  s.samples = 100000;
  s.seed = 4711;
  QuantityStatistics gap;
  gap.quantity = StatQuantity::GapEcc;
  gap.worstMin = 0;
  gap.low = 0.0001;
  gap.mean = 0.0255;
  gap.high = 0.0499;
  gap.worstMax = 0.051;
  gap.lowLimit = -std::numeric_limits<double>::infinity();
  gap.highLimit = std::numeric_limits<double>::infinity();
  QuantityStatistics sq;
  sq.quantity = StatQuantity::Squeeze;
  sq.worstMin = 12.98;
  sq.low = 15.1;
  sq.mean = 19.2;
  sq.high = 23.3;
  sq.worstMax = 25.4;
  sq.hasLimit = true;
  sq.outsidePct = 0.003;
  s.rows = {gap, sq};
  return s;
}

TEST(StatisticsFile, LayoutOfTitleRowsAndLastLine) {
  const auto lines = Lines(StatisticsFileText(TwoRows(), "fall1"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "RG4 O-Ring-Berechnung V1.0\tToleranzstatistik\tfall1");
  EXPECT_EQ(lines[1], "s exz\tmm\t0.0000\t0.0001\t0.0255\t0.0499\t0.0510\t");
  EXPECT_EQ(lines[2], "sq\t%\t12.9800\t15.1000\t19.2000\t23.3000\t25.4000\t0.003000");
  EXPECT_EQ(lines[3], "Stichproben\t100000\tStartwert\t4711");
}

TEST(StatisticsFile, TextsFollowTheLanguageAsUtf8) {
  SetLanguage(LanguageEnglish);
  auto lines = Lines(StatisticsFileText(TwoRows(), "case"));
  EXPECT_EQ(lines[0], "RG4 O-Ring Calculation V1.0\tTolerance statistics\tcase");
  EXPECT_EQ(lines[1].substr(0, 6), "s ecc\t");
  EXPECT_EQ(lines[3], "samples\t100000\tseed\t4711");
  // An OEM case name ("ü" is 0x81) arrives as UTF-8.
  SetLanguage(LanguageGerman);
  lines = Lines(StatisticsFileText(TwoRows(), "m\x81hle"));
  EXPECT_EQ(lines[0], "RG4 O-Ring-Berechnung V1.0\tToleranzstatistik\tm\xC3\xBChle");
}

TEST(StatisticsFile, SymbolsAndUnitsAsThePrintout) {
  const struct {
    StatQuantity q;
    const char* symbol;
    const char* unit;
  } cases[] = {
      {StatQuantity::Gap, "s", "mm"},        {StatQuantity::GapEcc, "s exz", "mm"},
      {StatQuantity::Depth, "t", "mm"},      {StatQuantity::DepthEcc, "t exz", "mm"},
      {StatQuantity::Reduction, "QV", "%"},  {StatQuantity::SqueezeExclQv, "sq-", "%"},
      {StatQuantity::Squeeze, "sq", "%"},    {StatQuantity::SqueezeEcc, "sq exz", "%"},
      {StatQuantity::Elongation, "el", "%"}, {StatQuantity::Compression, "cp", "%"},
      {StatQuantity::GrooveFill, "gf", "%"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StatQuantitySymbol(c.q), c.symbol);
    EXPECT_EQ(StatQuantityUnit(c.q), c.unit);
  }
}

}  // namespace
}  // namespace rg4
