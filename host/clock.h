// host/clock: the date and time the programs see, fixed by ERC_NOW for tests.
#pragma once

#include <string_view>

#include "host/keys.h"

namespace host {

// Reads "YYYY-MM-DDTHH:MM:SS"; false when the text is not such a time.
bool parse_fixed_time(std::string_view text, dos_time& out);
// True when ERC_NOW fixes the clock: timed waits then take no real time.
bool time_is_fixed();

}  // namespace host
