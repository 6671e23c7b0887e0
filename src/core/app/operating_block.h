#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/seal/operating_inputs.h"

// The optional [Operating] block of a case file after its 52 lines: a line "[Operating]" and then
// "key=value" lines (ASCII, keys case-sensitive and in English, no blanks around "=", numbers in
// C-locale form with up to 10 significant digits). Written only when a key is set.
namespace rg4 {

inline constexpr const char* OperatingBlockHeader = "[Operating]";

// The block's lines with CR LF ends, or "" when no key is set. Unknown keys that were read are
// written back after the known ones, in their order.
std::string ComposeOperatingBlock(const OperatingInputs& inputs);

// Reads the block from lines[first...]: blank lines before it are skipped; no block (or only
// blank lines) gives empty inputs. A line that is not key=value, a duplicate key, a number that
// is not a C-locale number or a text that is not ASCII is an error (OEM text naming the line).
// Unknown keys are kept in inputs.UnknownKeys.
bool ParseOperatingBlock(const std::vector<std::string>& lines, std::size_t first,
                         OperatingInputs& inputs, std::string& error);

// A number as the block writes it: shortest C-locale form with up to 10 significant digits.
std::string OperatingNumber(double value);

}  // namespace rg4
