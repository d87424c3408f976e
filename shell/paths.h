// shell/paths: DOS paths and commands built from the shell block's directory pairs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace shell {

// Drive field + directory field + file name. "0:" in either field stands
// for home_drive / home_dir; an empty drive is the current drive ("X:"); an
// empty directory is that drive's current directory with a trailing backslash.
std::string build_path(std::size_t drive_offset, std::size_t dir_offset, std::string_view file_name);

// Copies the template, replacing "&LTYPE&" (DOS variable PRINTER), "&DATPATH&"
// (the data directory) and "&FILE&" (the report name), case-insensitively.
// Without PRINTER the expansion stops there and returns false; out then
// holds what was expanded so far.
bool expand_command_vars(std::string_view command_template, std::string_view report_name, std::string& out);

// A report whose name begins with the 8 letters "DEFAULTS" (any case) lives
// in the defaults directory, every other report in the data directory.
bool is_defaults_report(std::string_view report_name);
std::string report_path(std::string_view report_name);

}  // namespace shell
