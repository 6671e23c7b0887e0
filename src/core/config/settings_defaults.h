#pragma once

#include <array>
#include <optional>
#include <string>

// What the computed default buttons ("<") of the settings dialog write into their fields, and the
// texts the dialog takes from the environment.
namespace rg4 {

// A window's outer size less its client size.
struct FrameSize {
  int width = 0;
  int height = 0;
};

// Window size "<": the screen less the graphics window's frame; the height leaves room for the
// frame and a little more (1.65 frames) so that the window fits under a desktop panel.
std::array<std::string, 2> WindowSizeDefault(int screenWidth, int screenHeight,
                                             const FrameSize& graphicsWindowFrame);

// Text window "<": left, top, width and height from the window size fields and the printout's
// font size.
std::array<std::string, 4> TextWindowDefault(const std::string& windowX, const std::string& windowY,
                                             const std::string& fontSize);

// Dialog sizes "<": the size that suits the screen's resolution (pixels per inch) and the
// graphics window's outer and client height; the elements size in relation to the dialog size
// now in its field.
int DialogSizeDefault(double pixelsPerInch, int windowHeight, int clientHeight);
int DialogElementsDefault(int dialogSize, double pixelsPerInch, int windowHeight, int clientHeight);

// Temporary folder "<": TMPDIR when it holds more than blanks, else the system's "/tmp/".
std::string TemporaryFolderFromEnvironment();
// "User: " and the login name (USER).
std::string UserLabelText();

// The unit systems by UnitSystem value (OEM text). Only the length unit takes effect: 1 is inch,
// every other value millimetres.
const std::array<const char*, 5>& UnitSystemNames();

// Caption of the file-name option of the drawing title block: the current data file as the
// drawing footer names it, shortened to 50 characters.
std::string TitleFileNameCaption();

}  // namespace rg4
