#include "core/output/text_frame.h"

#include <algorithm>

#include "core/base/configuration.h"
#include "core/base/identity.h"
#include "core/base/printout_texts.h"
#include "core/base/shell_state.h"
#include "core/output/html_text.h"
#include "core/output/text_devices.h"
#include "core/output/text_output.h"
#include "core/seal/design_state.h"
#include "core/util/current_file.h"
#include "core/util/format.h"
#include "core/util/oem.h"
#include "core/util/paths.h"

namespace rg4 {

namespace {

using text_output_detail::Emit;

int Mode() {
  return Config().SeparatorMode;
}

// A double-line box edge: corner, 68 double horizontals, corner (code page 850 bytes).
std::string BoxLine(char left, char right) {
  return std::string(1, left) + std::string(RuleWidth - 2, '\xCD') + std::string(1, right);
}

std::string FrameLine(char ascii, char left, char right) {
  switch (Mode()) {
    case 1:
      return std::string(RuleWidth, ascii);
    case 2:
      return BoxLine(left, right);
    case 3:
      return std::string(RuleWidth, ' ');
    default:
      return std::string(SuppressedLine);
  }
}

std::string Edge() {
  return std::string(1, FrameEdge());
}

// heading text between the edges of a header line
std::string EdgedLine(std::string_view text) {
  std::string line(71, ' ');
  InsertAt(line, Edge(), 1);
  InsertAt(line, text, 6);
  InsertAt(line, Edge(), 70);
  return line;
}

// The data file named in the header: as typed on the command line, else the file itself (without
// its folder when both together would not fit). A file name is the file system's UTF-8; the
// header is OEM text, so it is converted (a character without an OEM form shows as "?").
std::string DataFileText() {
  const auto& sh = Shell();
  if (sh.LoadedFromCommandLine) return Utf8ToCp850(sh.CurrentFileName);
  const std::string path = CurrentDataFilePath();
  const std::string folder = FileFolder(path);
  if (folder.size() + FileBaseName(path).size() >= 70)
    return Utf8ToCp850(path.substr(folder.size()));
  return Utf8ToCp850(path);
}

bool IsFirstPage(int n) {
  return n == 1 || (n == 0 && TextOut().pageNo == 0);
}

std::string ProgramCaption() {
  return std::string(CurrentPrintoutTexts().ProgramTitle) + " V" + ProgramVersion;
}

// Comment text must not end the comment early.
std::string CommentText(std::string text) {
  for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at))
    text.replace(at, 2, "- -");
  return text;
}

void WriteTabHeader(int n) {
  auto& s = TextOut();
  if (!IsFirstPage(n)) return;
  const auto [date, time] = PrintoutDateTime();
  const auto& d = Design();
  WriteLine(ProgramCaption() + "\t" + date + "\t" + time);
  WriteLine(RemoveBlanks(PrintoutFileName()));
  WriteLine(d.DrawingHeader);
  WriteLine(d.DrawingRemark1);
  WriteLine(d.DrawingRemark2);
  WriteLine(" ");
  ++s.pageNo;
}

void WriteHtmlHeader(int n) {
  auto& s = TextOut();
  if (!IsFirstPage(n)) return;
  const std::string caption = HtmlText(ProgramCaption());
  Emit("<!-- " + CommentText(HtmlText(RemoveBlanks(s.fileName))) + " -->");
  Emit("<HTML>");
  // The page is written in UTF-8; without the declaration browsers guess a legacy code page.
  Emit("<head><meta charset=\"utf-8\"><title>" + caption + "</title></head>");
  Emit("<BODY BGCOLOR=\"C0C0C0\">");
  Emit("<hr>");
  text_output_detail::HtmlLine("<h4>" + caption + "</h4>");
  Emit("<hr>");
  for (int k = 2; k <= 5; ++k) Emit("<h5>" + HtmlText(s.heading[k]) + "</h5>");
  Emit("<hr>");
  ++s.pageNo;
}

void WriteFramedHeader(int n, int variant) {
  auto& s = TextOut();
  const auto& c = Config();
  PrinterPause();
  if (Shell().Cancelled) return;
  const bool first = IsFirstPage(n);
  if (c.PrintHeaderMode == 2 && !first) {
    WriteRaw(" ");
    return;
  }
  if (c.SeparatorMode == 4 && !first && s.lineCount < c.LinesPerPage / 2) return;

  s.headerVariant = variant;
  if (n == 0) n = s.pageNo + 1;
  ++s.pageNo;
  s.lineCount = 0;
  // A short page must not break inside its own header.
  const bool outerGuard = s.writingHeader;
  s.writingHeader = true;
  if (c.SeparatorMode == 4) WriteLine("");
  for (int i = 0; i < c.HeaderSpaceLines; ++i) WriteLine("");
  WriteLine(FrameTop());
  if (Shell().Cancelled) {
    s.writingHeader = outerGuard;
    return;
  }

  std::string line1(71, ' ');
  InsertAt(line1, Edge(), 1);
  InsertAt(line1, s.heading[1], 6);
  if (c.PrintHeaderMode != 2) {
    const std::string sheet = CurrentPrintoutTexts().Sheet;
    if (s.pageTotal != 0)
      InsertAt(line1, sheet + SpacePad(n, 2) + "/" + SpacePad(s.pageTotal, 2), 60);
    else
      InsertAt(line1, sheet + SpacePad(n, 2), 64);
  }
  InsertAt(line1, Edge(), 70);
  WriteLine(line1);

  const auto [date, time] = PrintoutDateTime();
  std::string line2(71, ' ');
  InsertAt(line2, Edge(), 1);
  InsertAt(line2, date, 53);
  InsertAt(line2, time, 64);
  InsertAt(line2, Edge(), 70);
  WriteLine(line2);

  WriteLine(EdgedLine(DataFileText()));
  WriteLine(FrameMiddle());
  for (int k = 2; k <= 4; ++k) WriteLine(EdgedLine(s.heading[k]));
  if (!s.heading[5].empty()) WriteLine(EdgedLine(s.heading[5]));
  if (variant == 1) {
    WriteLine(FrameMiddle());
    WriteColumnTitles();
  } else {
    WriteLine(FrameBottom());
  }
  s.writingHeader = outerGuard;
}

// A row field at its column, or one blank after the text before it when that text reaches the
// column: a long name pushes the later fields right instead of being split by them.
void PlaceField(std::string& line, std::string_view text, int pos) {
  const auto last = line.find_last_not_of(' ');
  const int used = last == std::string::npos ? 0 : static_cast<int>(last) + 1;
  InsertAt(line, text, used < pos ? pos : used + 2);
}

std::string Cell(std::string_view oem) {
  return "<TD>" + HtmlText(oem) + "</TD>";
}

}  // namespace

std::string ThinRule() {
  switch (Mode()) {
    case 1:
      return std::string(RuleWidth, '-');
    case 2:
      return std::string(RuleWidth, '\xC4');
    case 3:
      return std::string(RuleWidth, ' ');
    default:
      return std::string(SuppressedLine);
  }
}

std::string ThickRule() {
  switch (Mode()) {
    case 1:
      return std::string(RuleWidth, '=');
    case 2:
      return std::string(RuleWidth, '\xCD');
    case 3:
      return std::string(RuleWidth, ' ');
    default:
      return std::string(SuppressedLine);
  }
}

std::string FrameTop() {
  return FrameLine('*', '\xC9', '\xBB');
}
std::string FrameBottom() {
  return FrameLine('*', '\xC8', '\xBC');
}
std::string FrameMiddle() {
  return FrameLine('*', '\xCC', '\xB9');
}

char FrameEdge() {
  switch (Mode()) {
    case 1:
      return '*';
    case 2:
      return '\xBA';
    default:
      return ' ';
  }
}

void InsertAt(std::string& line, std::string_view text, int pos) {
  const std::size_t at = pos < 1 ? 0 : static_cast<std::size_t>(pos - 1);
  line.insert(std::min(at, line.size()), text);
  if (line.size() > TextLineWidth) line.resize(TextLineWidth);
}

void WritePageHeader(int n, int variant) {
  const int device = TextOut().device;
  if (IsTabDevice(device))
    WriteTabHeader(n);
  else if (IsHtmlDevice(device))
    WriteHtmlHeader(n);
  else
    WriteFramedHeader(n, variant);
}

void WriteColumnTitles() {
  const auto& t = TextOut().colTitle;
  const int device = TextOut().device;
  if (IsTabDevice(device)) {
    WriteLine(t[1] + "\t" + t[2] + "\t" + t[3] + "\t" + t[4] + "\t" + t[5]);
    return;
  }
  if (IsHtmlDevice(device)) {
    text_output_detail::OpenHtmlTable(2);
    Emit("<TR><TD><CENTER>" + HtmlText(t[1]) + "</CENTER></TD>" + Cell(t[2]) + Cell(t[3]) +
         Cell(t[4]) + Cell(t[5]) + "</TR>");
    return;
  }
  std::string line(69, ' ');
  InsertAt(line, Edge(), 1);
  InsertAt(line, t[1], 1);
  InsertAt(line, t[2], 35);
  InsertAt(line, t[3], 44);
  InsertAt(line, t[4], 51);
  InsertAt(line, t[5], 62);
  InsertAt(line, Edge(), 70);
  WriteLine(line);
  WriteLine(FrameBottom());
  WriteLine("");
}

void WriteValueRow(std::string_view name, std::string_view symbol, std::string_view unit,
                   std::string_view value) {
  const int device = TextOut().device;
  if (IsTabDevice(device)) {
    WriteRaw(std::string(name) + "\t" + std::string(symbol) + "\t" + std::string(unit) + "\t" +
             SpreadsheetNumber(value));
    return;
  }
  if (IsHtmlDevice(device)) {
    if (!TextOut().htmlTableOpen) text_output_detail::OpenHtmlTable(2);
    Emit("<TR>" + Cell(name) + Cell(symbol) + Cell(unit) + "<TD><DIV ALIGN=RIGHT>" +
         HtmlText(value) + "</DIV></TD></TR>");
    return;
  }
  std::string line(68, ' ');
  PlaceField(line, name, 1);
  PlaceField(line, symbol, 35);
  PlaceField(line, unit, 44);
  // A value too long for its column (an O-ring's designation) starts earlier, so it ends at the
  // rule instead of crossing the frame.
  const int valueLength = static_cast<int>(value.size());
  PlaceField(line, value, std::clamp(RuleWidth + 1 - valueLength, 1, 56));
  WriteLine(line);
  if (Config().SeparatorMode != 4) WriteLine(ThinRule());
}

void WriteRangeRow(std::string_view name, std::string_view symbol, std::string_view unit,
                   std::string_view min, std::string_view max) {
  const int device = TextOut().device;
  if (IsTabDevice(device)) {
    WriteRaw(std::string(name) + "\t" + std::string(symbol) + "\t" + std::string(unit) + "\t" +
             SpreadsheetNumber(min) + "\t" + SpreadsheetNumber(max));
    return;
  }
  if (IsHtmlDevice(device)) {
    if (!TextOut().htmlTableOpen) WriteColumnTitles();
    Emit("<TR>" + Cell(name) + Cell(symbol) + Cell(unit) + Cell(min) + Cell(max) + "</TR>");
    return;
  }
  std::string line(66, ' ');
  PlaceField(line, name, 1);
  PlaceField(line, symbol, 35);
  PlaceField(line, unit, 44);
  PlaceField(line, min, 51);
  PlaceField(line, max, 62);
  WriteLine(line);
  if (Config().SeparatorMode != 4) WriteLine(ThinRule());
}

void WriteTextRow(std::string_view text) {
  if (!IsHtmlDevice(TextOut().device)) {
    WriteLine(text);
    return;
  }
  if (!TextOut().htmlTableOpen) text_output_detail::OpenHtmlTable(2);
  Emit("<TR>" + Cell(text) + "</TR>");
}

}  // namespace rg4
