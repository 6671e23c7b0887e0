#pragma once

#include <QAbstractTableModel>
#include <map>
#include <string>
#include <vector>

#include "core/tables/dbf_table.h"

namespace rg4gui {

// The records of a table as grid rows, in the table's navigation order (its index when one is
// active). Texts are OEM text in the table and display text in the grid.
class DbfTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  DbfTableModel(rg4::DbfTable& table, bool editable, QObject* parent = nullptr);

  // Reads the order of the records again (after sorting, appending, packing, importing).
  void Reload();
  long RecNoOfRow(int row) const;
  int RowOfRecNo(long recno) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // Edits of a row are held until they are posted, as a record being edited is: the grid shows
  // them, the table gets them all at once. False when the table refused them (reported; they
  // stay pending).
  bool Post();
  // Drops the edits of the row not yet posted.
  void CancelEdit();
  long PendingRecNo() const { return pendingRecNo_; }

 signals:
  // A row's edits were written to the table.
  void Posted();

 private:
  void RowChanged(long recno);

  rg4::DbfTable& table_;
  bool editable_;
  std::vector<long> recnos_;
  long pendingRecNo_ = 0;
  std::map<int, std::string> pending_;  // field number -> OEM text
};

}  // namespace rg4gui
