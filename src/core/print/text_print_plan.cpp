#include "core/print/text_print_plan.h"

#include <algorithm>

#include "core/util/oem.h"

namespace rg4 {

namespace {

constexpr char kFormFeed = '\f';

// Calls f for each line of the file, without its line end (CR LF or LF).
template <class F>
void ForEachLine(std::string_view bytes, F&& f) {
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    f(line);
    start = end + 1;
  }
}

bool InRange(int page, int from, int to) {
  return page >= from && page <= to && page <= kLastPrintablePage;
}

}  // namespace

int CountPageBreaks(std::string_view bytes) {
  int n = 0;
  ForEachLine(bytes, [&n](std::string_view line) {
    if (!line.empty() && line.front() == kFormFeed) ++n;
  });
  return n;
}

int OfferedPageCount(int breaks) {
  return std::clamp(breaks, 1, kLastPrintablePage);
}

TextPrintPlan PlanTextPrint(std::string_view bytes, int from, int to, int pageHeight,
                            int linesPerPage) {
  TextPrintPlan plan;
  const int lineHeight = linesPerPage > 0 ? pageHeight / linesPerPage : pageHeight;
  int page = 1;
  int y = 0;
  ForEachLine(bytes, [&](std::string_view line) {
    if (!line.empty() && line.front() == kFormFeed) {
      ++page;
      if (page > from && InRange(page, from, to)) ++plan.sheets;
      y = 0;
      return;
    }
    if (InRange(page, from, to)) plan.lines.push_back({plan.sheets - 1, y, OemToDisplay(line)});
    y += lineHeight;
  });
  return plan;
}

}  // namespace rg4
