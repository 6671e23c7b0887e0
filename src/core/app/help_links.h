#pragma once

#include <string>

// Help -> Homepage opens the installed manual; Help -> E-mail writes to the configured address.
namespace rg4 {

// The manual (README as HTML) of the installation, or of the build tree when the program runs
// uninstalled; "" when there is none.
std::string ManualPath();
// A file:// address for path, every byte outside the plain characters percent-encoded.
std::string FileUrl(const std::string& path);

// Whether Config().SupportEmail is a plain mail address ("name@host", no blanks, no characters
// that would add headers or recipients to the mail); the command is offered only then.
bool EmailAvailable();
// The mailto: address for the configured address; "" when it is not available.
std::string EmailUrl();

// The Help commands. A missing manual, a missing address or a program that does not start is
// reported.
void OpenManual();
void WriteEmail();

}  // namespace rg4
