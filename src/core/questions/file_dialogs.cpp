#include "core/questions/file_dialogs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/base/configuration.h"
#include "core/base/identity.h"
#include "core/base/shell_state.h"
#include "core/platform.h"
#include "core/questions/file_report.h"
#include "core/questions/generic_dialogs.h"
#include "core/util/current_file.h"
#include "core/util/file_tests.h"
#include "core/util/format.h"
#include "core/util/oem.h"
#include "core/util/paths.h"

namespace rg4 {

namespace {

// Whether the atomic save will be able to put a file at p: an existing p must be a writable
// regular file in a writable folder; a new p must be creatable (tried and removed again).
bool CanWriteFile(const std::string& p) {
  if (p.empty()) return false;
  struct stat st {};
  if (::stat(p.c_str(), &st) == 0) {
    return S_ISREG(st.st_mode) && ::access(p.c_str(), W_OK) == 0 && FolderWritable(FileFolder(p));
  }
  const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(p.c_str());
  return true;
}

std::string DataFilePath(const std::string& name) {
  return NormalizeFolder(Shell().CurrentDir) + name + "." + DataFileExt;
}

}  // namespace

std::string ChooseFile(const std::string& filter, std::string& folder, int mode) {
  auto choice = CurrentPlatform().ChooseOpenFile(StripSlash(folder), {filter, filter});
  if (!choice) {
    Shell().Cancelled = true;
    return {};
  }
  folder = FileFolder(*choice);
  return mode == ChooseFullPath ? *choice : FileBaseName(*choice);
}

std::string ChooseFileFrom(const std::string& path, const std::string& filter) {
  auto choice =
      CurrentPlatform().ChooseOpenFile(StripSlash(TrimBlanks(FileFolder(path))), {filter, filter});
  if (!choice) {
    Shell().Cancelled = true;
    return path;
  }
  return *choice;
}

void AskOverwrite(const std::string& p) {
  auto& shell = Shell();
  if (shell.OverwriteQuestion && FileReadable(p) && p.find("aktuell") == std::string::npos) {
    SetDialogHelp(3055);
    const ConfirmAnswer answer =
        CurrentPlatform().Confirm(p + OemToDisplay(" existiert bereits.   \x81"
                                                   "berschreiben ?"));
    if (answer != ConfirmAnswer::Yes) shell.Cancelled = true;
  }
  if (shell.Cancelled) return;
  if (!CanWriteFile(p)) {
    ReportPathError("Ung\x81ltiger Dateiname \"", p, "\" !");
    shell.Cancelled = true;
  }
}

std::string ChooseDataFile(const std::string& name) {
  auto& shell = Shell();
  if (shell.LoadedFromCommandLine && Config().ArchiveMode && name != "aktuell") {
    ReportError("File- und User- Befehle sind im Archivierungsmodus nicht m\x94glich.");
    shell.Cancelled = true;
    return {};
  }
  if (shell.LoadedFromCommandLine && !Config().ArchiveMode) shell.LoadedFromCommandLine = false;

  if (!name.empty()) {
    const std::string path = DataFileTarget(name);
    AskOverwrite(path);
    return shell.Cancelled ? std::string() : path;
  }

  if (shell.DemoRunning) shell.CurrentFileName = "demo";
  const std::string mask = std::string("*.") + DataFileExt;
  auto choice = CurrentPlatform().ChooseSaveFile(NormalizeFolder(shell.CurrentDir),
                                                 shell.CurrentFileName, {mask, mask});
  NormalCursor();
  const std::string chosenName = choice ? FileNameNoExt(*choice) : std::string();
  if (chosenName.empty()) {
    shell.Cancelled = true;
    return {};
  }
  shell.CurrentDir = FileFolder(*choice);
  // A data file chosen as it is ("CASE.RG4") is written under that very name; any other name
  // gets the data-file extension.
  const std::string chosenExt = choice->substr(FileFolder(*choice).size() + chosenName.size());
  const bool isDataFile = LowerAscii(chosenExt) == std::string(".") + DataFileExt;
  const std::string path = isDataFile ? *choice : DataFilePath(chosenName);
  AskOverwrite(path);
  if (shell.Cancelled) return {};
  LinkDataFile(path);
  return path;
}

}  // namespace rg4
