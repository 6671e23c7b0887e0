#include "core/app/recent_files.h"

#include "core/base/identity.h"
#include "core/base/shell_state.h"
#include "core/util/current_file.h"
#include "core/util/format.h"

namespace rg4 {

namespace {

// A path of 50 characters or more keeps its first folder and its file name around "...".
std::string ShortenRecentPath(const std::string& path) {
  if (path.size() < 50) return path;
  const auto first = path.find('/');
  const auto last = path.rfind('/');
  if (first == std::string::npos || first == last) return path;
  return path.substr(0, first + 1) + "..." + path.substr(last);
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
