#include "gui/dialogs/form_parts.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/help/help_text.h"
#include "gui/qt_text.h"

namespace rg4gui {

QPushButton* NamedButton(QWidget* parent, const char* name, const std::string& oemCaption,
                         int width) {
  auto* b = new QPushButton(OemQ(oemCaption), parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  if (width > 0) b->setFixedWidth(width);
  return b;
}

QLabel* NamedLabel(QWidget* parent, const char* name, const std::string& oemCaption) {
  auto* l = new QLabel(OemQ(oemCaption), parent);
  l->setObjectName(name);
  return l;
}

void SetHelpHint(QWidget* w, int number) {
  if (rg4::Config().HelpLevel <= 0) return;
  const bool cancelled = rg4::Shell().Cancelled;  // the look-up clears it
  w->setToolTip(Q(rg4::GetHelpText(number)));
  rg4::Shell().Cancelled = cancelled;
}

void BringToFront(QWidget* form) {
  form->raise();
  form->activateWindow();
}

QWidget* InputFormParent() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(w) && w->objectName() == "Thh") return w;
  return nullptr;
}

void InputForm::reject() {
  rg4::Shell().Cancelled = true;
  QDialog::reject();
}

void InputForm::Confirm() {
  // Cleared first: a take-over that runs a calculation may report a cancel of its own.
  rg4::Shell().Cancelled = false;
  TakeOver();
  accept();
}

}  // namespace rg4gui
