// shell/segment: attaching the shell segment named by TSHELL_SEG, checking it, and its two command slots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

enum class shell_status { ok, no_segment, improper_logon };

// Maps TSHELL_SEG ("path" or "path@offset") shared, checks the offset,
// signature and program id, and on success reads the release version from
// the map file in the current directory. The caller turns a failure into
// its fatal exit ("MUST RUN WITH TSHELL" / "Improper Logon", exit 1).
shell_status check_shell(std::uint8_t program_id);

// The whole segment once check_shell returned ok, else nullptr.
std::uint8_t* validated_segment();

// "1.63.??" until the map file supplies another (at most 15 characters).
const std::string& release_version();

// The command slots hold at most 124 characters and two NULs. A command
// that does not fit is refused (false) and the slot is left as it was;
// nothing happens without a valid segment.
constexpr std::size_t max_command_length = 124;
bool set_next_command(std::string_view command);
bool set_return_command(std::string_view command);
std::string get_next_command();
std::string get_return_command();

// The slot rules over any segment buffer of segment_size bytes (tshell
// fills and reads the segment it owns through these). slot is
// seg_next_command or seg_return_command.
bool put_command(std::uint8_t* segment, std::size_t slot, std::string_view command);
std::string read_command(const std::uint8_t* segment, std::size_t slot);

}  // namespace shell
