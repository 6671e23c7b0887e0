#include "core/app/commands_table.h"

#include <algorithm>

#include "core/base/identity.h"
#include "core/base/shell_state.h"
#include "core/output/text_devices.h"
#include "core/output/text_frame.h"
#include "core/output/text_output.h"
#include "core/output/text_table.h"

namespace rg4 {

void PrintTable(DbfTable& table, const std::string& caption, const std::string& title1) {
  auto& shell = Shell();
  SetPageHeading(std::string(ProgramId) + " V" + ProgramVersion, table.Path(), caption, title1, "",
                 0);
  OpenTextOutput(DeviceConfigured, shell.CurrentFileName);
  if (shell.Cancelled) return;
  StartTextOutput();
  WritePageHeader(0, 0);
  WriteLine("");

  const int columns = std::min(TextTableColumns, table.FieldCount());
  std::array<int, TextTableColumns> widths{};
  TextTableCells titles;
  for (int k = 0; k < columns; ++k) {
    widths[k] = table.Field(k + 1)->length + 1;
    titles[k] = table.FieldName(k + 1);
  }
  TextTable text;
  BeginTextTable(text, widths, titles, false);
  const long keep = table.RecNo();
  for (long r = 1; r <= table.RecCount() && !shell.Cancelled; ++r) {
    table.Go(r);
    TextTableCells cells;
    for (int k = 0; k < columns; ++k) cells[k] = table.GetF(k + 1).substr(0, 60);
    WriteTextTableRow(text, cells);
  }
  if (keep > 0) table.Go(keep);
  EndTextTable(text);
  CloseTextOutput();
}

}  // namespace rg4
