#include "core/output/text_output.h"

#include <algorithm>
#include <cstdlib>

#include "core/base/configuration.h"
#include "core/base/identity.h"
#include "core/base/shell_state.h"
#include "core/output/html_text.h"
#include "core/output/output_files.h"
#include "core/output/text_frame.h"
#include "core/platform.h"
#include "core/questions/generic_dialogs.h"
#include "core/util/file_content.h"
#include "core/util/file_kind_folders.h"
#include "core/util/format.h"
#include "core/util/oem.h"
#include "core/util/paths.h"
#include "core/util/program_folders.h"

namespace rg4 {

namespace {

TextOutputState g_output;
DateTimeSource g_clock;
int g_spreadsheetCounter = 0;

constexpr std::array<const char*, DeviceLabelCount> kDeviceLabels = {
    "Bildschirm", "Textdrucker", "Datei", "Windows-Drucker", "externes Textprogramm",
    "TXT Datei",  "HTML Datei"};

// The preamble a text printer gets before the first line, kept in the current folder.
constexpr const char* PrinterPreambleFile = "TEXT.HXP";
constexpr std::size_t MaxPreambleBytes = 64 * 1024;

std::string Cut(const std::string& t, std::size_t n) {
  return t.substr(0, n);
}

bool IsSeparatorText(std::string_view text) {
  return text == SuppressedLine || text == ThinRule() || text == ThickRule();
}

// A file name from the save dialog, with the default extension when none was typed.
void AskForFileName(const std::string& proposed, const std::string& extension) {
  auto& s = g_output;
  const FileFilter filter{"*." + extension, "*." + extension};
  auto chosen = ChooseSaveFileOfKind(FileKind::TextOutput, proposed, filter);
  if (!chosen || chosen->empty()) {
    Shell().Cancelled = true;
    return;
  }
  std::string path = *chosen;
  const auto slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.find('.') == std::string::npos) path += "." + extension;
  s.fileName = path;
  s.userFile = true;
}

// Asks before an existing file is replaced; anything but yes cancels.
void AskOverwrite(const std::string& path) {
  if (!Shell().OverwriteQuestion || path.find("aktuell") != std::string::npos) return;
  if (!OutputFileExists(path)) return;
  SetDialogHelp(3055);
  if (!Confirm(path + " existiert bereits.   \x81"
                      "berschreiben ?"))
    Shell().Cancelled = true;
}

// Temporary output "$OUTi.TMP": the first of eleven names that can be created.
void ChooseTemporaryOutput() {
  for (int i = 1; i <= 11; ++i) {
    g_output.fileName = WorkFilePath("$OUT" + std::to_string(i) + ".TMP");
    if (i == 11 || CreateEmptyFile(g_output.fileName) == 0) break;
  }
  CreateOrReport(g_output.fileName);
}

void PageFullCheck() {
  auto& s = g_output;
  const auto& c = Config();
  if (s.writingHeader || s.lineCount < c.LinesPerPage) return;
  if (c.PrintHeaderMode == 2) {
    WriteRaw("\f");
    s.lineCount = 0;
    return;
  }
  // The new page's header and blank line must not break the page once more: with a header
  // taller than the page that would never end.
  s.writingHeader = true;
  EndPage();
  WritePageHeader(0, s.headerVariant);
  WriteLine("");
  s.writingHeader = false;
}

}  // namespace

TextOutputState& TextOut() {
  return g_output;
}

void ResetTextOutput() {
  g_output = TextOutputState{};
  g_clock = nullptr;
  g_spreadsheetCounter = 0;
  SetPageHeading("", "", "", "", "", 0);
  SetColumnTitles("", "Zeichen", "Einheit", "1", "2");
}

void SetTextOutputClock(DateTimeSource source) {
  g_clock = std::move(source);
}

std::pair<std::string, std::string> PrintoutDateTime() {
  if (g_clock) return g_clock();
  return {DateText(), TimeText()};
}

int SpreadsheetCounter() {
  return g_spreadsheetCounter;
}

namespace text_output_detail {
void CountSpreadsheet() {
  ++g_spreadsheetCounter;
}
}  // namespace text_output_detail

bool IsTabDevice(int device) {
  return device == DeviceTabFile || device == DeviceTabDataFile;
}
bool IsHtmlDevice(int device) {
  return device == DeviceHtml;
}
bool IsTextDevice(int device) {
  return !IsTabDevice(device) && !IsHtmlDevice(device);
}

const std::array<const char*, DeviceLabelCount>& DeviceLabels() {
  return kDeviceLabels;
}

std::string OutputTempFolder() {
  return WorkFolder();
}

void SetPageHeading(const std::string& h1, const std::string& h2, const std::string& h3,
                    const std::string& h4, const std::string& h5, int pageTotal) {
  auto& s = g_output;
  s.heading[1] = Cut(h1, 65);
  if (s.heading[1].empty()) s.heading[1] = std::string(ProgramTitle) + "  V" + ProgramVersion;
  s.heading[2] = Cut(h2, 65);
  s.heading[3] = Cut(h3, 65);
  s.heading[4] = Cut(h4, 65);
  s.heading[5] = Cut(h5, 65);
  s.pageTotal = pageTotal;
  s.pageNo = 0;
  s.lineCount = 0;
}

void SetColumnTitles(const std::string& t1, const std::string& t2, const std::string& t3,
                     const std::string& t4, const std::string& t5) {
  auto& s = g_output;
  s.colTitle[1] = Cut(t1, 30);
  s.colTitle[2] = Cut(t2, 10);
  s.colTitle[3] = Cut(t3, 10);
  s.colTitle[4] = Cut(t4, 10);
  s.colTitle[5] = Cut(t5, 10);
}

void OpenTextOutput(int device, const std::string& name) {
  auto& s = g_output;
  const auto& c = Config();
  std::string proposed = name.empty() ? Shell().CurrentFileName : name;
  if (proposed.find('.') == std::string::npos) proposed += ".txt";

  for (int i = 0; i < DeviceLabelCount; ++i) TextLine(i + 1) = kDeviceLabels[i];
  if (device == DeviceLabelsOnly) return;
  s.userFile = false;
  s.deliveredOnly = false;

  s.device = c.TextDevice;
  SetDialogHelp(1050);
  if (device != DeviceConfigured) {
    s.device = device;
  } else if (c.TextDeviceDialog) {
    int current = s.device;
    ChooseFromList("Ausgabe auf ..", DeviceLabelCount, current);
    if (Shell().Cancelled) return;
    s.device = current;
  }

  s.preamble.clear();
  switch (s.device) {
    case DeviceTextPrinter: {
      s.fileName = WorkFilePath("LPT" + std::to_string(c.PrinterPort));
      SetDialogHelp(1060);
      char answer = 'N';
      AskYesNo("Pause nach jeder Seite ?", answer);
      s.pausePerPage = answer == 'J';
      if (Shell().Cancelled) return;
      if (auto preamble = ReadWholeFile(PrinterPreambleFile, MaxPreambleBytes))
        s.preamble = *preamble;
      break;
    }
    case DeviceFile:
      s.pausePerPage = false;
      SetDialogHelp(1070);
      AskForFileName(proposed, "txt");
      if (Shell().Cancelled) return;
      AskOverwrite(s.fileName);
      if (Shell().Cancelled) return;
      break;
    case DeviceTabFile:
    case DeviceTabDataFile:
      SetDialogHelp(1070);
      if (c.TextDeviceDialog) {
        AskForFileName(proposed, "txt");
        if (Shell().Cancelled) return;
        AskOverwrite(s.fileName);
        if (Shell().Cancelled) return;
      } else if (s.device == DeviceTabDataFile) {
        s.fileName = Shell().CurrentFileName + ".txt";
        s.deliveredOnly = true;
      } else {
        s.fileName = WorkFilePath("$$$" + std::to_string(g_spreadsheetCounter + 1) + ".txt");
      }
      break;
    case DeviceHtml:
      SetDialogHelp(1070);
      if (!TrimBlanks(c.HtmlBrowser).empty()) {
        s.fileName = WorkFilePath(std::string(ProgramFileName) + ".htm");
      } else {
        AskForFileName(FileNameNoExt(proposed) + ".htm", "htm");
        if (Shell().Cancelled) return;
      }
      AskOverwrite(s.fileName);
      if (Shell().Cancelled) return;
      break;
    case DeviceDosFile:
      s.pausePerPage = false;
      s.fileName = WorkFilePath("OUTDOS.TXT");
      CreateOrReport(s.fileName);
      break;
    default:  // 0, 1, 4, 5
      s.pausePerPage = false;
      ChooseTemporaryOutput();
      break;
  }
  s.lineCount = 0;
  s.pageNo = 0;
}

void StartTextOutput() {
  auto& s = g_output;
  s.content = s.device == DeviceTextPrinter ? s.preamble : std::string();
  s.htmlTableOpen = false;
  s.writingHeader = false;
  if (Shell().Cancelled || s.userFile || s.deliveredOnly) return;
  CreateOrReport(s.fileName);
}

void WriteRaw(std::string_view text) {
  if (IsHtmlDevice(g_output.device))
    text_output_detail::Emit(HtmlText(text));
  else
    text_output_detail::Emit(text);
}

void WriteLine(std::string_view text) {
  auto& s = g_output;
  if (IsTabDevice(s.device)) {
    if (!IsSeparatorText(text)) WriteRaw(text);
    return;
  }
  if (IsHtmlDevice(s.device)) {
    if (IsSeparatorText(text)) {
      text_output_detail::CloseHtmlTable();
      ++s.lineCount;
      return;
    }
    text_output_detail::HtmlLine(HtmlText(text));
    return;
  }
  if (text == SuppressedLine) return;
  ++s.lineCount;
  PageFullCheck();
  std::string line(TextMarginWidth, ' ');
  line += text;
  WriteRaw(line);
}

void WriteTextBlock(std::string_view text) {
  if (text.empty()) return;
  if (!IsTextDevice(g_output.device) || text.size() <= TextLineWidth) {
    WriteTextRow(text);
    return;
  }
  // WrapText keeps five lines; a longer text is wrapped again from where they end.
  std::string rest(text);
  while (!rest.empty()) {
    const WrapResult r = WrapText(rest, ' ', WrapLineMax);
    std::size_t used = 0;
    for (int n = 1; n <= std::min(r.lines, WrapLineCount); ++n) {
      WriteTextRow(WrapLine(n));
      used += WrapLine(n).size();
    }
    if (used == 0) break;
    rest.erase(0, used);
  }
}

void EnsureRoom(int variant) {
  const int limit = std::max(Config().LinesPerPage - 10, 10);
  if (g_output.lineCount <= limit) return;
  EndPage();
  WritePageHeader(0, variant);
  WriteLine("");
}

void EndPage() {
  auto& s = g_output;
  const auto& c = Config();
  if (!IsTextDevice(s.device)) return;
  if (c.SeparatorMode == 4 && s.lineCount < c.LinesPerPage / 2) return;
  if (s.device == DeviceScreen || s.device == DeviceSystemPrinter)
    WriteRaw("\f");
  else if (s.device == DeviceTextPrinter)
    text_output_detail::EmitNoBreak("\f");
  s.lineCount = 0;
}

void PrinterPause() {
  if (!g_output.pausePerPage) return;
  char answer = 'J';
  AskYesNo("Blatt in Drucker einlegen.  Fortfahren ?", answer);
  if (answer == 'N') Shell().Cancelled = true;
}

namespace text_output_detail {

void Emit(std::string_view bytes) {
  g_output.content += bytes;
  g_output.content += "\r\n";
}

void EmitNoBreak(std::string_view bytes) {
  g_output.content += bytes;
}

void OpenHtmlTable(int border) {
  CloseHtmlTable();
  Emit("<TABLE BORDER = \"" + std::to_string(border) + "\" WIDTH= \"100%\">");
  g_output.htmlTableOpen = true;
}

void CloseHtmlTable() {
  if (!g_output.htmlTableOpen) return;
  Emit("</TABLE>");
  g_output.htmlTableOpen = false;
}

void HtmlLine(std::string_view markup) {
  CloseHtmlTable();
  ++g_output.lineCount;
  Emit(std::string("<br>") + std::string(markup));
}

}  // namespace text_output_detail

}  // namespace rg4
