#include "core/help/help_files.h"

#include "core/base/configuration.h"
#include "core/help/help_folder.h"
#include "core/util/file_tests.h"
#include "core/util/paths.h"

namespace rg4 {

std::string HelpFilePathFor(const std::string& name) {
  const std::string preferred = HelpFolder() + name;
  if (FileReadable(preferred)) return preferred;
  const std::string base = NormalizeFolder(Config().PltDir) + name;
  return FileReadable(base) ? base : preferred;
}

}  // namespace rg4
