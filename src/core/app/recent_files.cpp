#include "core/app/recent_files.h"

#include "core/base/identity.h"
#include "core/base/shell_state.h"
#include "core/util/current_file.h"
#include "core/util/format.h"

namespace rg4 {

namespace {

// The longest caption path a menu shows whole.
constexpr std::size_t MaxShownPath = 49;

// A path of 50 characters or more keeps its first folder, "...", and from its end the file name
// with as many folders as fit, at least the one holding the file: two cases of the same name in
// different folders stay apart.
std::string ShortenRecentPath(const std::string& path) {
  if (path.size() <= MaxShownPath) return path;
  // The first folder with its slashes: "/home/" of "/home/...", "data/" of "data/...".
  const std::size_t headEnd = path.find('/', path[0] == '/' ? 1 : 0);
  const std::size_t last = path.rfind('/');
  if (headEnd == std::string::npos || headEnd >= last) return path;
  const std::string head = path.substr(0, headEnd + 1) + "...";
  // The tail starts at a slash; the holding folder is always shown.
  std::size_t tail = path.rfind('/', last - 1);
  if (tail == std::string::npos || tail <= headEnd) return path;
  while (tail > headEnd) {
    const std::size_t before = path.rfind('/', tail - 1);
    if (before == std::string::npos || before <= headEnd) break;
    if (head.size() + path.size() - before > MaxShownPath) break;
    tail = before;
  }
  return head + path.substr(tail);
}

}  // namespace

void AddRecentFile(const std::string& name) {
  auto& shell = Shell();
  // The file itself, as a save under name would write it.
  const std::string path = DataFileTarget(name);
  for (int i = 4; i >= 1; --i) {
    if (LowerAscii(shell.RecentFiles[i - 1]) == LowerAscii(path)) RemoveRecentFile(i);
  }
  for (int i = 3; i >= 1; --i) shell.RecentFiles[i] = shell.RecentFiles[i - 1];
  shell.RecentFiles[0] = path;
}

void RemoveRecentFile(int i) {
  if (i < 1 || i > 4) return;
  auto& files = Shell().RecentFiles;
  for (int k = i; k < 4; ++k) files[k - 1] = files[k];
  files[3].clear();
}

std::string RecentFileCaption(int i) {
  if (i < 1 || i > 4) return {};
  return "&" + std::to_string(i) + " " + ShortenRecentPath(Shell().RecentFiles[i - 1]);
}

}  // namespace rg4
