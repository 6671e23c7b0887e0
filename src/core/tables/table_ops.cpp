#include "core/tables/table_ops.h"

#include <algorithm>

#include "core/base/configuration.h"
#include "core/base/identity.h"
#include "core/base/shell_state.h"
#include "core/output/html_text.h"
#include "core/platform.h"
#include "core/questions/generic_dialogs.h"
#include "core/tables/dbf_file_io.h"
#include "core/tables/table_open.h"
#include "core/tables/table_transfer.h"
#include "core/util/file_kind_folders.h"
#include "core/util/format.h"
#include "core/util/oem.h"
#include "core/util/paths.h"
#include "core/util/program_folders.h"

namespace rg4 {

namespace {

constexpr int kSearchHelp = 2450;
constexpr int kSearchTextMax = 50;

bool Fail(const std::string& text) {
  ReportError(text);
  Shell().Cancelled = true;
  return false;
}

std::string NameWithoutFolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file the user picks in a save or open chooser; nothing (and Cancelled) when cancelled.
std::optional<std::string> ChooseFile(bool save, const std::string& proposed,
                                      const FileFilter& filter) {
  auto chosen = save ? ChooseSaveFileOfKind(FileKind::TableExport, proposed, filter)
                     : ChooseOpenFileOfKind(FileKind::TableImport, filter);
  if (!chosen) Shell().Cancelled = true;
  return chosen;
}

bool SearchWithNote(DbfTable& table, TableSearchState& state, bool fromTop) {
  BusyCursor();
  state.afound = FindText(table, state.SearchText, fromTop);
  NormalCursor();
  if (!state.afound) ShowNote(state.SearchText + " " + "nicht gefunden");
  return state.afound;
}

}  // namespace

bool FindText(DbfTable& table, const std::string& text, bool fromTop) {
  if (table.Search(text, 0, fromTop)) return true;
  if (text.find(',') == std::string::npos) return false;
  std::string points = text;
  std::replace(points.begin(), points.end(), ',', '.');
  return table.Search(points, 0, fromTop);
}

bool SearchTable(DbfTable& table, TableSearchState& state) {
  const int helpBefore = DialogHelpNumber();
  SetDialogHelp(kSearchHelp);
  std::string text = state.SearchText;
  InputText("Suchbegriff eingeben", kSearchTextMax, text);
  if (Shell().Cancelled) {
    Shell().Cancelled = false;
    SetDialogHelp(helpBefore);
    return false;
  }
  state.SearchText = text;
  const bool found = SearchWithNote(table, state, true);
  SetDialogHelp(helpBefore);
  return found;
}

bool SearchTableNext(DbfTable& table, TableSearchState& state) {
  return SearchWithNote(table, state, false);
}

bool SortByColumn(DbfTable& table, int column) {
  const long keep = table.RecNo();
  if (!table.IndexOn(table.FieldName(column), WorkFilePath("$tlvtemp"))) {
    ReportTableFailure(table);
    return false;
  }
  if (keep > 0) table.Go(keep);
  return true;
}

bool AppendBlankRecord(DbfTable& table) {
  if (table.Append()) return true;
  ReportTableFailure(table);
  return false;
}

bool PackTable(DbfTable& table) {
  if (table.Pack()) return true;
  ReportTableFailure(table);
  return false;
}

std::vector<std::string> HtmlExportLines(DbfTable& table, const std::string& chosenFile) {
  std::vector<std::string> lines = {
      "<HTML>",
      // The charset line lets every browser show the UTF-8 display text correctly.
      "<head><meta charset=\"utf-8\"><title>" + EscapeHtml(NameWithoutFolder(table.Path())) +
          "</title></head>",
      "<BODY BGCOLOR=\"C0C0C0\">",
      std::string("<P>") + ProgramId + "V" + ProgramVersion + "</P>",
      "<P>" + EscapeHtml(UpperAscii(chosenFile)) + "</P>",
      "<P>" + OemToDisplay(DateText()) + " - " + OemToDisplay(TimeText()) + "</P>",
      "<HR>",
      "<TABLE BORDER = \"1\" WIDTH= \"100%\">",
  };
  std::string titles = "<TR>";
  for (int i = 1; i <= table.FieldCount(); ++i)
    titles += "<TD><CENTER>" + EscapeHtml(OemToDisplay(table.FieldName(i))) + "</CENTER></TD>";
  lines.push_back(titles + "</TR>");
  const long keep = table.RecNo();
  for (long r = 1; r <= table.RecCount(); ++r) {
    table.Go(r);
    std::string row = "<TR>";
    for (int i = 1; i <= table.FieldCount(); ++i)
      row += "<TD>" + EscapeHtml(OemToDisplay(table.GetF(i))) + "</TD>";
    lines.push_back(row + "</TR>");
  }
  if (keep > 0) table.Go(keep);
  lines.insert(lines.end(), {"</TABLE>", "</BODY>", "</HTML>"});
  return lines;
}

bool WriteHtmlExport(DbfTable& table, const std::string& file) {
  std::string text;
  for (const std::string& line : HtmlExportLines(table, file)) text += line + "\r\n";
  if (std::string reason = ReplaceTableFile(file, text); !reason.empty())
    return Fail("Datei " + file + ": " + reason + " !");
  return true;
}

bool ExportHtml(DbfTable& table) {
  const auto file =
      ChooseFile(true, FileBaseName(table.Path()) + ".htm", {"HTML files", "*.HTM;*.HTML"});
  if (!file || !WriteHtmlExport(table, *file)) return false;
  CurrentPlatform().StartProgram(Config().HtmlBrowser, {*file});
  return true;
}

bool SaveAsDelimited(DbfTable& table) {
  const auto file = ChooseFile(true, FileBaseName(table.Path()) + ".txt", {"txt", "*.txt"});
  if (!file) return false;
  if (std::string reason = WriteDelimitedFile(table, *file); !reason.empty())
    return Fail("Datei " + *file + ": " + reason + " !");
  return true;
}

bool AppendDbf(DbfTable& table) {
  const auto file = ChooseFile(false, "", {"*.dbf", "*.dbf"});
  if (!file) return false;
  long appended = 0;
  if (std::string reason = AppendDbfFile(table, *file, appended); !reason.empty())
    return Fail(reason + " !");
  return true;
}

bool AppendDelimited(DbfTable& table) {
  const auto file = ChooseFile(false, "", {"*.txt", "*.txt"});
  if (!file) return false;
  long appended = 0;
  if (std::string reason = AppendDelimitedFile(table, *file, appended); !reason.empty())
    return Fail(reason + " !");
  return true;
}

}  // namespace rg4
