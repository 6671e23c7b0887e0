#pragma once

#include <QObject>

class QWidget;

namespace rg4gui {

// A dialog that has its own help (its help button's text) gives F1 that number too, whatever
// help number an earlier dialog left set.
void SetOwnHelp(QWidget* dialog, int number);

// F1 anywhere in the program shows a help text: that of the dialog in front (its own help, else
// the help number set before it showed), or that of the graphics window when no dialog is open.
// Installed on the application, so it works inside every modal dialog without each form knowing
// about it.
class HelpKeyFilter : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  // The help number F1 shows now.
  static int CurrentHelpNumber();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool showing_ = false;
};

}  // namespace rg4gui
