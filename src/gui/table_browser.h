#pragma once

#include <QDialog>
#include <map>
#include <string>
#include <vector>

#include "core/tables/dbf_table.h"
#include "core/tables/table_browser.h"
#include "core/tables/table_ops.h"
#include "gui/dbf_table_model.h"

class QLabel;
class QTableView;
class QToolBar;

namespace rg4gui {

// The table browser: one table in a grid with a navigator, search, sort by a column title,
// append, pack, import, export and print. Mode 1 shows the table for viewing and picking; any
// other mode edits it.
class Tdbf4 : public QDialog {
  Q_OBJECT

 public:
  Tdbf4(QWidget* parent, rg4::DbfTable& table, const rg4::BrowseRequest& request);

  QTableView* Grid() const { return grid_; }
  DbfTableModel* Model() const { return model_; }
  // The record of the grid's current row (0 without one).
  long CurrentRecNo() const;
  void GoToRecNo(long recno);

  void Search();
  void SearchNext();
  void SortByColumn(int column);
  void Append();
  void Pack();
  void Print();
  // Takes in what another process changed in the table since the last look (not while a cell
  // is being edited) and says so in the status line; true when the table had changed.
  bool TakeInOtherChanges();

 protected:
  void done(int result) override;
  // Coming back to the window is when the user expects to see the table as it is now.
  void changeEvent(QEvent* event) override;
  // Down on the last row of an editable grid appends a record, as moving past the end does.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenu(QLayout* layout);
  void BuildNavigator();
  void Reload(long keepRecNo);
  void ShowRecNo();
  bool EditMode() const { return request_.mode != 1; }

  rg4::DbfTable& table_;
  rg4::BrowseRequest request_;
  rg4::TableSearchState search_;
  DbfTableModel* model_ = nullptr;
  QTableView* grid_ = nullptr;
  QToolBar* navigator_ = nullptr;
  QLabel* recno_ = nullptr;
  QLabel* status_ = nullptr;
};

// Shows the table in the browser window; installed as the program's table browser.
bool BrowseTableInWindow(rg4::DbfTable& table, const rg4::BrowseRequest& request);

}  // namespace rg4gui
