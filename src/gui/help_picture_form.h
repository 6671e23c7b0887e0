#pragma once

#include <QDialog>
#include <QFont>

#include "core/help/help_picture_browser.h"

class QComboBox;
class QToolButton;

namespace rg4gui {

// The help-picture browser's form: the picture list, a spin button for the previous and next
// picture, and the index maintenance buttons. Every choice closes the form; the browser opens it
// again where it was last closed.
class TForm_hilfebild : public QDialog {
  Q_OBJECT
 public:
  TForm_hilfebild(QWidget* parent, const rg4::HelpPictureFormData& data);

  bool createmode = false;  // set while the list fills: its change events are no choice
  rg4::HelpPictureAction TheMode = rg4::HelpPictureAction::Close;
  QFont TheFont;
  int TheMaxIndex = 0;
  int TheIndex = 0;  // 1-based

  void done(int result) override;

 private:
  void Choose(rg4::HelpPictureAction mode, int index);
  int Selected() const;

  QComboBox* ListBox1 = nullptr;
};

// Shows the form modally and reports the choice (installed as the browser's form).
rg4::HelpPictureChoice RunHelpPictureForm(const rg4::HelpPictureFormData& data);

}  // namespace rg4gui
