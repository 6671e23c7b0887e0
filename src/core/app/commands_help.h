#pragma once

#include <string>

#include "core/help/help_text.h"

// Earlier names of the help access (core/help/help_text.h), kept for callers not moved yet.
namespace rg4 {

inline std::string LookUpHelpText(int number) {
  return GetHelpText(number);
}
inline void ShowDialogHelp(int number, int mode) {
  ShowHelpText(number, mode);
}

}  // namespace rg4
