#pragma once

#include <QDialog>
#include <string>

#include "core/platform.h"

class QLineEdit;
class QPlainTextEdit;

namespace rg4gui {

// A calculation message with its cause and remedy, which the user may edit. The edited texts
// go back to the core, which asks whether to save them.
class Thelperr : public QDialog {
  Q_OBJECT

 public:
  Thelperr(QWidget* parent, const QString& message, const QString& cause, const QString& remedy);

  // Cause and remedy as one line each (the explanation file holds one line per text).
  rg4::ExplanationEdit Result() const;
  // Whether the texts differ from those the form opened with: edits that were typed and taken
  // back, or the editor's own signals, are no change and ask no save question.
  bool TextChanged() const;

 private:
  QPlainTextEdit* cause_ = nullptr;
  QPlainTextEdit* remedy_ = nullptr;
  std::string originalCause_;
  std::string originalRemedy_;
};

}  // namespace rg4gui
