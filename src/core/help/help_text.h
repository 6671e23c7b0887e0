#pragma once

#include <array>
#include <string>

// The numbered help texts behind the help buttons and hints: entries of up to five lines in the
// help file of the help folder (numbers from 4000 in "rg4.hlp", below in the maker's common file
// "talvorn.hlp"), each optionally naming a help picture.
//
// File format (OEM text, CR LF): a number line holds a number in its first four characters and,
// after an optional ":", the entry's picture name; the line after a number line is its text. An
// entry N is its heading line, its text, and up to four more lines: plain text lines, or number
// lines N+1..N+4 each followed by its text. A number divisible by 5 starts the next entry.
namespace rg4 {

struct HelpEntry {
  enum class Status { FileMissing, NotFound, Found } status = Status::FileMissing;
  std::string path;                  // the help file looked in
  std::array<std::string, 5> lines;  // OEM text
  std::string picture = "null";      // picture name of the entry's heading line
};

// The help file that holds number.
std::string HelpFilePath(int number);
// Looks number up (0 = the current dialog's help number).
HelpEntry FindHelpEntry(int number);
// The entry's lines as one display text, separated by single blanks (five lines, four blanks),
// or the text saying why there is none. Number 0 = the current dialog's help number. Clears
// Cancelled. Used for hints and for dialogs that quote a help entry.
std::string GetHelpText(int number);
// What a help button shows: mode 1 the text in a message box, 2 the entry's picture in the
// graphics window, 0 both. Number 0 = the current dialog's help number. Clears Cancelled.
void ShowHelpText(int number, int mode);

}  // namespace rg4
