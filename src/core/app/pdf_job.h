#pragma once

#include <functional>
#include <string>
#include <string_view>

// The command-line job "/PDF[:j]": the result printout and one drawing of the loaded case as a
// PDF named after the data file in the current folder. Drawing on PDF pages needs the
// interface library, so the interface program installs the writer; the checks around it are
// here.
namespace rg4 {

// Writes the PDF of the current case with drawing view to path; on failure false with a reason.
using PdfWriter = std::function<bool(const std::string& path, int view, std::string& error)>;
void SetPdfWriter(PdfWriter writer);
bool HasPdfWriter();

// The drawing of the PDF: view j when given (1..8), else the configured result graphic.
int PdfDrawingView(int requested);

// Refuses a target that exists without write permission, or a folder that takes no file: a
// batch job overwrites nothing it could not overwrite by hand. Empty when writable.
std::string PdfTargetProblem(const std::string& path);

// Runs the job for the loaded case (CurrentFileName is its bare name); returns the exit code.
// A fatal case writes nothing and lists its messages on the error output. given is the drawing
// number as the command line spelled it, named when it is no drawing.
int RunPdfJob(int requestedView, std::string_view given = {});

// File → "PDF...": the same PDF under a name the user chooses (proposed: the case's name in
// its folder). After a fatal calculation the message review is shown instead.
void PdfCommand();

}  // namespace rg4
