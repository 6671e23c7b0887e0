#include "gui/dbf_table_model.h"

#include <QBrush>

#include "core/questions/generic_dialogs.h"
#include "core/util/oem.h"
#include "gui/qt_text.h"

namespace rg4gui {

DbfTableModel::DbfTableModel(rg4::DbfTable& table, bool editable, QObject* parent)
    : QAbstractTableModel(parent), table_(table), editable_(editable) {
  Reload();
}

void DbfTableModel::Reload() {
  beginResetModel();
  recnos_.clear();
  const long keep = table_.RecNo();
  table_.GoTop();
  while (table_.RecNo() != 0) {
    recnos_.push_back(table_.RecNo());
    table_.Skip(1);
    if (table_.DEOF()) break;
  }
  if (keep > 0) table_.Go(keep);
  endResetModel();
}

long DbfTableModel::RecNoOfRow(int row) const {
  return row >= 0 && row < static_cast<int>(recnos_.size()) ? recnos_[row] : 0;
}

int DbfTableModel::RowOfRecNo(long recno) const {
  for (std::size_t i = 0; i < recnos_.size(); ++i)
    if (recnos_[i] == recno) return static_cast<int>(i);
  return -1;
}

int DbfTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(recnos_.size());
}

int DbfTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_.FieldCount();
}

QVariant DbfTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ForegroundRole) return {};
  auto& table = const_cast<rg4::DbfTable&>(table_);
  const long keep = table.RecNo();
  table.Go(RecNoOfRow(index.row()));
  QVariant value;
  if (role == Qt::ForegroundRole) {
    if (table.IsDeleted()) value = QBrush(Qt::gray);
  } else {
    const auto edited =
        pendingRecNo_ == table.RecNo() ? pending_.find(index.column() + 1) : pending_.end();
    QString text = OemQ(edited != pending_.end() ? edited->second : table.GetF(index.column() + 1));
    value = role == Qt::DisplayRole ? text : text.trimmed();
  }
  if (keep > 0 && keep != table.RecNo()) table.Go(keep);
  return value;
}

QVariant DbfTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return Q(table_.FieldName(section + 1));
  // The indicator column: record number, "*" for a deleted record.
  auto& table = const_cast<rg4::DbfTable&>(table_);
  const long recno = RecNoOfRow(section);
  const long keep = table.RecNo();
  table.Go(recno);
  const bool deleted = table.IsDeleted();
  if (keep > 0 && keep != recno) table.Go(keep);
  return QString::number(recno) + (deleted ? " *" : "");
}

Qt::ItemFlags DbfTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (editable_) f |= Qt::ItemIsEditable;
  return f;
}

bool DbfTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!editable_ || role != Qt::EditRole || !index.isValid()) return false;
  const long recno = RecNoOfRow(index.row());
  if (recno == 0) return false;
  // An edit in another row posts the one before, as leaving a record does.
  if (pendingRecNo_ != 0 && pendingRecNo_ != recno && !Post()) return false;
  pendingRecNo_ = recno;
  pending_[index.column() + 1] = rg4::DisplayToOem(S(value.toString()));
  emit dataChanged(index, index);
  return true;
}

bool DbfTableModel::Post() {
  if (pendingRecNo_ == 0) return true;
  const long keep = table_.RecNo();
  table_.Go(pendingRecNo_);
  for (const auto& [field, text] : pending_) table_.SetFC(field, text);
  const bool written = table_.Replace();
  if (!written) {
    rg4::ShowError(table_.LastError());
    // The record buffer holds the refused texts; the table's own come back on the next read.
    table_.Go(pendingRecNo_);
    if (keep > 0) table_.Go(keep);
    return false;
  }
  const long recno = pendingRecNo_;
  pendingRecNo_ = 0;
  pending_.clear();
  if (keep > 0 && keep != recno) table_.Go(keep);
  RowChanged(recno);
  emit Posted();
  return true;
}

void DbfTableModel::CancelEdit() {
  const long recno = pendingRecNo_;
  pendingRecNo_ = 0;
  pending_.clear();
  if (recno != 0) RowChanged(recno);
}

void DbfTableModel::RowChanged(long recno) {
  const int row = RowOfRecNo(recno);
  if (row >= 0) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

}  // namespace rg4gui
