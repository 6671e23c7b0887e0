#pragma once

#include <string>
#include <string_view>

#include "core/util/text_file.h"

// File operations that tell the user what went wrong. Messages go through the error box, which
// shows only while the program runs interactively; every failure sets Shell().Cancelled.
namespace rg4 {

// Tries per CreateTextFile call while the program runs interactively: the user can remove the
// cause between the messages. Without a user nothing changes between tries, so there is one.
inline constexpr int CreateAttempts = 3;

// Starts writing path. On failure "Schreibschutz entfernen !" (write-protected), "Laufwerk nicht
// bereit !" (device not ready) or "I/O-Error <code>", then tries again (see CreateAttempts).
bool CreateTextFile(TextFileWriter& file, const std::string& path);
// Starts writing path; on failure "Diskette/Platte voll" or "file write error".
bool RewriteOrReport(TextFileWriter& file, const std::string& path);
// Writes t without a line end, only while Cancelled is clear.
void WriteOrReport(TextFileWriter& file, std::string_view t);
// Puts the written content in place; on failure "Diskette/Platte voll" or "Fehler beim
// Schliessen einer Datei". A content with a failed write is dropped, the old file stays.
bool CloseOrReport(TextFileWriter& file);
// True when path opens for reading; else "Datei <path> nicht gefunden oder kein Zugriffsrecht !".
bool CheckFileReadable(const std::string& path);

// The messages for an I/O code (OEM texts).
std::string CreateErrorText(int code);
std::string RewriteErrorText(int code);
std::string WriteErrorText(int code);
std::string CloseErrorText(int code);

// The one wording, in every job and dialog, of a file that could not be written because the
// disk is full: "<path>: no space left on the device" (display text).
std::string NoSpaceText(std::string_view path);
// "<path>: " and the reason a write with this I/O code failed (display text); a full disk in the
// wording of NoSpaceText.
std::string FileWriteFailureText(std::string_view path, int ioCode);

// An error box with a file path between two OEM texts. The path is shown as it is (file names
// are UTF-8 here), so it is kept out of the OEM conversion.
void ReportPathError(std::string_view oemBefore, std::string_view path, std::string_view oemAfter);

}  // namespace rg4
