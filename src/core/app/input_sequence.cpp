#include "core/app/input_sequence.h"

#include "core/app/data_file.h"
#include "core/app/input_dialogs.h"
#include "core/base/shell_state.h"
#include "core/graphics/display_list.h"
#include "core/graphics/show_drawing.h"
#include "core/seal/check_calculation.h"
#include "core/util/current_file.h"

namespace rg4 {

namespace {

void CalculateAndShow() {
  CheckCalculation();
  ShowResultGraphic();
}

// One edit command: its dialog, then the calculation unless the user backed out.
template <typename Dialog>
void EditThenRecalculate(Dialog dialog) {
  Shell().Cancelled = false;
  dialog(CurrentInputDialogs());
  if (Shell().Cancelled) return;
  CalculateAndShow();
  Shell().Modified = true;
}

}  // namespace

void RunInputSequence() {
  auto& shell = Shell();
  auto& dialogs = CurrentInputDialogs();
  shell.Cancelled = false;
  dialogs.EditDrawingTitles();
  if (shell.Cancelled) return;
  dialogs.EditApplication();
  if (shell.Cancelled) return;
  dialogs.EditDesign();
  if (shell.Cancelled) return;
  CalculateAndShow();
  dialogs.EditDimensions();
  if (shell.Cancelled) return;
  CalculateAndShow();
}

void NewCase() {
  auto& shell = Shell();
  shell.Cancelled = false;
  LoadTemplateIfPresent();
  // A damaged template is reported by the load; the new case then starts from the current one.
  shell.Cancelled = false;
  UnlinkDataFile();
  gw::Clear();
  RunInputSequence();
  if (!shell.Cancelled) shell.Modified = true;
}

void EditTextCommand() {
  Shell().Cancelled = false;
  CurrentInputDialogs().EditDrawingTitles();
  if (!Shell().Cancelled) Shell().Modified = true;
}

void EditApplicationCommand() {
  EditThenRecalculate([](InputDialogs& d) { d.EditApplication(); });
}

void EditDesignCommand() {
  EditThenRecalculate([](InputDialogs& d) { d.EditDesign(); });
}

void RecalculationCommand() {
  EditThenRecalculate([](InputDialogs& d) { d.EditDimensions(); });
}

}  // namespace rg4
