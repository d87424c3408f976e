#include "formfill/startup.h"

#include "console/fatal.h"
#include "form/model.h"
#include "form/nav_state.h"
#include "formfill/leave.h"
#include "formfill/state.h"
#include "host/dospath.h"
#include "host/process.h"
#include "host/terminal.h"
#include "shell/block.h"
#include "shell/segment.h"

#include <cstring>

namespace formfill {
namespace {

constexpr std::size_t max_report_name = 79;

void fatal_from_toolkit(int code, const std::string& message) { leave_program(code, message); }

// The key script ran out (the host layer has taken the last snap): leave as
// after any other stop, without saving.
void script_ran_out() { leave_program(3, ""); }

}  // namespace

void start_up(int argc, char** argv) {
    // Ctrl-C, Ctrl-Break and the print-screen key are the host layer's:
    // it ignores the first two and defers the third to the key wait.
    host::dos_init();
    host::terminal_start();
    console::set_fatal_handler(fatal_from_toolkit);
    host::set_script_end_handler(script_ran_out);

    switch (shell::check_shell(shell::program_id_formfill)) {
    case shell::shell_status::no_segment:
        leave_program(1, "MUST RUN WITH TSHELL");
    case shell::shell_status::improper_logon:
        leave_program(1, "Improper Logon");
    case shell::shell_status::ok:
        break;
    }

    run_state& st = state();
    if (argc > 1) st.report_name.assign(argv[1], strnlen(argv[1], max_report_name));
    if (argc > 2) st.second_arg = argv[2];

    form::select_section(0);
    form::nav().autosave_counter = shell::block_byte(shell::off::autosave_pages);
    form::nav().save_on_exit = true;

    if (st.report_name.empty()) leave_program(0, "Loading Previous Program...");
}

}  // namespace formfill
