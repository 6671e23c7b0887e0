#pragma once

#include <string>

// Closing the text output: the file is written and handed to its device.
namespace rg4 {

// Finishes the output (final form feed, HTML end), writes the file and delivers it: viewer
// (1), text printer queue (2), display copy (3, 8), system printer (4), text program (5),
// tab-separated display copies (6, 9), browser (7). A file that cannot be written is reported
// and sets Cancelled; nothing is delivered then.
void CloseTextOutput();

// The file the user gets from the output, named in the printout's header: for the data-file
// tab device without the file question (the "/I" job) the file named after the data file,
// else the output file itself.
std::string PrintoutFileName();

// True when program names an existing file, or a program found on the search path.
bool ProgramExists(const std::string& program);

}  // namespace rg4
