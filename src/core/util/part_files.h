#pragma once

#include <string>

// The partly written files of the all-or-nothing writers: a new content goes into a hidden
// file beside its target under a recognisable name, and is renamed over the target once
// complete. A killed process leaves such a file behind; the next save into the same folder
// removes those that are clearly abandoned.
namespace rg4 {

// The mkostemps pattern of a partly written file for target, in target's folder;
// PartFileSuffixLength characters of it follow the "XXXXXX".
std::string PartFilePattern(const std::string& target);
inline constexpr int PartFileSuffixLength = 8;  // ".rg4part"

// Removes this user's partly written files in folder ("" is the current folder) that have not
// changed for maxAgeSeconds; a writer that is still busy touches its file far more often.
// Returns how many were removed.
int RemoveStalePartFiles(const std::string& folder, long maxAgeSeconds = 3600);

}  // namespace rg4
