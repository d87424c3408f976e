/*
 * Chains programs that name their successor in the segment's slots instead of starting it
 * themselves. Each round clears the slots, runs one command through exec and reads them back
 * before the next round clears them again.
 */
#include "tshell/runner.h"

#include "host/dospath.h"
#include "shell/block.h"
#include "shell/segment.h"

namespace tshell {

namespace {

// For " COMPS.EXE A" this is "COMPS.EXE". With no blank after the word, the count runs past the
// end and substr takes the rest.
std::string program_word(const std::string& command) {
    const auto start = command.find_first_not_of(' ');
    if (start == std::string::npos) return {};
    return command.substr(start, command.find(' ', start) - start);
}

void prepare(std::uint8_t* segment) {
    shell::put_command(segment, shell::seg_next_command, "");
    shell::put_command(segment, shell::seg_return_command, "");
    segment[shell::seg_program_id] = shell::program_id_formfill;
    segment[shell::seg_signature] = shell::signature_value;
}

}  // namespace

std::string cannot_run_message(const std::string& command, int dos_error) {
    std::string why;
    switch (dos_error) {
    case host::doserr::file_not_found:
    case host::doserr::path_not_found:
    case host::doserr::invalid_drive: why = "program not found"; break;
    case host::doserr::access_denied: why = "program cannot be started"; break;
    default: why = "DOS error " + std::to_string(dos_error); break;
    }
    return "Cannot run " + program_word(command) + ": " + why;
}

int run_commands(std::uint8_t* segment, const std::string& first_command, const exec_fn& exec,
                 const notice_fn& notice, bool stop_on_script_end) {
    std::string command = first_command;
    // Outlives the round that set it. If the selector leaves a print command with itself as
    // return, the print program may leave nothing and the selector still runs next.
    std::string pending_return;
    while (!command.empty()) {
        prepare(segment);
        const run_outcome r = exec(command);
        std::string next, ret;
        if (r.dos_error != host::doserr::ok) {
            notice(cannot_run_message(command, r.dos_error));
        } else {
            if (stop_on_script_end && r.exit_code == script_ended_code) return script_ended_code;
            next = shell::read_command(segment, shell::seg_next_command);
            ret = shell::read_command(segment, shell::seg_return_command);
        }
        if (!ret.empty()) pending_return = ret;
        if (!next.empty()) {
            command = next;
        } else {
            command = pending_return;
            // Used once: without clearing it, quitting the selector would start it again and the
            // loop would not end.
            pending_return.clear();
        }
    }
    return 0;
}

}  // namespace tshell
