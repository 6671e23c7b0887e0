#pragma once

// The picture the main window opens with.
namespace rg4gui {

// Before the window shows: the emblem and, when there is one, the start picture; a case named on
// the command line draws neither. True when the start picture is on the screen.
bool DrawOpeningPicture(bool startPictureAvailable);
// Once the window is up: a case named on the command line shows its result graphic (whatever
// HelpLevel says: the user asked for that case), a fatal case its message review; a start
// picture otherwise stays until the first command.
void ShowCaseWhenOpen(bool startPictureShown);

}  // namespace rg4gui
