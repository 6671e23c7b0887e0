#pragma once

#include <string>

#include "core/tables/dbf_table.h"

// The field logic of the print settings dialog: what it shows when it opens, what its OK takes
// over, and the named settings of the printout table "printout.dbf".
namespace rg4 {

// The dialog's controls as texts and choices (display text).
struct PrintSettingsFields {
  std::string scaleX, scaleY;    // Edit_scalex, Edit_scaley
  std::string originX, originY;  // Edit_xorigin, Edit_yorigin
  bool border = false;           // CheckBox_umrandung
  bool fit = false;              // CheckBox_anpassen ("anpassen": print the whole picture)
  int colorItem = 0;             // RadioGroup_printmono: 0 monochrome, 1 colour / grey
  int orientationItem = 1;       // RadioGroup_hochquer: 0 portrait, 1 landscape
};

// Opening the dialog: the configuration's print values go into PrintLayout and DrawBorder and
// the fields show them; the orientation is landscape unless PrintOrientation is 1.
PrintSettingsFields OpenPrintSettings();

// OK: the fields go into PrintLayout, DrawBorder and PrintColorMode (unreadable numbers become
// 0). Returns true for landscape.
bool TakePrintSettings(const PrintSettingsFields& fields);

// Opens the printout table: "printout.dbf" in the start folder when readable, else "printout"
// in the table folder by the usual opening rule. False (Cancelled set, reported) on failure.
bool OpenPrintoutTable(DbfTable& table);

// The current record's setting into the fields.
void FieldsFromPrintoutRecord(const DbfTable& table, PrintSettingsFields& fields);

// Appends the fields as a new record named name (OEM text); false when the table refused.
bool AppendPrintoutRecord(DbfTable& table, const std::string& name,
                          const PrintSettingsFields& fields);

// The dialog's "Datenbank" button: the table browser on the printout table, the record chosen
// last time current; after OK the chosen setting fills the fields. Clears Cancelled at the end.
void ChoosePrintoutSetting(PrintSettingsFields& fields);

// The dialog's "Übernehmen Datenbank" button: asks for a name and appends the fields.
void AppendPrintoutSetting(const PrintSettingsFields& fields);

// The record chosen last in this run (0: none).
long& ChosenPrintoutRecord();

// Start values of the print layout and of the remembered record.
void ResetPrintState();

}  // namespace rg4
