#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/base/configuration.h"
#include "core/util/format.h"

namespace rg4 {
namespace {

struct RealCase {
  const char* text;
  double value;
};

TEST(FormatParseReal, AcceptsCompleteDecimalReals) {
  const std::vector<RealCase> cases = {
      {"2.5", 2.5},  {"2,5", 2.5},      {"  -3.25", -3.25}, {"+4", 4},
      {"1e3", 1000}, {"1.5E-2", 0.015}, {".5", 0.5},        {"-0,125", -0.125},
      {"007", 7},    {"1E+2", 100},     {",5", 0.5},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ParseReal(c.text), c.value) << c.text;
}

TEST(FormatParseReal, AnythingElseGivesZero) {
  const char* texts[] = {"1,2,3", "1.2,3",  "",    "   ",   "abc",  "12abc", "12 ",
                         "1e400", "-1e400", "nan", "inf",   "-inf", "-",     "+-1",
                         "--1",   "0x10",   "1e",  "1 000", "\t1",  "1.5\n", "1,2."};
  for (const char* t : texts) EXPECT_EQ(ParseReal(t), 0.0) << '"' << t << '"';
}

TEST(FormatParseReal, ReadsWhatFormatNumberWritesWithCommaSeparator) {
  Config().DecimalSeparator = 2;
  const std::string text = FormatNumber(2.5);
  EXPECT_EQ(text, "2,5");
  EXPECT_DOUBLE_EQ(ParseReal(text), 2.5);
  EXPECT_DOUBLE_EQ(ParseReal(FormatNumber(-1234.5)), -1235);
}

// Plain decimals take a shortcut past the general parser; it must give the very same bits.
double GeneralParse(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  return value;
}

TEST(FormatParseReal, PlainDecimalsGiveTheSameBitsAsTheGeneralParser) {
  std::vector<std::string> texts = {"0",
                                    "-0",
                                    "0.1",
                                    "2.62",
                                    "-0.000435",
                                    "9007199254740993",
                                    "9007199254740992",
                                    "9007199254740991.5",
                                    "1234567890123456789",
                                    "0.0000000000000000000001",
                                    "0.00000000000000000000001",
                                    "123.4567890123456789",
                                    "1.7976931348623157",
                                    "000000000000000000001.5"};
  std::mt19937_64 random(42);
  for (int i = 0; i < 20000; ++i) {
    const int whole = static_cast<int>(random() % 8);
    const int decimals = static_cast<int>(random() % 12);
    std::string text = random() % 2 ? "-" : "";
    for (int k = 0; k <= whole; ++k) text += static_cast<char>('0' + random() % 10);
    if (decimals > 0) text += '.';
    for (int k = 0; k < decimals; ++k) text += static_cast<char>('0' + random() % 10);
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    const double expected = GeneralParse(text);
    const double got = ParseReal(text);
    EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << text;
  }
}

struct IntCase {
  const char* text;
  int value;
};

TEST(FormatParseInt, CompleteDecimalIntegersOnly) {
  const std::vector<IntCase> cases = {
      {"42", 42},         {" -7", -7}, {"+7", 7},  {"2147483647", INT_MAX},
      {"3.0", 0},         {"", 0},     {"12x", 0}, {"99999999999", 0},
      {"-2147483649", 0}, {"+-1", 0},  {"7 ", 0},  {"0x1A", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace rg4
