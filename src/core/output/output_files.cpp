#include "core/output/output_files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/output/text_output.h"
#include "core/questions/file_report.h"
#include "core/questions/generic_dialogs.h"
#include "core/util/atomic_file.h"
#include "core/util/io_code.h"
#include "core/util/oem.h"
#include "core/util/program_folders.h"

namespace rg4 {

std::string FileErrorText(int errnoValue) {
  if (errnoValue == ENOSPC || errnoValue == EDQUOT) return "Diskette/Platte voll";
  return "file write error";
}

int CreateEmptyFile(const std::string& path) {
  return WriteOutputFile(path, {});
}

int WriteOutputFile(const std::string& path, std::string_view bytes) {
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return errno ? errno : EIO;
  int err = 0;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
    err = errno ? errno : EIO;
  // A full disk often shows only when the buffered bytes reach the device.
  if (std::fflush(f) != 0 && err == 0) err = errno ? errno : EIO;
  if (std::fclose(f) != 0 && err == 0) err = errno ? errno : EIO;
  return err;
}

bool OutputFileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

void RemoveOutputFile(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

namespace {

// The path is the file system's own (UTF-8) text and stays out of the OEM conversion. A full
// disk reads as in every other job; other reasons come before the path (OEM text).
void ReportPathFailure(const std::string& path, const std::string& oemText, bool noSpace = false) {
  // No path: the private work folder could not be made, so the message names the folder that
  // was to hold it.
  const std::string named = path.empty() ? TemporaryFolder() : path;
  if (noSpace) {
    TextOut().lastError = NoSpaceText(named);
    ReportPathError("", TextOut().lastError, "");
  } else {
    TextOut().lastError = OemToDisplay(oemText) + ": " + named;
    ReportPathError(oemText + ": ", named, "");
  }
  Shell().Cancelled = true;
}

}  // namespace

void ReportFileError(const std::string& path, int errnoValue) {
  ReportPathFailure(path, FileErrorText(errnoValue), errnoValue == ENOSPC || errnoValue == EDQUOT);
}

bool CreateOrReport(const std::string& path) {
  const int err = CreateEmptyFile(path);
  if (err != 0) ReportFileError(path, err);
  return err == 0;
}

bool WriteOrReport(const std::string& path, std::string_view bytes) {
  const int err = WriteOutputFile(path, bytes);
  if (err != 0) ReportFileError(path, err);
  return err == 0;
}

bool SaveOrReport(const std::string& path, std::string_view bytes) {
  const int code = SaveFileAtomically(path, bytes);
  if (code == IoOk) return true;
  if (code == IoForeignLink) {
    TextOut().lastError = RefusedLinkText();
    ReportRefusedLink(code);
  } else if (code == IoWriteProtected) {
    ReportPathFailure(path, "Datei schreibgesch\x81tzt");
  } else {
    ReportPathFailure(path, "file write error", code == IoWriteError);
  }
  return false;
}

}  // namespace rg4
