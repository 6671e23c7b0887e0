#pragma once

#include <string>

namespace rg4 {

// The path of the help file name (for example "rg4.hlp" or "outer.plt") in HelpFolder(); when
// the language subfolder lacks that file, the one of the configured help folder itself.
std::string HelpFilePathFor(const std::string& name);

}  // namespace rg4
