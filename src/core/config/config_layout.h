#pragma once

#include <string>

#include "core/base/configuration.h"
#include "core/util/text_file.h"

// The line layout of the configuration file, one entry after the other. Reading and writing walk
// the same description, so every entry is read from the place it was written to.
namespace rg4 {

// The file content for Config(), CR LF lines. Reals are written with a point whatever
// DecimalSeparator says, and with the precision shift of Decimals.
std::string ConfigurationText();

// Reads the entries from in into c, with the checks of each entry, until the layout ends or the
// file ends at one of the places an older, shorter file may end. Returns false when a line could
// not be read (an I/O error); c is then partly filled.
bool ParseConfiguration(TextFileReader& in, Configuration& c);

// The folder the program was started in (Shell().StartDir, else the current folder), closed by
// "/": the default of the folders left empty.
std::string StartFolder();

}  // namespace rg4
