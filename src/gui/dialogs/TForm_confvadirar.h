#pragma once

#include <string>

#include "core/cad/plot_form.h"
#include "gui/dialogs/form_parts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace rg4gui {

class RadioGroup;

// The plot settings form: the plot program, its output format, interface and port or output
// folder, scale, rotation, origin, text width and Postscript font. Every change rebuilds the
// command line it shows; OK leaves that line in commandline.
class TForm_confvadirar : public InputForm {
  Q_OBJECT
 public:
  explicit TForm_confvadirar(QWidget* parent = nullptr);

  // The line shown; set before the form opens, read after OK.
  const std::string& Commandline() const { return form_.commandline; }
  void SetCommandline(const std::string& line);

 private:
  rg4::PlotFormSettings ReadControls() const;
  void ShowSettings(const rg4::PlotFormSettings& s);
  void Changed();
  void ShowEnabled();

  rg4::PlotForm form_;
  bool filling_ = false;
  QLineEdit* programPath_ = nullptr;
  QLineEdit* outputFolder_ = nullptr;
  RadioGroup* format_ = nullptr;
  RadioGroup* interface_ = nullptr;
  QLineEdit* comPort_ = nullptr;
  QLineEdit* lptPort_ = nullptr;
  QLineEdit* scale_ = nullptr;
  QCheckBox* fit_ = nullptr;
  QCheckBox* rotate_ = nullptr;
  QLineEdit* xOrigin_ = nullptr;
  QLineEdit* yOrigin_ = nullptr;
  QLineEdit* textWidth_ = nullptr;
  QComboBox* psFont_ = nullptr;
  QLabel* line_ = nullptr;
};

// Shows the form modally for line: the line the form leaves on OK, line itself when the user
// cancels (Cancelled set).
std::string RunPlotSettingsForm(const std::string& line);

// Puts the plot program link's forms and the true-scale PDF plot into the CAD code.
void InstallPlotLink();

}  // namespace rg4gui
