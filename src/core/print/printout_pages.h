#pragma once

#include <optional>
#include <string>

// The result printout as the system printer would get it: framed page headers, the value rows
// and the message section in OEM text, pages separated by form-feed lines after LinesPerPage
// lines each.
namespace rg4 {

// Writes the printout of the current case for the system printer and hands back its bytes
// instead of printing them. Empty after a fatal calculation or when the output failed.
std::optional<std::string> PagedResultPrintout();

}  // namespace rg4
