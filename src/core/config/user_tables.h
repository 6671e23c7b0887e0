#pragma once

#include <string>
#include <vector>

// The user's own table folder. The installed tables are read-only and the build tree's must not
// change by use, so the tables the user edits live in a per-user folder, filled from the shipped
// tables at first use and restored from them on request.
namespace rg4 {

// Where the program's tables ship: "tables" below the data folder, else the data folder itself.
std::string ShippedTableFolder();

// The names of the shipped table files (tables and their indexes), sorted.
std::vector<std::string> ShippedTableNames(const std::string& shipped);

// Makes folder (and its parents) and copies each shipped table it lacks, each through the
// all-or-nothing writer. Whatever already has a table's name (the user's edits, a link, a
// folder) stays as it is; links are never followed. False when folder cannot be made or is no
// real folder (a link to one included).
bool FillUserTableFolder(const std::string& shipped, const std::string& folder);

// Replaces each shipped table in folder by its shipped content, each all or nothing; a link in a
// table's place is replaced, never written through. "" on success, else the first failure.
std::string RestoreShippedTables(const std::string& shipped, const std::string& folder);

// Whether folder is the shipped "tables" folder below the data folder, whose tables are only
// ever read: an edit goes to a copy, as for a read-only installation.
bool IsShippedTableFolder(const std::string& folder);

// The default of DbfDir: the per-user table folder, filled; the shipped tables where there is no
// per-user folder or it cannot be made.
std::string DefaultTableFolder();

// When DbfDir is the per-user folder, copies the shipped tables it lacks (a table the user
// deleted comes back).
void FillTableFolderInUse();

// Database menu: after the user confirms, puts the shipped tables back into DbfDir. Refused
// when DbfDir is the shipped folder itself. Cancel sets Cancelled.
void RestoreTablesCommand();

}  // namespace rg4
