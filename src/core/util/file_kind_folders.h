#pragma once

#include <optional>
#include <string>

#include "core/platform.h"

// Where file choosers start. Each kind of file remembers the folder the user last chose it in
// (for the rest of the run); before that a chooser starts in the case's folder, or where the
// kind has a configured folder of its own, there.
namespace rg4 {

enum class FileKind { DataFile, Cad, TextOutput, Pdf, TableExport, TableImport, Configuration };
inline constexpr int FileKindCount = 7;

// The folder a chooser of kind starts in; fallback when the kind has no folder yet and the case
// has none either.
std::string FileKindStartFolder(FileKind kind, const std::string& fallback = "");
// Remembers the folder of a chosen path for its kind.
void RememberFileKindFolder(FileKind kind, const std::string& chosenPath);
// Forgets every remembered folder (start of a run, tests).
void ResetFileKindFolders();

// The platform's choosers, started in FileKindStartFolder and remembering the choice.
std::optional<std::string> ChooseOpenFileOfKind(FileKind kind, const FileFilter& filter,
                                                const std::string& fallback = "");
std::optional<std::string> ChooseSaveFileOfKind(FileKind kind, const std::string& proposedName,
                                                const FileFilter& filter,
                                                const std::string& fallback = "");

}  // namespace rg4
