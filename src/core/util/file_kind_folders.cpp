#include "core/util/file_kind_folders.h"

#include <array>

#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/util/format.h"
#include "core/util/paths.h"

namespace rg4 {

namespace {

std::array<std::string, FileKindCount>& Remembered() {
  static std::array<std::string, FileKindCount> folders;
  return folders;
}

std::string& Slot(FileKind kind) {
  return Remembered()[static_cast<std::size_t>(kind)];
}

bool Blank(const std::string& folder) {
  return RemoveBlanks(folder).empty();
}

// A kind's own folder, where it has one: the configured CAD folder; for configuration files the
// folder the configuration came from (the caller's fallback).
std::string OwnFolder(FileKind kind, const std::string& fallback) {
  if (kind == FileKind::Cad && !Blank(Config().CadDir)) return NormalizeFolder(Config().CadDir);
  if (kind == FileKind::Configuration) return fallback;
  return {};
}

}  // namespace

std::string FileKindStartFolder(FileKind kind, const std::string& fallback) {
  if (!Slot(kind).empty()) return Slot(kind);
  if (const std::string own = OwnFolder(kind, fallback); !own.empty()) return own;
  if (!Blank(Shell().CurrentDir)) return NormalizeFolder(Shell().CurrentDir);
  return fallback;
}

void RememberFileKindFolder(FileKind kind, const std::string& chosenPath) {
  const std::string folder = FileFolder(chosenPath);
  if (!folder.empty()) Slot(kind) = folder;
}

void ResetFileKindFolders() {
  for (auto& folder : Remembered()) folder.clear();
}

std::optional<std::string> ChooseOpenFileOfKind(FileKind kind, const FileFilter& filter,
                                                const std::string& fallback) {
  auto chosen = CurrentPlatform().ChooseOpenFile(FileKindStartFolder(kind, fallback), filter);
  if (chosen && !chosen->empty()) RememberFileKindFolder(kind, *chosen);
  return chosen;
}

std::optional<std::string> ChooseSaveFileOfKind(FileKind kind, const std::string& proposedName,
                                                const FileFilter& filter,
                                                const std::string& fallback) {
  auto chosen =
      CurrentPlatform().ChooseSaveFile(FileKindStartFolder(kind, fallback), proposedName, filter);
  if (chosen && !chosen->empty()) RememberFileKindFolder(kind, *chosen);
  return chosen;
}

}  // namespace rg4
