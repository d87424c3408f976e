// console/help: the paged help screens read from the help file.
#pragma once

#include <cstddef>
#include <string_view>

namespace console {

// Help file layout: screens of 8 skipped bytes then 25x80 pairs of
// character and colour number.
constexpr std::size_t help_screen_skip = 8;
constexpr std::size_t help_screen_bytes = 4008;

// Shows the screen (screen 0 when the number is beyond the file) over the
// whole display; Up/PgUp and Down/PgDn page, any other key closes. A missing
// file or a failed read beeps and closes.
void show_help(std::string_view dos_file_name, int screen);

}  // namespace console
