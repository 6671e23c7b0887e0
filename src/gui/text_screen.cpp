#include "gui/text_screen.h"

#include <algorithm>

#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/identity.h"
#include "core/questions/generic_dialogs.h"
#include "gui/generic_forms.h"
#include "gui/qt_text.h"

namespace rg4gui {

TShowScreen::TShowScreen(int lineCount, QWidget* parent) : QDialog(parent) {
  lineCount = std::clamp(lineCount, StandardLineCount, rg4::TextLineCount);
  setObjectName("TShowScreen");
  setWindowTitle(OemQ(rg4::ProgramId));
  auto* memo = new QPlainTextEdit(this);
  memo->setObjectName("Memo1");
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont font("Courier");
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(13);
  memo->setFont(font);
  QStringList lines;
  for (int k = 1; k <= lineCount; ++k) lines << OemQ(rg4::TextLine(k));
  memo->setPlainText(lines.join('\n'));
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("Button_ok");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(memo);
  layout->addWidget(ok, 0, Qt::AlignRight);
  const QFontMetrics metrics(font);
  resize(metrics.horizontalAdvance(QString(68, 'M')) + 40,
         metrics.lineSpacing() * (lineCount + 1) + 80);
  PlaceDialog(this);
}

}  // namespace rg4gui
