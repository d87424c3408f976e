// console/colours: colour numbers 0-15 and the attribute bytes the shell block assigns to them.
#pragma once

#include <cstdint>

namespace console {

// The attribute written for a colour number: entry (colour & 15) of the
// shell block's colour table, or of the built-in scheme when no shell block
// is attached (programs started directly, tests).
std::uint8_t colour_attr(int colour);

// Box shadows: colour 3's attribute with its nibbles swapped and blink
// cleared, so a shadow always contrasts with the frames it lies beside.
std::uint8_t shadow_attr();

// The built-in scheme (blue page background), exposed for tests.
std::uint8_t default_colour_attr(int colour);

}  // namespace console
