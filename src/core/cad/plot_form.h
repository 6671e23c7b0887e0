#pragma once

#include <string>
#include <vector>

#include "core/cad/plot_link.h"
#include "core/platform.h"

// The plot settings form without its widgets: its captions and hints by object name, which
// field the choices enable, the fit box, the program and folder choosers, and the line it
// leaves. The form binds its controls by these names and rebuilds the line from its fields.
namespace rg4 {

// A control and its OEM caption.
struct PlotFormCaption {
  const char* control;
  const char* caption;
};
const std::vector<PlotFormCaption>& PlotFormCaptions();

// A control and the help text shown as its hint while HelpLevel is above 0.
struct PlotFormHint {
  const char* control;
  int help;
};
const std::vector<PlotFormHint>& PlotFormHints();

// The items of the format and interface choices (OEM text).
const std::vector<std::string>& PlotFormatItems();
const std::vector<std::string>& PlotInterfaceItems();

// Which of the dependent fields take input for the current choices.
struct PlotFieldsEnabled {
  bool comPort = false;
  bool lptPort = true;
  bool outputFolder = false;
  bool scale = true;
  bool psFont = false;
  friend bool operator==(const PlotFieldsEnabled&, const PlotFieldsEnabled&) = default;
};
PlotFieldsEnabled EnabledPlotFields(const PlotFormSettings& s);

// Ticking the fit box sets the scale to "0" (the scale field is then disabled); clearing it
// gives the field back with the scale it shows.
void SetPlotFit(PlotFormSettings& s, bool fit);

// The file filter of the program chooser.
FileFilter PlotProgramFilter();
// The program chooser, opened in the folder typed so far; the chosen program, or typed when
// the user cancels.
std::string ChoosePlotProgram(const std::string& typed);
// The folder chooser for the output folder; a chosen folder gets its closing "/", a cancel
// keeps typed.
std::string ChoosePlotOutputFolder(const std::string& typed);

// The form's state: its controls and the line it shows. The line starts as the stored one and
// is rebuilt from the controls at every change, so OK without a change keeps the stored line.
struct PlotForm {
  PlotFormSettings settings = DefaultPlotFormSettings();
  std::string commandline;
  void Changed() { commandline = FormCommandLine(settings); }
};

}  // namespace rg4
