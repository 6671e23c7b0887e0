#pragma once

#include "core/print/print_layout.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace rg4gui {

// Replays the display list with painter onto a page of page pixels through the print mapping;
// the window's printing flag is set for exactly this replay.
void PaintPicture(QPainter& painter, const rg4::PrintPage& page);

// Replays the graphics window's display list onto one page of device through the print
// mapping (PrintLayout, DrawBorder, PrintColorMode). The window's printing flag is set for
// exactly this replay. False when the device could not be painted on.
bool PrintPictureOn(QPagedPaintDevice& device);

// Prints the picture as the print settings dialog's OK does: with fit the whole last picture
// unzoomed, the window repainted on screen first, then one print job.
bool PrintPicture(QPrinter& printer, bool fit);

}  // namespace rg4gui
