#include "core/help/help_folder.h"

#include "core/base/configuration.h"
#include "core/base/languages.h"
#include "core/util/file_tests.h"
#include "core/util/paths.h"

namespace rg4 {

std::string HelpFolder() {
  const std::string base = NormalizeFolder(Config().PltDir);
  if (Config().Language == LanguageEnglish && FolderExists(base + "en")) return base + "en/";
  return base;
}

}  // namespace rg4
