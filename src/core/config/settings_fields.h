#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/base/configuration.h"

// The settings dialog without its widgets: which control shows which setting, how a value goes
// into the control and back, and the corrections a stored value gets. The form only binds its
// controls (found by object name) to this table, so the table can be walked and tested here.
namespace rg4 {

// How a control and its setting exchange their value.
enum class TransferRule {
  T,         // text; stored cut to the field's width
  R,         // FormatNumber / ParseReal
  I,         // decimal text / ParseInt
  X1,        // item index = value - 1
  X0,        // item index = value
  C,         // box ticked = flag
  N,         // box ticked = not flag
  S,         // spin value = value
  ItemTrue,  // item 0 = flag set, item 1 = flag clear
  Degrees,   // a radian value shown as degrees, R otherwise
  OemText,   // an OEM text shown as display text, T otherwise
  Device,    // a device label of the text output; a text that is no label keeps the device
};

// Corrections of a stored value.
enum class Correction {
  None,
  ZeroToOne,            // 0 becomes 1
  ZeroToHundred,        // 0 becomes 100
  BelowHundredthToOne,  // below 0.01 becomes 1
};

// What a control holds, as the form hands it over. Texts are display text (UTF-8).
struct ControlValue {
  std::string text;     // T, R, I, Degrees, OemText, Device: the field's text
  int number = 0;       // X1, X0, ItemTrue: item index (-1 none); S: spin value
  bool ticked = false;  // C, N
  friend bool operator==(const ControlValue&, const ControlValue&) = default;
};

using FieldRef = std::variant<int*, double*, bool*, std::string*>;

struct SettingsField {
  std::string control;  // object name of the control
  int row = 0;          // grid cells and list lines: 1-based row; 0 for other controls
  int column = 0;       // grid cells: 1-based column
  TransferRule rule = TransferRule::T;
  std::function<FieldRef(Configuration&)> field;
  std::size_t width = 0;  // T: at most so many characters (0: no limit)
  Correction correction = Correction::None;
  bool loadOnly = false;   // shown, never stored
  bool storeOnly = false;  // stored from a control another entry loads
};

// Every control of the settings dialog that shows a setting, tab by tab. The window size fields
// are not in it: their store rule needs the window (see window_size.h).
const std::vector<SettingsField>& SettingsFields();

// The value field f's control shows for c.
ControlValue LoadField(const SettingsField& f, Configuration& c);
// Stores v into c by f's rule and correction.
void StoreField(const SettingsField& f, const ControlValue& v, Configuration& c);

// Identifies one control (or one grid cell or list line) of the dialog.
struct ControlKey {
  std::string control;
  int row = 0;
  int column = 0;
  friend auto operator<=>(const ControlKey&, const ControlKey&) = default;
};

// Spin fields: value range and at most so many digits.
struct SpinRange {
  const char* control;
  int minimum;
  int maximum;
  int digits;
};
const std::vector<SpinRange>& SpinRanges();

// The fixed texts of the default buttons ("<"): each writes its texts into its controls; the
// setting changes only when the dialog's values are stored.
struct DefaultButton {
  const char* button;
  std::vector<std::pair<ControlKey, std::string>> texts;
};
const std::vector<DefaultButton>& DefaultButtons();

// Help numbers: the help buttons and the controls that show their help text as hint.
struct HelpBinding {
  const char* control;
  int number;
};
const std::vector<HelpBinding>& SettingsHelpButtons();
// Hints shown while HelpLevel is above 0.
const std::vector<HelpBinding>& SettingsHints();
// Hints shown whatever the help level.
const std::vector<HelpBinding>& SettingsAlwaysHints();

}  // namespace rg4
