#pragma once

#include <string>
#include <vector>

#include "core/tables/dbf_table.h"

// The table browser's commands without its window: search, sort by a column, append, pack,
// export and import. Failures are reported and set Cancelled.
namespace rg4 {

// What the browser keeps between searches.
struct TableSearchState {
  std::string SearchText;  // the last search text (OEM)
  bool afound = false;     // result of the last search
};

// Asks for the search text (help 2450) and searches from the top; see FindText. A cancelled
// input does nothing and clears Cancelled. "<text> nicht gefunden" when nothing matches.
bool SearchTable(DbfTable& table, TableSearchState& state);
// The same from the record after the current one, with the last text, without asking.
bool SearchTableNext(DbfTable& table, TableSearchState& state);
// Searches text in every field; when nothing is found, once more with every "," replaced by
// "." (so "1,5" finds 1.5).
bool FindText(DbfTable& table, const std::string& text, bool fromTop);

// Orders the table by field column through the index TempDir + "$tlvtemp.ndx", keeping the
// current record.
bool SortByColumn(DbfTable& table, int column);

bool AppendBlankRecord(DbfTable& table);
bool PackTable(DbfTable& table);

// The HTML page of every record, deleted ones included, in display text; names and values are
// escaped, so a value "<script>" stays text.
std::vector<std::string> HtmlExportLines(DbfTable& table, const std::string& chosenFile);
bool WriteHtmlExport(DbfTable& table, const std::string& file);
// Asks for the file (the table's name proposed), writes it and opens it in HtmlBrowser.
bool ExportHtml(DbfTable& table);

// Asks for a file and writes the table as delimited text (table_transfer.h).
bool SaveAsDelimited(DbfTable& table);
// Ask for a dBASE or delimited file and append its records.
bool AppendDbf(DbfTable& table);
bool AppendDelimited(DbfTable& table);

}  // namespace rg4
