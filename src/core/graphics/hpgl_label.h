#pragma once

#include <string>
#include <string_view>

namespace rg4 {

// Longest label drawn (the longest text the OEM conversion passes); the rest of a longer one is
// read and dropped.
inline constexpr std::size_t HpglLabelMax = 254;

// The label text of character set 3: "}" is not stored but turns the character before it into
// its umlaut (A O U a o u, as OEM bytes); other sets keep the text as it is.
std::string ApplyCharacterSet(std::string_view text, int characterSet);

}  // namespace rg4
