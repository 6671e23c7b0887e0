#pragma once

#include <string>

namespace rg4 {

// The folder the help files (help texts, help pictures, their index, the demo script) are read
// from: the configured help folder, or its "en/" subfolder when the program speaks English and
// that subfolder exists. Ends with "/".
std::string HelpFolder();

}  // namespace rg4
