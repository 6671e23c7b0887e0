#include "core/tables/table_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "core/base/configuration.h"
#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/config/user_tables.h"
#include "core/questions/generic_dialogs.h"
#include "core/tables/dbf_file_io.h"
#include "core/util/file_copy.h"
#include "core/util/file_tests.h"
#include "core/util/paths.h"
#include "core/util/program_folders.h"

namespace rg4 {

namespace {

std::string NotFoundText(const std::string& path) {
  return "Datei " + path + " " + "nicht gefunden oder kein Zugriffsrecht" + " !";
}

bool Cancel(const std::string& message) {
  ReportError(message);
  Shell().Cancelled = true;
  return false;
}

// The program's write test: a small file in the table folder, removed again at once. The name
// is unique and the file made exclusively, so a file or link someone else placed in a shared
// table folder is never opened.
bool TableFolderWritable() {
  std::string test = NormalizeFolder(Config().DbfDir) + "TEST.$$$XXXXXX";
  const int fd = ::mkostemp(test.data(), O_CLOEXEC);
  if (fd < 0) return false;
  static constexpr char kLine[] = "DBF Write Check\r\n";
  const bool written = ::write(fd, kLine, sizeof kLine - 1) == sizeof kLine - 1;
  const bool closed = ::close(fd) == 0;
  ::unlink(test.c_str());
  return written && closed;
}

// Copies the table into the process's private work folder and makes the copy writable; ""
// when that failed. The copy is the process's own: another instance or user never shares it.
std::string CopyToWorkFolder(const std::string& path, const std::string& name) {
  const std::size_t slash = name.rfind('/');
  const std::string copy = WorkFilePath(slash == std::string::npos ? name : name.substr(slash + 1));
  if (copy.empty() || !CopyFileBlocks(path, copy)) return "";
  if (::chmod(copy.c_str(), 0644) != 0) return "";
  return copy;
}

}  // namespace

std::string TablePathInDbfDir(const std::string& name) {
  std::string file = name;
  if (file.find('.') == std::string::npos) file += ".dbf";
  return NormalizeFolder(Config().DbfDir) + file;
}

bool OpenTablePath(DbfTable& table, const std::string& path) {
  if (table.Open(path)) {
    // A table left by a write that never finished opens with its whole records; the user hears
    // of it (on stderr in a batch job) but need not do anything.
    if (std::string note = table.TakeNote(); !note.empty()) ShowNote("Datei " + path + ": " + note);
    return true;
  }
  if (table.LastErrorCode() == DbfError::NotFound) return Cancel(NotFoundText(path));
  return Cancel("Datei " + path + " ist keine g\x81ltige dBASE-Tabelle: " + table.LastError() +
                " !");
}

bool OpenTableByName(DbfTable& table, const std::string& name) {
  std::string file = name;
  if (file.find('.') == std::string::npos) file += ".dbf";
  const std::string path = TablePathInDbfDir(name);
  if (!FileReadable(path)) return Cancel(NotFoundText(path));

  std::string use = path;
  if (!TableFolderWritable() || FileMarkedReadOnly(path) ||
      IsShippedTableFolder(FileFolder(path))) {
    use = CopyToWorkFolder(path, file);
    if (use.empty()) {
      return Cancel("Datei " + path + " kann nicht in den Tempor\x84r-Ordner " + TemporaryFolder() +
                    " kopiert werden !");
    }
  }
  return OpenTablePath(table, use);
}

bool OpenTableToRead(DbfTable& table, const std::string& name) {
  const std::string path = TablePathInDbfDir(name);
  if (!FileReadable(path)) return Cancel(NotFoundText(path));
  return OpenTablePath(table, path);
}

bool IsTemporaryCopy(const DbfTable& table) {
  const std::string temp = WorkFolder();
  if (temp.empty() || table.Path().empty()) return false;
  std::error_code ec;
  return std::filesystem::equivalent(FileFolder(table.Path()), temp, ec);
}

void GoRecord(DbfTable& table, long n) {
  if (n > table.RecCount()) AddMessage("DBF #" + std::to_string(n) + " not found.");
  table.Go(n);
}

void ReportTableFailure(const DbfTable& table) {
  std::string text = table.LastError();
  if (!table.Path().empty()) text = "Datei " + table.Path() + ": " + text;
  Cancel(text + " !");
}

}  // namespace rg4
