/*
 * Drives tshell::run_commands through scripted chains without starting a real program. A case
 * lists the commands that must be started, in order, and the exec callback plays each program: it
 * checks the command and the segment it was handed, then writes the next and return commands into
 * their slots. The notice callback collects messages. The result, the number of steps used and the
 * notices are compared after the chain has ended.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/block.h"
#include "shell/segment.h"
#include "tshell/runner.h"

namespace {

// One program run: what tshell must start, and what the program leaves.
struct step {
    std::string command;
    std::string next, ret;
    // Nonzero stands for a program that did not start; the exec callback then leaves both command
    // slots untouched.
    int dos_error = 0;
    int exit_code = 0;
};

struct chain_case {
    const char* what;
    bool headless;
    std::vector<step> steps;
    std::vector<std::string> notices;
    int code;
};

}  // namespace

TEST(runner, runs_the_chain_the_programs_leave) {
    // In the second case PRTFORM replaces the waiting return command pickfile.exe by its own, so
    // after DOCPRN.COM the chain goes to the J~1~2 restart and ends there, without another
    // pickfile.exe.
    const chain_case cases[] = {
        {"open, print, back, quit", true,
         {{"pickfile.exe", "P:\\FORMFILL A.ERC", ""},
          {"P:\\FORMFILL A.ERC", "P:\\PRTFORM A.ERC", "P:\\FORMFILL A.ERC"},
          {"P:\\PRTFORM A.ERC", "", ""},
          {"P:\\FORMFILL A.ERC", "pickfile.exe", ""},
          {"pickfile.exe", "", ""}},
         {},
         0},
        {"a print restart keeps its own return", true,
         {{"pickfile.exe", "P:\\PRTFORM A.ERC", "pickfile.exe"},
          {"P:\\PRTFORM A.ERC", "C:\\DOCPRN.COM X", "P:\\PRTFORM A.ERC J~1~2"},
          {"C:\\DOCPRN.COM X", "", ""},
          {"P:\\PRTFORM A.ERC J~1~2", "", ""}},
         {},
         0},
        {"missing program falls back to the return command", true,
         {{"P:\\FORMFILL A.ERC", "P:\\PRTFORM A.ERC", "P:\\FORMFILL A.ERC"},
          {"P:\\PRTFORM A.ERC", "", "", 2},
          {"P:\\FORMFILL A.ERC", "", ""}},
         {"Cannot run P:\\PRTFORM: program not found"},
         0},
        {"missing program without a return ends", true,
         {{"pickfile.exe", "COMPS.EXE A.ERC", ""}, {"COMPS.EXE A.ERC", "", "", 2}},
         {"Cannot run COMPS.EXE: program not found"},
         0},
        {"not executable", true,
         {{"pickfile.exe", "", "", 5}},
         {"Cannot run pickfile.exe: program cannot be started"},
         0},
        {"script ran out stops the chain", true,
         {{"pickfile.exe", "P:\\FORMFILL A.ERC", "", 0, 3}},
         {},
         3},
        {"exit 3 with a person at the keys goes on", false,
         {{"pickfile.exe", "P:\\FORMFILL A.ERC", "", 0, 3}, {"P:\\FORMFILL A.ERC", "", ""}},
         {},
         0},
        {"other exit codes go on", true,
         {{"pickfile.exe", "P:\\FORMFILL A.ERC", "", 0, 1}, {"P:\\FORMFILL A.ERC", "", ""}},
         {},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The 0xEE fill proves that the empty slots and the ids checked below were written by
        // run_commands and were not there from the start.
        std::vector<std::uint8_t> seg(shell::segment_size, 0xEE);
        std::size_t at = 0;
        std::vector<std::string> notices;
        const auto exec = [&](const std::string& command) {
            EXPECT_LT(at, c.steps.size()) << "ran too many programs: " << command;
            // EXPECT_LT does not leave the lambda, so this return keeps the next line from reading
            // past the steps.
            if (at >= c.steps.size()) return tshell::run_outcome{0, 3};
            const step& s = c.steps[at++];
            EXPECT_EQ(command, s.command);
            // Every program finds empty slots and the entry program's id.
            EXPECT_EQ(seg[shell::seg_next_command], 0);
            EXPECT_EQ(seg[shell::seg_return_command], 0);
            EXPECT_EQ(seg[shell::seg_signature], 0xAA);
            EXPECT_EQ(seg[shell::seg_program_id], 171);
            seg[shell::seg_program_id] = 0;  // a program may change it; tshell sets it again
            if (s.dos_error == 0) {
                shell::put_command(seg.data(), shell::seg_next_command, s.next);
                shell::put_command(seg.data(), shell::seg_return_command, s.ret);
            }
            return tshell::run_outcome{s.dos_error, s.exit_code};
        };
        const auto notice = [&](const std::string& m) { notices.push_back(m); };
        EXPECT_EQ(tshell::run_commands(seg.data(), c.steps.front().command, exec, notice, c.headless), c.code);
        // Catches a chain that ended too early, which the checks inside exec cannot see.
        EXPECT_EQ(at, c.steps.size());
        EXPECT_EQ(notices, c.notices);
    }
}
