#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/config/config_file.h"
#include "core/config/config_layout.h"
#include "core/config/user_tables.h"
#include "core/platform.h"
#include "core/questions/generic_dialogs.h"
#include "core/util/file_tests.h"
#include "core/util/format.h"
#include "core/util/oem.h"
#include "core/util/paths.h"

namespace rg4 {

namespace {

bool Blank(const std::string& folder) {
  return RemoveBlanks(folder).empty();
}

std::string DefaultTempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  if (tmp && !Blank(tmp)) return NormalizeFolder(tmp);
  return "/tmp/";
}

// Tables and help files ship in the installation's data folder.
std::string DefaultDataFolder() {
  const std::string data = NormalizeFolder(ConfigSearchFolders().dataFolder);
  return !data.empty() && FolderExists(data) ? data : StartFolder();
}

// The folder is a path: it is shown and taken as it is, without the OEM conversion of texts.
void AskTempFolder() {
  auto answer = CurrentPlatform().InputText(OemToDisplay("Ordner f\x81r tempor\x84re Dateien"),
                                            Config().TempDir, 60);
  if (!answer) {
    Shell().Cancelled = true;
    return;
  }
  Config().TempDir = *answer;
}

// The configured folders are often one and the same (the start folder under several names):
// each distinct folder is judged once. Every start judges them, so the test asks the kernel
// (a folder this process may enter and write in, on a file system mounted for writing) instead
// of making and removing a file in each: that cost a start two file creations, one of them in
// the temporary folder every process shares.
class FolderWriteTests {
 public:
  bool Writable(const std::string& folder) {
    const char* path = Blank(folder) ? "." : folder.c_str();
    struct stat st {};
    if (::stat(path, &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    for (const Tested& t : tested_)
      if (t.device == st.st_dev && t.inode == st.st_ino) return t.writable;
    const bool writable = ::faccessat(AT_FDCWD, path, W_OK | X_OK, AT_EACCESS) == 0;
    tested_.push_back({st.st_dev, st.st_ino, writable});
    return writable;
  }

 private:
  struct Tested {
    dev_t device;
    ino_t inode;
    bool writable;
  };
  std::vector<Tested> tested_;
};

}  // namespace

void CheckFolders() {
  auto& c = Config();
  if (Blank(c.TempDir)) c.TempDir = DefaultTempFolder();
  if (Blank(c.DbfDir)) {
    c.DbfDir = DefaultTableFolder();
  } else {
    FillTableFolderInUse();
  }
  if (Blank(c.PltDir)) c.PltDir = DefaultDataFolder();
  if (Blank(c.EdiDir)) c.EdiDir = StartFolder();
  if (Blank(c.DataDir)) c.DataDir = StartFolder();

  FolderWriteTests tests;
  if (!tests.Writable(c.CadDir)) ReportError("ung\x81ltiger CAD Ordner konfiguriert");
  if (!FolderExists(c.DbfDir)) ReportError("ung\x81ltiger DBF Ordner konfiguriert");
  if (!FolderExists(c.PltDir)) ReportError("ung\x81ltiger PLT Ordner konfiguriert");
  if (!tests.Writable(c.TempDir)) {
    ReportError("ung\x81ltiger Ordner f\x81r tempor\x84re Dateien konfiguriert");
    // Nobody could answer the question while the program runs without its window.
    if (Shell().Interactive) AskTempFolder();
  }
  if (!tests.Writable(c.EdiDir)) ReportError("ung\x81ltiger EDI Ordner konfiguriert");
  if (!tests.Writable(c.DataDir)) ReportError("ung\x81ltiger Data Ordner konfiguriert");
}

}  // namespace rg4
