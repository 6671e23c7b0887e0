#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace rg4gui {

// The print font of the configuration (PrintFontName, PrintFontSize, PrintFontStyle: 1 bold,
// 2 italic, 4 underline, 8 strike-out; a value outside 1..15 means no style), a fixed pitch
// face when the named one is missing.
QFont PrintFont();

// Stands in for the system's print dialog: it sets up the printer and returns false for
// Cancel. Tests install one to print to a queue of their own without a window.
using PrintDialogHook = std::function<bool(QPrinter&)>;
void SetPrintDialogHook(PrintDialogHook hook);

// The print dialog (or the installed hook) for printer; with minPage <= maxPage it offers that
// page range, preset to the whole of it. False when the user cancelled.
bool RunPrintDialog(QPrinter& printer, QWidget* parent, int minPage = 1, int maxPage = 0);

// Paints pages from..to of the text bytes with painter, which is active on device; starts a
// new page of device for each further sheet. Returns the number of sheets painted on.
int PaintTextPages(QPainter& painter, QPagedPaintDevice& device, std::string_view bytes, int from,
                   int to);

// Prints the 8-bit text bytes (OEM text, pages separated by lines starting with a form feed)
// pages from..to on device: LinesPerPage lines per sheet in the print font. Returns the number
// of sheets printed, 0 when the device could not be painted on.
int PrintTextOn(QPagedPaintDevice& device, std::string_view bytes, int from, int to);

// Prints a text file: a missing file is reported (path + " not found !"), the print dialog
// offers the pages of the file, and the chosen pages are printed. False when nothing printed.
bool PrintTextFile(QWidget* parent, const std::string& path);

}  // namespace rg4gui
