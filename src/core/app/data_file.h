#pragma once

#include <string>
#include <string_view>

#include "core/seal/design_state.h"
#include "core/seal/operating_inputs.h"

// The seal case file: 52 lines of text, one value per line, inputs only.
namespace rg4 {

inline constexpr int DataFileLineCount = 52;

// The file text for the inputs of state (CR LF line ends), followed by the [Operating] block of
// operating when one of its keys is set. Without operating: the case's conditions
// (CaseOperating()).
std::string ComposeDataFile(const DesignState& state, const OperatingInputs& operating);
std::string ComposeDataFile(const DesignState& state);

// Reads the inputs of a data file into state. On damage it returns false with a message and
// leaves state unchanged.
// operating receives the file's [Operating] block (empty without one); without it the block is
// checked but not kept.
bool ParseDataFile(std::string_view content, DesignState& state, OperatingInputs& operating,
                   std::string& error);
bool ParseDataFile(std::string_view content, DesignState& state, std::string& error);

// Chooses the target (name empty: a save dialog) and writes the current case. The previous file
// stays intact unless the new one was written completely. Failure or cancel sets Cancelled.
void SaveDataFile(const std::string& name);

// Loads a data file into the design state and runs the check calculation. A file that cannot be
// read (missing, no regular file, too large) or is damaged is reported with its reason
// (interactive runs only), sets Cancelled and changes nothing.
void LoadDataFile(const std::string& path);

// Loads the template "null.rg4" of the current folder when present; true when loaded.
bool LoadTemplateIfPresent();

}  // namespace rg4
