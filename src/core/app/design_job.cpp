#include "core/app/design_job.h"

#include <algorithm>
#include <cstdio>

#include "core/app/batch_jobs.h"
#include "core/app/data_file.h"
#include "core/base/identity.h"
#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/dialogs/design_fields.h"
#include "core/questions/file_report.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design.h"
#include "core/seal/design_state.h"
#include "core/seal/oring_series.h"
#include "core/seal/oring_tables.h"
#include "core/util/atomic_file.h"
#include "core/util/format.h"
#include "core/util/io_code.h"
#include "core/util/message_language.h"
#include "core/util/oem.h"

namespace rg4 {

namespace {

void PrintLine(const std::string& text) {
  std::fprintf(stderr, "wrg4: %s\n", text.c_str());
}

bool IsError(const std::string& message) {
  return message.rfind("Fehler", 0) == 0 || message.rfind("Fatal", 0) == 0;
}

}  // namespace

int RunDesignJob(const std::string& name) {
  // The case and its printout replace their files together once both are complete: one wait
  // for the disk for both, and a printout that cannot be written leaves the old case too.
  CommitTogether together;
  // A design needs the size table: one that cannot be read, or holds no usable size, ends the
  // job before anything is written instead of passing a ring nobody chose.
  const SizeTableRead table = ReadSizeTable();
  if (!table.problem.empty()) {
    PrintLine(table.problem);
    return 1;
  }
  if (std::none_of(table.rows.begin(), table.rows.end(), UsableSizeRow)) {
    PrintLine("no O-ring found: the size table " +
              (table.path.empty() ? std::string("of the program") : table.path) +
              " holds no usable size (every record deleted or without numbers)");
    return 1;
  }
  DesignState& s = Design();
  // The inputs pass through the design dialog's fields as if confirmed unchanged (series other
  // than ISO 3601-1 fix class A; numbers as the dialog shows them).
  TakeOverDesignFields(FillDesignFields(s), s);
  Shell().Cancelled = false;
  RunDesign(ORingChoice::Proposed);
  if (CalcFatal()) {
    for (std::size_t i = 1; i <= MessageCount(); ++i) PrintLine(MessageLineForDisplay(i));
    return 1;
  }

  // The designed case becomes what its data file holds, read as any later run reads it, so
  // the printout is the one "/I" gives for that file.
  const std::string file = name + "." + DataFileExt;
  const std::string content = ComposeDataFile(s);
  if (const int code = SaveFileAtomically(file, content); code != IoOk) {
    PrintLine(FileWriteFailureText(file, code));
    return 1;
  }
  DesignState reread;
  std::string error;
  if (!ParseDataFile(content, reread, error)) {
    PrintLine(OemToDisplay(error) + ": " + file);
    return 1;
  }
  s = reread;
  Shell().Cancelled = false;
  CheckCalculation();

  Shell().CurrentFileName = name;
  if (const int code = RunTextPrintoutJob(); code != 0) {
    PrintLine("the data file " + file + " was not written either");
    return code;
  }
  if (const int code = together.Finish(); code != IoOk) {
    PrintLine(FileWriteFailureText(together.FailedTarget(), code));
    return 1;
  }
  // An O-ring of the other series is taken only when none of the case's own series passes.
  if (FromOtherSeries(s.ORingSeries, s.d2.nom)) {
    PrintLine(OemToDisplay(kOtherSeriesMessage) + ": " + FormatNumber(s.d1.nom) + " x " +
              FormatNumber(s.d2.nom) + ", no O-ring of the case's series passes the check");
  }
  bool failed = false;
  for (std::size_t i = 1; i <= MessageCount(); ++i) {
    const std::string message = MessageText(i);
    if (!IsError(message)) continue;
    if (!failed) PrintLine("the design " + file + " fails its check:");
    PrintLine(MessageLineForDisplay(i));
    failed = true;
  }
  // A face seal under inner pressure whose O-ring misses d7: no size of either series has its
  // outside diameter 0 to 3 % over d7.
  if (!OutsideOverD7InAim(s)) {
    PrintLine("the design " + file + " misses its aim: outside diameter of the O-ring " +
              FormatNumberDecimals(OutsideOverD7Pct(s.d7.nom, s.d1.nom, s.d2.nom), 1) +
              " % over d7, aimed at 0 to " + FormatNumber(kMaxOutsideOverD7Pct) +
              " % (no size of the table fits)");
    failed = true;
  }
  return failed ? DesignFailsCheckExitCode : 0;
}

}  // namespace rg4
