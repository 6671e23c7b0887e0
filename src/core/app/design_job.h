#pragma once

#include <string>

// The batch design job: the loaded case is designed as the design dialog would with the
// proposed O-ring, and the result is written as a data file with its printout.
namespace rg4 {

// Exit code of a design job whose designed case still fails its check calculation.
inline constexpr int DesignFailsCheckExitCode = 3;

// Designs the case in Design() from its sealing application, tolerance class, O-ring series,
// main diameter and cross-section, writes it to name + ".rg4" and its printout to name + ".txt"
// (the "/I" printout of that file) in the current folder. Returns 0; 3 when the design still
// has errors (listed on the error output); 1 on a fatal input or a file that was not written.
int RunDesignJob(const std::string& name);

}  // namespace rg4
