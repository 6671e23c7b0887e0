#pragma once

#include <string>
#include <vector>

// The help pictures of the program, drawn from their geometry in German or English.
namespace rg4tools {

enum class Lang { De, En };

struct Picture {
  std::string name;    // file name without ".plt"
  std::string infoDe;  // index description (UTF-8)
  std::string infoEn;
  bool hasWords = true;  // pictures without words exist once, in the German folder
  std::string (*draw)(Lang);
};

// Every picture, in index order.
const std::vector<Picture>& HelpPictures();

}  // namespace rg4tools
