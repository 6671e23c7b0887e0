#include "gui/text_printing.h"

#include <QFile>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/platform.h"
#include "core/print/text_print_plan.h"
#include "core/util/file_tests.h"
#include "gui/qt_text.h"

namespace rg4gui {

namespace {

PrintDialogHook& Hook() {
  static PrintDialogHook hook;
  return hook;
}

}  // namespace

QFont PrintFont() {
  const auto& c = rg4::Config();
  QFont font(Q(c.PrintFontName));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSize(c.PrintFontSize > 0 ? c.PrintFontSize : 10);
  const int style = c.PrintFontStyle >= 1 && c.PrintFontStyle <= 15 ? c.PrintFontStyle : 0;
  font.setBold(style & 1);
  font.setItalic(style & 2);
  font.setUnderline(style & 4);
  font.setStrikeOut(style & 8);
  return font;
}

void SetPrintDialogHook(PrintDialogHook hook) {
  Hook() = std::move(hook);
}

bool RunPrintDialog(QPrinter& printer, QWidget* parent, int minPage, int maxPage) {
  if (minPage <= maxPage) {
    printer.setFromTo(minPage, maxPage);
    printer.setPrintRange(QPrinter::AllPages);
  }
  if (Hook()) return Hook()(printer);
  QPrintDialog dialog(&printer, parent);
  if (minPage <= maxPage) {
    dialog.setMinMax(minPage, maxPage);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  }
  return dialog.exec() == QDialog::Accepted;
}

int PaintTextPages(QPainter& painter, QPagedPaintDevice& device, std::string_view bytes, int from,
                   int to) {
  const QFont font(PrintFont(), &device);
  painter.setFont(font);
  const int ascent = QFontMetrics(font, &device).ascent();
  const rg4::TextPrintPlan plan =
      rg4::PlanTextPrint(bytes, from, to, device.height(), rg4::Config().LinesPerPage);
  int sheet = 0;
  for (const rg4::PrintedLine& line : plan.lines) {
    for (; sheet < line.sheet; ++sheet) device.newPage();
    // The line's cell starts at y; the painter places text by its baseline.
    painter.drawText(0, line.y + ascent, QString::fromUtf8(line.text));
  }
  for (; sheet < plan.sheets - 1; ++sheet) device.newPage();
  return plan.sheets;
}

int PrintTextOn(QPagedPaintDevice& device, std::string_view bytes, int from, int to) {
  QPainter painter;
  if (!painter.begin(&device)) return 0;
  const int sheets = PaintTextPages(painter, device, bytes, from, to);
  painter.end();
  return sheets;
}

bool PrintTextFile(QWidget* parent, const std::string& path) {
  QFile in(Q(path));
  if (!rg4::FileReadable(path) || !in.open(QIODevice::ReadOnly)) {
    rg4::CurrentPlatform().ShowInfo("", path + " not found !");
    return false;
  }
  if (rg4::Shell().Cancelled) return false;
  const QByteArray bytes = in.readAll();
  const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  const int pages = rg4::OfferedPageCount(rg4::CountPageBreaks(text));

  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(Q(rg4::Shell().CurrentFileName));
  printer.setPageOrientation(QPageLayout::Portrait);
  if (!RunPrintDialog(printer, parent, 1, pages)) return false;
  int from = 1;
  int to = pages;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    from = printer.fromPage();
    to = printer.toPage();
  }
  return PrintTextOn(printer, text, from, to) > 0;
}

}  // namespace rg4gui
