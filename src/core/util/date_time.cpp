#include <ctime>

#include "core/base/configuration.h"
#include "core/util/format.h"

namespace rg4 {

namespace {

std::tm LocalTime(std::time_t t) {
  std::tm parts{};
  localtime_r(&t, &parts);
  return parts;
}

}  // namespace

std::string DateTextFor(int year, int month, int day, int dateFormat) {
  const std::string y = ZeroPad(year, 4);
  const std::string m = ZeroPad(month, 2);
  const std::string d = ZeroPad(day, 2);
  switch (dateFormat) {
    case 1:
      return d + "." + m + "." + y;
    case 2:
      return m + "/" + d + "/" + y;
    case 4:
      return d + "/" + m + "/" + y;
    default:  // 3 and any unknown value
      return y + "/" + m + "/" + d;
  }
}

std::string DateText() {
  const std::tm now = LocalTime(std::time(nullptr));
  return DateTextFor(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, Config().DateFormat);
}

std::string TimeTextFor(int hour, int minute) {
  return std::to_string(hour) + ":" + ZeroPad(minute, 2);
}

std::string TimeText() {
  const std::tm now = LocalTime(std::time(nullptr));
  return TimeTextFor(now.tm_hour, now.tm_min);
}

std::string FileDateText(long long unixSeconds) {
  const std::tm t = LocalTime(static_cast<std::time_t>(unixSeconds));
  return DateTextFor(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, 3);
}

}  // namespace rg4
