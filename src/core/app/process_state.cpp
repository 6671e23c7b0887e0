#include "core/app/process_state.h"

#include "core/app/input_history.h"
#include "core/base/configuration.h"
#include "core/base/languages.h"
#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/cad/cad_code.h"
#include "core/config/config_file.h"
#include "core/dialogs/input_dialogs.h"
#include "core/drawings/show_drawing.h"
#include "core/graphics/display_list.h"
#include "core/graphics/hpgl_state.h"
#include "core/output/explanations.h"
#include "core/output/text_output.h"
#include "core/platform.h"
#include "core/print/print_settings.h"
#include "core/questions/generic_dialogs.h"
#include "core/seal/design_state.h"
#include "core/seal/operating_conditions.h"
#include "core/seal/oring_tables.h"
#include "core/util/file_kind_folders.h"
#include "core/util/format.h"

namespace rg4 {

void ResetProcessState() {
  ResetDesignState();
  ResetInputHistory();
  ResetConfig();
  ResetShell();
  ClearMessages();
  ResetExplanationCache();
  ClearTextLines();
  ClearWrapLines();
  ResetTextOutput();
  ResetCadState();
  gw::ResetGraphicsWindow();
  ResetHpglState();
  ResetPrintState();
  ResetDrawingState();
  ResetLanguageTables();
  ResetFileKindFolders();
  SetInputDialogs(nullptr);
  SetDialogHelp(0);
  SetPlatform(nullptr);
  SetORingTableAccess(nullptr);
  ResetOperatingOutcome();
  InstallOperatingResolver(nullptr);
}

}  // namespace rg4
