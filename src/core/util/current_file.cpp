#include "core/util/current_file.h"

#include "core/base/identity.h"
#include "core/base/shell_state.h"
#include "core/util/paths.h"

namespace rg4 {

namespace {

// The link holds only while CurrentFileName is still the linked file's bare name, so a name set
// anywhere else never sends a save to the old file.
bool Linked(const std::string& name) {
  const std::string& path = Shell().CurrentFilePath;
  return !path.empty() && !name.empty() && name == Shell().CurrentFileName &&
         name == FileBaseName(path);
}

bool HasExtension(const std::string& name) {
  const auto slash = name.rfind('/');
  const auto point = name.rfind('.');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  return point != std::string::npos && point > nameStart;
}

}  // namespace

void LinkDataFile(const std::string& path) {
  auto& shell = Shell();
  shell.CurrentDir = FileFolder(path);
  shell.CurrentFileName = FileBaseName(path);
  shell.CurrentFilePath = path;
}

void UnlinkDataFile() {
  Shell().CurrentFileName.clear();
  Shell().CurrentFilePath.clear();
}

std::string DataFileTarget(const std::string& name) {
  if (Linked(name)) return Shell().CurrentFilePath;
  if (HasExtension(name)) return name;
  return NormalizeFolder(Shell().CurrentDir) + name + "." + DataFileExt;
}

std::string CurrentDataFilePath() {
  const std::string& name = Shell().CurrentFileName;
  return name.empty() ? std::string() : DataFileTarget(name);
}

std::string CurrentDataFileName() {
  const std::string& name = Shell().CurrentFileName;
  if (Linked(name)) {
    const std::string& path = Shell().CurrentFilePath;
    return path.substr(FileFolder(path).size());
  }
  if (name.empty() || HasExtension(name)) return name;
  return name + "." + DataFileExt;
}

}  // namespace rg4
