#pragma once

#include <optional>
#include <string_view>

namespace rg4 {

// As ParseReal (the first comma becomes a point, leading blanks and a plus sign are taken), but a
// text that is not a number gives nothing rather than 0; a blank text reads as 0. Input fields
// use it to refuse what the user typed instead of taking it as 0.
std::optional<double> ReadReal(std::string_view text);

}  // namespace rg4
