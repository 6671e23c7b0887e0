#include "gui/dialogs/settings_widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

#include "core/config/settings_controls.h"
#include "core/help/help_text.h"
#include "gui/qt_text.h"

namespace rg4gui::settings_widgets {

QStringList OemItems(std::initializer_list<const char*> items) {
  QStringList list;
  for (const char* item : items) list << OemQ(item);
  return list;
}

QLineEdit* NamedEdit(QWidget* parent, const char* name, int maxLength) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  if (maxLength > 0) e->setMaxLength(maxLength);
  return e;
}

QCheckBox* NamedCheck(QWidget* parent, const char* name, const std::string& oemCaption) {
  auto* b = new QCheckBox(OemQ(oemCaption), parent);
  b->setObjectName(name);
  return b;
}

QSpinBox* NamedSpin(QWidget* parent, const char* name) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(name);
  for (const auto& r : rg4::SpinRanges()) {
    if (name != std::string(r.control)) continue;
    s->setRange(r.minimum, r.maximum);
    s->setMinimumWidth(s->fontMetrics().horizontalAdvance(QString(r.digits + 3, '0')));
  }
  return s;
}

QTableWidget* NamedGrid(QWidget* parent, const char* name, int rows,
                        std::initializer_list<const char*> titles) {
  auto* g = new QTableWidget(rows, static_cast<int>(titles.size()), parent);
  g->setObjectName(name);
  g->setHorizontalHeaderLabels(OemItems(titles));
  g->horizontalHeader()->setStretchLastSection(true);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < g->columnCount(); ++c) g->setItem(r, c, new QTableWidgetItem);
  return g;
}

QString CellText(const QTableWidget* g, int row, int column) {
  const QTableWidgetItem* item = g->item(row, column);
  return item ? item->text() : QString();
}

void SetCellText(QTableWidget* g, int row, int column, const QString& text) {
  if (QTableWidgetItem* item = g->item(row, column)) {
    item->setText(text);
  } else {
    g->setItem(row, column, new QTableWidgetItem(text));
  }
}

// Style bits of the configuration: 1 bold, 2 italic, 4 underline, 8 strike-out.
int StyleBits(const QFont& f) {
  return (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) |
         (f.strikeOut() ? 8 : 0);
}

void ApplyStyleBits(QFont& f, int bits) {
  f.setBold(bits & 1);
  f.setItalic(bits & 2);
  f.setUnderline(bits & 4);
  f.setStrikeOut(bits & 8);
}

int RgbNumber(const QColor& c) {
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}

void ShowHelp(int number) {
  rg4::ShowHelpText(number, 1);
}

// A row of a grid layout: label, field, further widgets.
void AddRow(QGridLayout* grid, QWidget* label, QWidget* field,
            std::initializer_list<QWidget*> more) {
  const int row = grid->rowCount();
  if (label) grid->addWidget(label, row, 0);
  if (field) grid->addWidget(field, row, 1);
  int column = 2;
  for (QWidget* w : more) grid->addWidget(w, row, column++);
}

}  // namespace rg4gui::settings_widgets
