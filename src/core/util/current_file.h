#pragma once

#include <string>

// Which file the current case belongs to. A case opened or saved through a file command is
// linked to that exact file, so a later save writes back to it whatever its name looks like
// (an upper-case extension, further points, a folder other than the data folder).
namespace rg4 {

// The case now belongs to the data file at path: CurrentDir becomes its folder, CurrentFileName
// its bare name, and the link remembers the file itself.
void LinkDataFile(const std::string& path);
// Forgets the file of the current case (a new, unnamed case).
void UnlinkDataFile();

// The file a save under name writes: the linked file while name is the current case's name;
// otherwise name itself when it has an extension, else CurrentDir + name + "." + DataFileExt.
std::string DataFileTarget(const std::string& name);
// The data file of the current case; empty for an unnamed case.
std::string CurrentDataFilePath();
// The current data file's name as the window caption shows it: the linked file's own name, a
// name with an extension as it is, else the name with the data-file extension.
std::string CurrentDataFileName();

}  // namespace rg4
