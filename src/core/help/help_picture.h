#pragma once

#include <string>

// Showing one help picture ("name.plt" in the help folder) in the graphics window.
namespace rg4 {

// World limits of every help picture, in millimetres.
inline constexpr double HelpPictureWidth = 160;
inline constexpr double HelpPictureHeight = 120;

// The file of picture name (folder parts of name are ignored): name in lower case + ".plt" in the
// help folder, or in the configured folder itself when the language folder lacks it (pictures
// without words exist only once).
std::string HelpPicturePath(const std::string& name);

// Clears the graphics window, sets the picture limits and draws the picture. A missing file is
// reported and sets Cancelled.
void ShowHelpPicture(const std::string& name);

// Draws the picture file at path into the cleared window without changing the CAD state.
void ShowHelpPictureFile(const std::string& path);

}  // namespace rg4
