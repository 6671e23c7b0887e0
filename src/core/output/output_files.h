#pragma once

#include <string>
#include <string_view>

// The files of the text output: creating, writing and the messages for their failures.
namespace rg4 {

// The message for a failed creation or write: a full device gives "Diskette/Platte voll",
// anything else "file write error".
std::string FileErrorText(int errnoValue);

// Creates (truncates) path; returns 0 or the errno of the failure.
int CreateEmptyFile(const std::string& path);
// Writes bytes as the whole content of path; returns 0 or the errno of the failure.
int WriteOutputFile(const std::string& path, std::string_view bytes);
bool OutputFileExists(const std::string& path);
void RemoveOutputFile(const std::string& path);

// Reports a failure of path: the message of FileErrorText followed by the path (error box while
// interactive; kept in TextOut().lastError) and sets Cancelled.
void ReportFileError(const std::string& path, int errnoValue);
// CreateEmptyFile with the report; false on failure.
bool CreateOrReport(const std::string& path);
// WriteOutputFile with the report; false on failure.
bool WriteOrReport(const std::string& path, std::string_view bytes);
// Puts bytes in place as the whole content of path through the all-or-nothing writer: a failure
// leaves an existing file as it was, and a file marked read-only is refused. Reported like
// WriteOrReport; false on failure. For the files the user keeps.
bool SaveOrReport(const std::string& path, std::string_view bytes);

}  // namespace rg4
