#include "gui/opening_picture.h"

#include "core/app/commands.h"
#include "core/base/configuration.h"
#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/drawings/show_drawing.h"
#include "core/graphics/display_list.h"
#include "core/help/help_picture.h"

namespace rg4gui {

bool DrawOpeningPicture(bool startPictureAvailable) {
  if (rg4::Shell().LoadedFromCommandLine) return false;
  rg4::gw::SetWindow(0.1, 0.05, 0.95, 0.95, 0, 0, 36.9, 32.0, true, true);
  rg4::gw::DrawTalvornLogo();
  rg4::gw::ClearViewPort();
  if (startPictureAvailable) rg4::ShowHelpPicture("start");
  rg4::Shell().Cancelled = false;
  return startPictureAvailable;
}

void ShowCaseWhenOpen(bool startPictureShown) {
  auto& shell = rg4::Shell();
  shell.Cancelled = false;
  if (shell.LoadedFromCommandLine && !rg4::CalcFatal())
    rg4::ShowView(rg4::ResultGraphicView(rg4::Config().ResultGraphic));
  else if (!startPictureShown || rg4::CalcFatal())
    rg4::DrawResultGraphic();
  shell.Cancelled = false;
}

}  // namespace rg4gui
