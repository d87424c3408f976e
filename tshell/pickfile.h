// tshell/pickfile: the file selector: lists the reports of the data directory and leaves the command that opens, creates or prints one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tshell {

struct report_entry {
    std::string name;  // "ELM12.ERC"
    std::uint64_t size = 0;
    std::int64_t mtime = 0;
};

// The reports ("*." + form_ext) of the data directory, sorted by name.
std::vector<report_entry> list_reports();

// A typed name as a report name: upper case, the form's extension added
// when there is none; false when it is no valid 8.3 name.
bool report_name_from_input(std::string_view typed, std::string& name);
// The addenda file of a report: its extension with the last character replaced by "A".
std::string addenda_name(std::string_view report_name);

// The commands the selector leaves for tshell.
std::string open_command(std::string_view report_name);
std::string create_command(std::string_view report_name);
std::string print_command(std::string_view report_name);
constexpr std::string_view selector_command = "pickfile.exe";

// The whole program once the shell segment is validated; returns the exit code.
int run_pickfile();

}  // namespace tshell
