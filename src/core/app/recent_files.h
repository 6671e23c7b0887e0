#pragma once

#include <string>

// The list of the four most recently used data files (Shell().RecentFiles).
namespace rg4 {

// Puts CurrentDir + name + "." + DataFileExt first; an equal entry (ASCII case ignored) moves up.
void AddRecentFile(const std::string& name);
// Drops entry i (1-based) and moves the later entries up.
void RemoveRecentFile(int i);
// The menu caption of entry i: "&i path"; a long path keeps its first folder and its end from the
// folder holding the file on ("/home/.../pumps/case.rg4").
std::string RecentFileCaption(int i);

}  // namespace rg4
