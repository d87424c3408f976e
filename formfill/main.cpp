#include "formfill/leave.h"
#include "formfill/startup.h"
#include "shell/block.h"
#include "shell/segment.h"

int main(int argc, char** argv) {
    formfill::start_up(argc, argv);
    // Report entry arrives with the page navigator; until then a report
    // argument is refused rather than opened half-way, and the user goes
    // back to the file selector instead of out of the system.
    shell::set_next_command(shell::block_byte(shell::off::use_preface) ? "preface.exe" : "pickfile.exe");
    formfill::leave_program(1, "Report entry is not available in this build.");
}
