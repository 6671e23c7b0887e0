#include "gui/help_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

#include "core/base/help_numbers.h"
#include "core/help/help_text.h"
#include "core/questions/generic_dialogs.h"

namespace rg4gui {

namespace {
constexpr const char* kOwnHelp = "rg4OwnHelp";
}  // namespace

void SetOwnHelp(QWidget* dialog, int number) {
  dialog->setProperty(kOwnHelp, number);
}

int HelpKeyFilter::CurrentHelpNumber() {
  for (QWidget* w = QApplication::activeModalWidget(); w; w = w->parentWidget()) {
    const QVariant own = w->property(kOwnHelp);
    if (own.isValid()) return own.toInt();
  }
  // The dialog number stays set after its dialog closed, so it counts only while one is open.
  if (QApplication::activeModalWidget() && rg4::DialogHelpNumber() > 0)
    return rg4::DialogHelpNumber();
  return rg4::help::GraphicsWindow;
}

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Shift+F1 opens the first recent file; only F1 alone asks for help.
  if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    return false;
  // The help box is modal itself: F1 inside it does not stack another one.
  if (showing_) return true;
  showing_ = true;
  rg4::ShowHelpText(CurrentHelpNumber(), 1);
  showing_ = false;
  return true;
}

}  // namespace rg4gui
