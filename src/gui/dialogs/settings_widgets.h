#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <string>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QWidget;

// Small builders and converters the settings dialog's pages and its controls exchange share.
namespace rg4gui::settings_widgets {

QStringList OemItems(std::initializer_list<const char*> items);
QLineEdit* NamedEdit(QWidget* parent, const char* name, int maxLength = 0);
QCheckBox* NamedCheck(QWidget* parent, const char* name, const std::string& oemCaption);
QSpinBox* NamedSpin(QWidget* parent, const char* name);
QTableWidget* NamedGrid(QWidget* parent, const char* name, int rows,
                        std::initializer_list<const char*> titles);
QString CellText(const QTableWidget* g, int row, int column);
void SetCellText(QTableWidget* g, int row, int column, const QString& text);
// Style bits of the configuration: 1 bold, 2 italic, 4 underline, 8 strike-out.
int StyleBits(const QFont& f);
void ApplyStyleBits(QFont& f, int bits);
int RgbNumber(const QColor& c);
void ShowHelp(int number);
// A row of a grid layout: label, field, further widgets.
void AddRow(QGridLayout* grid, QWidget* label, QWidget* field,
            std::initializer_list<QWidget*> more = {});

}  // namespace rg4gui::settings_widgets
