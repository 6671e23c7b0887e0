#include "core/help/help_picture.h"

#include <filesystem>

#include "core/base/configuration.h"
#include "core/cad/cad_code.h"
#include "core/graphics/display_list.h"
#include "core/graphics/hpgl.h"
#include "core/help/help_folder.h"
#include "core/util/format.h"
#include "core/util/paths.h"

namespace rg4 {
namespace {

bool IsFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string HelpPicturePath(const std::string& name) {
  // The name comes from help and index files: it names a file of the help folder, never a path.
  const std::size_t slash = name.find_last_of("/\\");
  const std::string file =
      LowerAscii(slash == std::string::npos ? name : name.substr(slash + 1)) + ".plt";
  const std::string folder = HelpFolder();
  if (IsFile(folder + file)) return folder + file;
  const std::string base = NormalizeFolder(Config().PltDir);
  if (base != folder && IsFile(base + file)) return base + file;
  return folder + file;
}

void ShowHelpPictureFile(const std::string& path) {
  // Cleared first: the window entry of the limits belongs to the new list.
  gw::Clear();
  gw::Header(0, 0, HelpPictureWidth, HelpPictureHeight);
  PlotHpgl(path);
  gw::ClearViewPort();
}

void ShowHelpPicture(const std::string& name) {
  Cad().drawingKind = 1;
  ShowHelpPictureFile(HelpPicturePath(name));
}

}  // namespace rg4
