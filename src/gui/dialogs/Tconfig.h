#pragma once

#include <QDialog>
#include <map>

#include "core/config/settings_controls.h"

class QTabWidget;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace rg4gui {

class RAruvavar;

// The settings dialog: nine tabs over the configuration. The dialog holds no settings of its own:
// LoadControls fills the controls from the configuration, StoreControls ("OK", "&Speichern")
// takes them back. Controls carry the object names the settings table uses.
class Tconfig : public QDialog {
  Q_OBJECT
 public:
  explicit Tconfig(QWidget* parent = nullptr);

  void LoadControls();
  void StoreControls();
  // The window size fields applied to the graphics window at once.
  void ApplyWindowSize();

  // The controls' values as the settings table reads them, and the reverse.
  rg4::SettingsControls Controls() const;
  void ShowControls(const rg4::SettingsControls& controls);

 private:
  QWidget* BuildDirectories();
  QWidget* BuildGraphics();
  QWidget* BuildCad();
  QWidget* BuildColors();
  QWidget* BuildPrinter();
  QWidget* BuildPrintout();
  QWidget* BuildSettings();
  QWidget* BuildExternal();
  QWidget* BuildDrawing();
  void ConnectDefaultButtons();
  void SetHints();

  QLineEdit* Edit(const char* name) const;
  QTableWidget* Grid(const char* name) const;
  void ChooseGraphicsFont();
  void ChoosePrintFont();
  void ChooseBackground();
  void PickColor(QTableWidget* grid, int row, int column);
  void EditPlotLine(bool configForm);
  RAruvavar* GraphicsWindow() const;

  QTabWidget* tabs_ = nullptr;
  QLabel* panel_ = nullptr;
};

// The menu's settings command: the dialog, then the graphics window in the background colour.
void RunSettingsDialog(QWidget* parent);

}  // namespace rg4gui
