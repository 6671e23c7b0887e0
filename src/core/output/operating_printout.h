#pragma once

// The section "Betriebsbedingungen" / "Operating conditions" of the result printout: the inputs
// with their sources, the model, and the operating worst case beside the assembly rows, each
// result row under the assembly row's symbol followed by " op". Nothing without conditions, so
// a case without them prints as before.
namespace rg4 {

// Writes the section's rows on the open output.
void WriteOperatingRows();

}  // namespace rg4
