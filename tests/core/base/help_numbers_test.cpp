// The list of help numbers is complete: every help number written as a literal in a help call
// of the sources (SetDialogHelp(1050), ShowHelpText(1970, 1), SetHelpHint(label, 4110), a
// constant such as kSearchHelp = 2450) is in help::AllHelpNumbers, which the shipped-help test
// checks against the help files.
#include "core/base/help_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace rg4 {
namespace {

TEST(HelpNumbers, EveryLiteralOfAHelpCallIsListed) {
  const std::filesystem::path src = std::filesystem::path(RG4_SOURCE_DATA_DIR) / ".." / "src";
  const std::regex call(
      R"((SetDialogHelp|ShowHelpText|GetHelpText|SetHelpHint|ShowDialogHelp|LookUpHelpText|AddFooter|AddRow)\s*\([^;]*?\b([1-9][0-9]{3})\b)");
  const std::regex constant(R"((?:k\w*Help\w*|helpNumber)\s*=\s*([1-9][0-9]{3})\b)");
  int found = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(src)) {
    const auto ext = file.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    if (file.path().filename() == "help_numbers.h") continue;
    std::ifstream in(file.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (const std::regex* re : {&call, &constant}) {
      for (auto it = std::sregex_iterator(s.begin(), s.end(), *re); it != std::sregex_iterator();
           ++it) {
        const int number = std::stoi((*it)[it->size() - 1].str());
        if (number == 9500) continue;  // the base of the table topics, not a topic
        ++found;
        EXPECT_NE(std::find(help::AllHelpNumbers.begin(), help::AllHelpNumbers.end(), number),
                  help::AllHelpNumbers.end())
            << file.path().filename() << " uses help number " << number;
      }
    }
  }
  EXPECT_GT(found, 20);  // the scan sees the sources
}

TEST(HelpNumbers, AreMultiplesOfFiveAndListedOnce) {
  std::vector<int> numbers(help::AllHelpNumbers.begin(), help::AllHelpNumbers.end());
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
  for (const int n : numbers) EXPECT_EQ(n % 5, 0) << n;
}

}  // namespace
}  // namespace rg4
