// formfill/finish: after the main loop: the save at exit and the next and return commands left for tshell.
#pragma once

#include <string>
#include <string_view>

namespace formfill {

// What formfill leaves in the shell segment for the key that ended the main loop.
struct leave_commands {
    std::string next;
    std::string ret;      // empty: the return command is left alone
    std::string message;  // leave_program's message
};

// Alt-C, Alt-E, Alt-P, Alt-M (and the return command of Alt-R); every other
// key goes back to the file selector.
leave_commands commands_for_key(int key, std::string_view report_name);

// Alt-R: the picture viewer over the review file of the data directory, or
// the review program of the form (none for this form: empty).
std::string review_command(std::string_view report_name, bool picture_viewer);

// The report written at exit: the backup first (keep_backup), then the
// report with the Abort/Retry question, then the addenda file.
void save_at_exit();

// Clears the main-loop mark, saves when save_on_exit is set, leaves the
// commands for the key and ends the program with exit code 0.
[[noreturn]] void finish(int key);

}  // namespace formfill
