#pragma once

#include <map>

#include "core/config/settings_fields.h"

// The settings dialog's LoadControls and StoreControls over a plain map of control values, so
// that the whole transfer (with the window size and the plot command lines) runs without widgets.
namespace rg4 {

using SettingsControls = std::map<ControlKey, ControlValue>;

// The window the dialog sizes: what a window size of 0 is derived from.
struct WindowFrame {
  int screenWidth = 1024;
  int screenHeight = 768;
  int frameWidth = 0;   // outer width minus client width of the settings dialog
  int frameHeight = 0;  // outer height minus client height
};

// Configuration -> controls, with the window size fields "Edit_x" and "Edit_y".
SettingsControls LoadControls(Configuration& c);
// Controls -> configuration. Controls missing from the map leave their settings alone.
void StoreControls(const SettingsControls& controls, Configuration& c, const WindowFrame& frame);

// The stored window size from the text of a size field: the number less 1, limited to 0..5000;
// 0 becomes the screen size less the frame.
int StoredWindowSize(const std::string& text, int screenSize, int frame);

}  // namespace rg4
