// tshell/segment_image: the bytes of a fresh shell segment built from the settings.
#pragma once

#include <cstdint>
#include <vector>

#include "tshell/config.h"

namespace tshell {

// segment_size bytes: empty command slots, signature and the entry program's
// id, then the shell block with every field tshell.ini sets.
std::vector<std::uint8_t> build_segment(const config& cfg);

}  // namespace tshell
