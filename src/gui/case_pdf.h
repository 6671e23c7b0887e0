#pragma once

#include <QByteArray>
#include <string>

// The PDF of a seal case: the result printout as text pages in the printer layout, then one
// drawing as vectors on a page of its own, scaled to fit. Texts stay text, so the file can be
// searched and copied from.
namespace rg4gui {

// The PDF of the current case with drawing view (1..8). Empty when the printout or the drawing
// failed (Cancelled set).
QByteArray CasePdf(int view);

// Writes CasePdf(view) to path through the all-or-nothing writer; false with a reason.
bool WriteCasePdf(const std::string& path, int view, std::string& error);

// The plot of drawing view (1..9) without a plot program: one A4 page with the drawing at true
// scale (a millimetre of the drawing is a millimetre on paper), centred, in the orientation
// that suits its shape. Empty when the drawing failed.
QByteArray PlotPdf(int view);

// Writes PlotPdf(view) to path through the all-or-nothing writer; false with a reason.
bool WritePlotPdf(const std::string& path, int view, std::string& error);

}  // namespace rg4gui
