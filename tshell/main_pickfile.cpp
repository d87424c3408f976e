// pickfile: the file selector tshell runs first and whenever a program goes back to the list of reports.
#include "console/fatal.h"
#include "host/dospath.h"
#include "host/process.h"
#include "host/terminal.h"
#include "shell/block.h"
#include "shell/segment.h"
#include "tshell/pickfile.h"

int main() {
    host::terminal_start();
    host::dos_init();
    switch (shell::check_shell(shell::program_id_formfill)) {
    case shell::shell_status::ok: break;
    case shell::shell_status::no_segment: console::fatal_exit(1, "MUST RUN WITH TSHELL");
    case shell::shell_status::improper_logon: console::fatal_exit(1, "Improper Logon");
    }
    host::exit_process(tshell::run_pickfile());
}
