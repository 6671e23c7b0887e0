#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

// The text output engine: one process-wide output at a time, written as a page-oriented
// 72-column OEM text with frames, as tab-separated fields or as HTML, and handed to a viewer,
// printer, program or browser when it is closed.
//
// What the engine writes is collected in TextOut().content (the bytes of the output file, in
// order), so tests compare the output in memory; the file itself is written when the output is
// closed. Row and line texts are OEM text.
namespace rg4 {

// Output devices (the TextDevice setting).
inline constexpr int DeviceConfigured = 0;  // also: a temporary file that is kept
inline constexpr int DeviceScreen = 1;
inline constexpr int DeviceTextPrinter = 2;
inline constexpr int DeviceFile = 3;
inline constexpr int DeviceSystemPrinter = 4;
inline constexpr int DeviceTextProgram = 5;
inline constexpr int DeviceTabFile = 6;
inline constexpr int DeviceHtml = 7;
inline constexpr int DeviceDosFile = 8;
inline constexpr int DeviceTabDataFile = 9;  // tab-separated, named after the data file
inline constexpr int DeviceLabelsOnly = 90;  // only fills the device labels

inline constexpr int DeviceLabelCount = 7;
inline constexpr std::string_view SuppressedLine = "$!$";
inline constexpr int TextMarginWidth = 7;
inline constexpr int TextLineWidth = 72;
inline constexpr int RuleWidth = 70;

struct TextOutputState {
  int device = DeviceScreen;
  int pageNo = 0;                       // pages started so far
  int lineCount = 0;                    // counted lines on the current page
  int headerVariant = 0;                // 1: the header ends with the column titles
  int pageTotal = 0;                    // shown in the page mark; 0 = no total
  std::array<std::string, 6> heading;   // [1..5], at most 65 characters each
  std::array<std::string, 6> colTitle;  // [1] at most 30, [2..5] at most 10 characters
  std::string fileName = "$out.tmp";
  // The file was chosen by the user: it is replaced whole at close and never emptied before, so
  // a printout that fails or is cancelled leaves the old file as it was.
  bool userFile = false;
  // Nothing is written at close but the copy the device delivers (the printout beside the data
  // file without a file question): no work file is made for it.
  bool deliveredOnly = false;
  bool pausePerPage = false;
  bool htmlTableOpen = false;
  std::string preamble;  // sent to the text printer before the first line

  std::string content;         // the file's bytes written so far
  bool writingHeader = false;  // no page break while a page header or break is written
  std::string lastError;       // the last file error reported (display text), for batch runs
};

TextOutputState& TextOut();
// Back to the start values: headings empty, column titles "", "Zeichen", "Einheit", "1", "2",
// spreadsheet counter 0, the real clock.
void ResetTextOutput();

// The date and time texts of page headers. Tests install a fixed pair; nullptr restores
// DateText() and TimeText().
using DateTimeSource = std::function<std::pair<std::string, std::string>()>;
void SetTextOutputClock(DateTimeSource source);
std::pair<std::string, std::string> PrintoutDateTime();

// The process-wide number of tab-separated files written so far.
int SpreadsheetCounter();

// Device classes.
bool IsTabDevice(int device);   // 6 and 9
bool IsHtmlDevice(int device);  // 7
bool IsTextDevice(int device);  // all others

// The seven device labels of the choice ("Bildschirm" ... "HTML Datei"), OEM text.
const std::array<const char*, DeviceLabelCount>& DeviceLabels();

// The folder for temporary output files, with a closing "/": the process's private work folder
// beneath TempDir ("" when it cannot be made).
std::string OutputTempFolder();

void SetPageHeading(const std::string& h1, const std::string& h2, const std::string& h3,
                    const std::string& h4, const std::string& h5, int pageTotal);
void SetColumnTitles(const std::string& t1, const std::string& t2, const std::string& t3,
                     const std::string& t4, const std::string& t5);

// Chooses the device (0 = the configured one, asked for when TextDeviceDialog is set) and
// prepares the file name. Cancel or a file that cannot be created sets Cancelled.
void OpenTextOutput(int device, const std::string& name);
// Starts the output: empties the content and truncates a work file (reporting a failure); a file
// the user chose stays untouched until CloseTextOutput replaces it.
void StartTextOutput();

// Text and a line break, no margin, not counted. On the HTML device the text is converted to
// display text and escaped.
void WriteRaw(std::string_view text);
// The counted line writer: margin, page breaks, separator suppression per device.
void WriteLine(std::string_view text);
// A long text broken at blanks into rows (text devices) or one row.
void WriteTextBlock(std::string_view text);

// A page break when more than max(LinesPerPage - 10, 10) lines are on the page.
void EnsureRoom(int variant);
void EndPage();
// Asks to put in a sheet when pausing per page; "no" sets Cancelled.
void PrinterPause();

// Engine internals shared by the writers of the engine's own modules.
namespace text_output_detail {
// Appends bytes and a CR LF to the content.
void Emit(std::string_view bytes);
// Appends bytes without a line break.
void EmitNoBreak(std::string_view bytes);
void OpenHtmlTable(int border);
void CloseHtmlTable();
// Counted HTML line: closes an open table, then "<br>" + markup (markup already escaped).
void HtmlLine(std::string_view markup);
// One more tab-separated file was written.
void CountSpreadsheet();
}  // namespace text_output_detail

}  // namespace rg4
