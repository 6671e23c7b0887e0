#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/base/configuration.h"
#include "core/util/format.h"

namespace rg4 {
namespace {

struct DateCase {
  int format;
  const char* text;
};

TEST(DateText, EachDateFormatOn5March2012) {
  const std::vector<DateCase> cases = {
      {1, "05.03.2012"}, {2, "03/05/2012"}, {3, "2012/03/05"},
      {4, "05/03/2012"}, {0, "2012/03/05"}, {9, "2012/03/05"},
  };
  for (const auto& c : cases) EXPECT_EQ(DateTextFor(2012, 3, 5, c.format), c.text) << c.format;
  EXPECT_EQ(DateTextFor(1999, 12, 31, 1), "31.12.1999");
}

TEST(DateText, TodayFollowsTheConfiguredFormat) {
  EXPECT_TRUE(std::regex_match(DateText(), std::regex(R"(\d\d\.\d\d\.\d{4})"))) << DateText();
  Config().DateFormat = 2;
  EXPECT_TRUE(std::regex_match(DateText(), std::regex(R"(\d\d/\d\d/\d{4})"))) << DateText();
}

TEST(DateTime, TimeWithoutLeadingZeroOnTheHour) {
  EXPECT_EQ(TimeTextFor(9, 5), "9:05");
  EXPECT_EQ(TimeTextFor(0, 0), "0:00");
  EXPECT_EQ(TimeTextFor(23, 59), "23:59");
  EXPECT_TRUE(std::regex_match(TimeText(), std::regex(R"(\d{1,2}:\d\d)"))) << TimeText();
}

// File dates are local dates; the fixture pins the time zone and puts it back afterwards.
class DateFileTime : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
  }
  void TearDown() override {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  static void UseZone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

TEST_F(DateFileTime, YearMonthDayWithSlashesWhateverTheDateFormat) {
  UseZone("UTC0");
  Config().DateFormat = 1;
  EXPECT_EQ(FileDateText(1330948800), "2012/03/05");  // 2012-03-05 12:00 UTC
  EXPECT_EQ(FileDateText(0), "1970/01/01");
}

TEST_F(DateFileTime, UsesLocalTime) {
  UseZone("XYZ-14");  // fourteen hours east of UTC
  EXPECT_EQ(FileDateText(1330948800), "2012/03/06");
}

}  // namespace
}  // namespace rg4
