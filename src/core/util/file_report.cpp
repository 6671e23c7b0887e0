#include "core/util/file_report.h"

#include "core/base/shell_state.h"
#include "core/dialogs/generic_dialogs.h"
#include "core/platform.h"
#include "core/util/file_tests.h"
#include "core/util/format.h"
#include "core/util/io_code.h"
#include "core/util/oem.h"

namespace rg4 {

namespace {

bool Fail(const std::string& oemMessage) {
  ReportError(oemMessage);
  Shell().Cancelled = true;
  return false;
}

}  // namespace

std::string CreateErrorText(int code) {
  switch (code) {
    case IoWriteProtected:
      return "Schreibschutz entfernen !";
    case IoNotReady:
      return "Laufwerk nicht bereit !";
    default:
      return "I/O-Error " + std::to_string(code);
  }
}

std::string RewriteErrorText(int code) {
  return code == IoWriteError ? "Diskette/Platte voll" : "file write error";
}

std::string WriteErrorText(int code) {
  switch (code) {
    case IoReadError:
      return "Lesefehler";
    case IoWriteError:
      return "Diskette/Platte voll";
    case IoBadNumber:
      return "Falsches numerisches Format";
    default:
      return "Fehler bei Zugriff auf Diskette/Platte";
  }
}

std::string CloseErrorText(int code) {
  return code == IoWriteError ? "Diskette/Platte voll"
                              : "Fehler beim Schlie\xE1"
                                "en einer Datei";
}

std::string NoSpaceText(std::string_view path) {
  return std::string(path) + ": no space left on the device";
}

std::string FileWriteFailureText(std::string_view path, int ioCode) {
  switch (ioCode) {
    case IoWriteError:
      return NoSpaceText(path);
    case IoWriteProtected:
      return std::string(path) + ": the file is write-protected";
    case IoAccessDenied:
      return std::string(path) + ": no access (or no regular file)";
    case IoFileNotFound:
    case IoPathNotFound:
      return std::string(path) + ": the folder does not exist";
    default:
      return std::string(path) + ": write error (I/O code " + std::to_string(ioCode) + ")";
  }
}

void ReportPathError(std::string_view oemBefore, std::string_view path, std::string_view oemAfter) {
  if (!Shell().Interactive) return;
  CurrentPlatform().ShowError(OemToDisplay(oemBefore) + std::string(path) + OemToDisplay(oemAfter));
}

bool CreateTextFile(TextFileWriter& file, const std::string& path) {
  const int attempts = Shell().Interactive ? CreateAttempts : 1;
  for (int i = 0; i < attempts; ++i) {
    const int code = file.Create(path);
    if (code == IoOk) return true;
    ReportError(CreateErrorText(code));
  }
  file.SetErrorReported();
  Shell().Cancelled = true;
  return false;
}

bool RewriteOrReport(TextFileWriter& file, const std::string& path) {
  const int code = file.Create(path);
  if (code == IoOk) return true;
  file.SetErrorReported();
  return Fail(RewriteErrorText(code));
}

void WriteOrReport(TextFileWriter& file, std::string_view t) {
  if (Shell().Cancelled) return;
  const int code = file.Write(t);
  if (code == IoOk) return;
  file.SetErrorReported();
  Fail(WriteErrorText(code));
}

bool CloseOrReport(TextFileWriter& file) {
  // The content of a file with a failed write is dropped, so the old file stays as it was.
  if (const int code = file.Error(); code != IoOk) {
    file.Abandon();
    if (!file.ErrorReported()) ReportError(CloseErrorText(code));
    file.SetErrorReported();
    Shell().Cancelled = true;
    return false;
  }
  const int code = file.Commit();
  if (code == IoOk) return true;
  file.SetErrorReported();
  return Fail(CloseErrorText(code));
}

bool CheckFileReadable(const std::string& path) {
  if (FileReadable(path)) return true;
  ReportPathError("Datei ", TrimBlanks(path), " nicht gefunden oder kein Zugriffsrecht !");
  Shell().Cancelled = true;
  return false;
}

}  // namespace rg4
