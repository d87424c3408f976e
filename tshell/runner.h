// tshell/runner: runs the file selector, then whatever the programs leave in the command slots.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tshell {

// What starting one command gave: a DOS error when it could not be started
// (2 not found, 5 not executable, ...), else the program's exit code.
struct run_outcome {
    int dos_error = 0;
    int exit_code = 0;
};
using exec_fn = std::function<run_outcome(const std::string& command)>;
using notice_fn = std::function<void(const std::string& message)>;

// The exit code a program of ours ends with when its headless key script ran out.
constexpr int script_ended_code = 3;

// Before each command the slots are cleared and the signature and program
// id set; afterwards a return command becomes the pending one, and the next
// command runs, else the pending return, else the loop ends. A command that
// cannot be started is reported through notice and counts as one that left
// nothing, so the user comes back through the pending return. Returns
// tshell's exit code: 0, or 3 when stop_on_script_end and a program ended with 3.
int run_commands(std::uint8_t* segment, const std::string& first_command, const exec_fn& exec,
                 const notice_fn& notice, bool stop_on_script_end);

// "Cannot run COMPS.EXE: program not found" and its kin.
std::string cannot_run_message(const std::string& command, int dos_error);

}  // namespace tshell
