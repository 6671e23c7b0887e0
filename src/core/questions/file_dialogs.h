#pragma once

#include <string>

// Choosing files through the platform's file dialogs, and choosing the data file to save to.
// Cancelling sets Shell().Cancelled.
namespace rg4 {

// How ChooseFile hands back the choice.
inline constexpr int ChooseBaseName = 0;  // the name without folder and extension
inline constexpr int ChooseFullPath = 5;  // the full path

// File-open dialog for mask filter starting in folder. On a choice folder becomes the chosen
// file's folder and the result is the path (mode ChooseFullPath) or the bare name (any other
// mode). Cancel: empty result.
std::string ChooseFile(const std::string& filter, std::string& folder, int mode);
// File-open dialog starting in the folder of path; the chosen path, or path on cancel.
std::string ChooseFileFrom(const std::string& path, const std::string& filter);

// Before p is written: asks whether an existing p may be replaced (not for names containing
// "aktuell", nor while Shell().OverwriteQuestion is clear) and checks that p can be written,
// with the message "Ungültiger Dateiname "p" !" otherwise. The existing file is left alone; the
// atomic save replaces it only once the new content is complete.
void AskOverwrite(const std::string& p);

// The full path of the data file to save name to (DataFileTarget); with an empty name a save
// dialog asks for it. Returns "" when cancelled. A chosen file becomes the current case's file
// (LinkDataFile).
std::string ChooseDataFile(const std::string& name);

}  // namespace rg4
