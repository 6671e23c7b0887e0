#pragma once

#include <QDialog>
#include <string>

class QListWidget;

namespace rg4gui {

// The colour picker: the 16 CAD colours with their names.
class TForm_selectcolor : public QDialog {
  Q_OBJECT
 public:
  // entry: the 0-based entry to select, -1 for none.
  explicit TForm_selectcolor(QWidget* parent, int entry);
  int SelectedEntry() const;
  void reject() override;  // "Abbrechen" and Esc set Cancelled

 private:
  QListWidget* list_ = nullptr;
};

// SelectColor: the cell text after the picker, or cellText unchanged when it was cancelled.
std::string SelectColor(QWidget* parent, const std::string& cellText);

}  // namespace rg4gui
