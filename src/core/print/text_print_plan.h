#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where the lines of an 8-bit text file land when it is printed: pages are separated by lines
// that start with a form feed, and each page's lines stand one line height apart from the top
// of the sheet. The printer itself is the interface program's.
namespace rg4 {

// Page numbers above this never lie within a print range.
inline constexpr int kLastPrintablePage = 255;

// The number of lines that start with a form feed: the pages the print dialog offers.
int CountPageBreaks(std::string_view bytes);

// The page range the print dialog offers for a file with breaks page breaks. A file without
// any break still has its one page of text.
int OfferedPageCount(int breaks);

struct PrintedLine {
  int sheet = 0;     // 0-based sheet of the print job
  int y = 0;         // printer pixels from the top of the sheet
  std::string text;  // display text (UTF-8)
};

struct TextPrintPlan {
  int sheets = 1;  // a print job has at least its first sheet
  std::vector<PrintedLine> lines;
};

// Places the lines of pages from..to on sheets pageHeight printer pixels high with
// linesPerPage lines each (line height pageHeight div linesPerPage). A page with more lines
// than linesPerPage runs off its sheet; the next page starts a new sheet only within the range.
TextPrintPlan PlanTextPrint(std::string_view bytes, int from, int to, int pageHeight,
                            int linesPerPage);

}  // namespace rg4
