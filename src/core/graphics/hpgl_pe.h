#pragma once

#include <cstdint>
#include <optional>

#include "core/graphics/hpgl_input.h"

// Numbers of the encoded polyline ("PE"): base-64 digits in 8-bit mode, base-32 digits in 7-bit
// mode, least significant digit first, the last digit taken from the "final" range; the lowest
// bit of the sum carries the sign.
namespace rg4 {

// Decodes one number whose first character first has been read already. Characters that are
// no digit of the mode are skipped; nullopt when a ";" or the end of the input cuts the number
// off (the ";" is consumed).
std::optional<std::uint64_t> ReadPeNumber(HpglInput& in, int first, bool sevenBit);

// The signed value of an encoded sum: v / 2 when v is even, (1 − v) / 2 when odd.
double PeSigned(std::uint64_t v);

}  // namespace rg4
