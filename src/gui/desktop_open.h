#pragma once

#include <QString>

namespace rg4gui {

// Hands a file path or an address to the desktop's program for it (xdg-open), without waiting
// for that program. False when the desktop has none: xdg-open says so at once by its exit code,
// which would otherwise only reach the error output. Without xdg-open, Qt's own desktop
// services try.
bool OpenOnDesktop(const QString& target);

}  // namespace rg4gui
