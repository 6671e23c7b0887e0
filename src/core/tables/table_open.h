#pragma once

#include <string>

#include "core/tables/dbf_table.h"

// Opening the program's tables by name and the messages of the table engine.
namespace rg4 {

// The path of table name in the table folder DbfDir, ".dbf" added when the name has no point.
std::string TablePathInDbfDir(const std::string& name);

// Opens table name from DbfDir. A table the program may not change in place (the folder takes
// no new file, the file is read-only, or it is one of the shipped tables) is copied into the
// private work folder (WorkFolder) and the writable copy opened. Failures are reported ("Datei ...
// nicht gefunden oder kein Zugriffsrecht !", or why the file is no table) and set Cancelled.
bool OpenTableByName(DbfTable& table, const std::string& name);

// Opens table name from DbfDir only to read it, with the same reports: the file itself, whatever
// the folder allows, since the table is read into memory and never written. No write test and no
// copy.
bool OpenTableToRead(DbfTable& table, const std::string& name);

// Opens the table at path itself, with the same reports. What the engine noticed while reading a
// table it could open (TakeNote) is shown as a note.
bool OpenTablePath(DbfTable& table, const std::string& path);

// The note the table browser shows in edit mode for a table opened from its copy (OEM text).
inline constexpr const char* NoWriteAccessNote =
    "Kein Schreibrecht f\x81r dbf-Ordner !  Bearbeitung im Tempor\x84r-Ordner.";
// Whether the table was opened from the private work folder, where a table is copied that the
// program may not change in place.
bool IsTemporaryCopy(const DbfTable& table);

// Goes to record n: past the end adds the message "DBF #n not found." and goes to the last
// record; below 1 goes to the first.
void GoRecord(DbfTable& table, long n);

// Reports the table's last failure as an error and sets Cancelled.
void ReportTableFailure(const DbfTable& table);

}  // namespace rg4
