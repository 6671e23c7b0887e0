#include "core/tables/table_browser.h"

#include <vector>

#include "core/base/shell_state.h"
#include "core/platform.h"
#include "core/questions/generic_dialogs.h"
#include "core/tables/table_open.h"
#include "core/util/oem.h"

namespace rg4 {

namespace {

constexpr int kRowsAround = 10;

TableBrowserFunction& Installed() {
  static TableBrowserFunction browser;
  return browser;
}

}  // namespace

void SetTableBrowser(TableBrowserFunction browser) {
  Installed() = std::move(browser);
}

bool BrowseTable(DbfTable& table, const BrowseRequest& request) {
  if (Installed()) return Installed()(table, request);
  return BrowseByChoiceList(table, request);
}

std::string RecordLineText(const DbfTable& table) {
  std::string line;
  for (int i = 1; i <= table.FieldCount(); ++i) {
    if (i > 1) line += " | ";
    line += table.GetF(i);
  }
  return line;
}

bool BrowseByChoiceList(DbfTable& table, const BrowseRequest& request) {
  if (request.mode != 1 && IsTemporaryCopy(table)) ShowNote(NoWriteAccessNote);
  const bool hideBefore = table.HideDeleted();
  if (request.mode == 1) table.SetHideDeleted(true);
  const long keep = table.RecNo();
  if (keep == 0 || !table.Visible(keep)) table.GoTop();
  const long start = table.RecNo();

  for (int back = 0; back < kRowsAround && start != 0; ++back) {
    table.Skip(-1);
    if (table.DBOF()) break;
  }
  std::vector<long> recnos;
  std::vector<std::string> items;
  int preselected = 0;
  for (int i = 0; i <= 2 * kRowsAround && table.RecNo() != 0; ++i) {
    if (table.RecNo() == start) preselected = static_cast<int>(recnos.size());
    recnos.push_back(table.RecNo());
    items.push_back(OemToDisplay(RecordLineText(table)));
    table.Skip(1);
    if (table.DEOF()) break;
  }

  const std::string caption = OemToDisplay(request.title2 + "   " + request.title1);
  const int helpBefore = DialogHelpNumber();
  SetDialogHelp(request.helpNumber);
  const auto choice =
      items.empty() ? std::nullopt : CurrentPlatform().ChooseFromList(caption, items, preselected);
  SetDialogHelp(helpBefore);
  table.SetHideDeleted(hideBefore);

  if (!choice || *choice < 0 || *choice >= static_cast<int>(recnos.size())) {
    if (keep > 0) table.Go(keep);
    Shell().Cancelled = true;
    return false;
  }
  table.Go(recnos[static_cast<std::size_t>(*choice)]);
  Shell().Cancelled = false;
  return true;
}

}  // namespace rg4
