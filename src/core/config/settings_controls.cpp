#include "core/config/settings_controls.h"

#include <algorithm>

#include "core/util/format.h"

namespace rg4 {

SettingsControls LoadControls(Configuration& c) {
  SettingsControls controls;
  for (const SettingsField& f : SettingsFields()) {
    if (f.storeOnly) continue;
    controls[{f.control, f.row, f.column}] = LoadField(f, c);
  }
  controls[{"Edit_x"}].text = std::to_string(c.ScreenWidth + 1);
  controls[{"Edit_y"}].text = std::to_string(c.ScreenHeight + 1);
  return controls;
}

int StoredWindowSize(const std::string& text, int screenSize, int frame) {
  const int size = std::clamp(ParseInt(text) - 1, 0, 5000);
  return size == 0 ? screenSize - frame : size;
}

void StoreControls(const SettingsControls& controls, Configuration& c, const WindowFrame& frame) {
  const auto lines = c.PlotCommandLines;
  for (const SettingsField& f : SettingsFields()) {
    const auto it = controls.find({f.control, f.row, f.column});
    if (it != controls.end()) StoreField(f, it->second, c);
  }
  // The file keeps only as many command lines as the count says: a line the user changed
  // beyond it raises the count, or the change would be gone after the next start.
  for (int k = 5; k > c.PlotCommandLineCount; --k) {
    if (c.PlotCommandLines[k - 1] != lines[k - 1]) {
      c.PlotCommandLineCount = k;
      break;
    }
  }
  if (auto x = controls.find({"Edit_x"}); x != controls.end())
    c.ScreenWidth = StoredWindowSize(x->second.text, frame.screenWidth, frame.frameWidth);
  if (auto y = controls.find({"Edit_y"}); y != controls.end())
    c.ScreenHeight = StoredWindowSize(y->second.text, frame.screenHeight, frame.frameHeight);
}

}  // namespace rg4
