// Writes the help pictures (name.plt) and their index (rg4.dbh) into a help folder: German in the
// folder itself, English in its "en/" subfolder. With --check it compares instead and lists the
// files that differ from what it would write.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/util/oem.h"
#include "pictures.h"

namespace fs = std::filesystem;
using rg4tools::Lang;

namespace {

std::string IndexText(Lang l) {
  std::string text;
  for (const auto& p : rg4tools::HelpPictures())
    text +=
        "\"" + p.name + "\",\"" + rg4::DisplayToOem(l == Lang::De ? p.infoDe : p.infoEn) + "\"\r\n";
  return text;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return in ? s.str() : std::string("\x01missing");
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::string(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::fprintf(stderr, "usage: %s [--check] help-folder\n", argv[0]);
    return 2;
  }
  const fs::path folder = argv[argc - 1];
  std::vector<std::pair<fs::path, std::string>> files;
  for (const auto& p : rg4tools::HelpPictures()) {
    files.emplace_back(folder / (p.name + ".plt"), p.draw(Lang::De));
    if (p.hasWords) files.emplace_back(folder / "en" / (p.name + ".plt"), p.draw(Lang::En));
  }
  files.emplace_back(folder / "rg4.dbh", IndexText(Lang::De));
  files.emplace_back(folder / "en" / "rg4.dbh", IndexText(Lang::En));

  int differing = 0;
  for (const auto& [path, text] : files) {
    if (check) {
      if (ReadFile(path) != text) {
        std::printf("out of date: %s\n", path.string().c_str());
        ++differing;
      }
      continue;
    }
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  if (differing)
    std::printf("run rg4_make_help_pictures %s to write them\n", folder.string().c_str());
  return differing ? 1 : 0;
}
