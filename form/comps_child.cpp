// form/comps_child: running the comparables program as a child from a grid page, when the shell block asks for it.
#include "form/comps_child.h"

#include "console/fatal.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/file_util.h"
#include "form/nav_state.h"
#include "form/questions.h"
#include "form/report_file.h"
#include "form/report_state.h"
#include "host/exec.h"
#include "shell/block.h"
#include "shell/paths.h"

namespace form {

std::string comps_command_tail(std::string_view report_name, bool do_export) {
    std::string tail = " " + std::string(report_name);
    if (do_export) tail += " -A";
    return tail;
}

bool run_comps_child(int key) {
    if (!ask_comps_question(key)) {
        nav().save_on_exit = true;
        return false;
    }
    save_report_now();
    const std::string& path = report().report_path;
    // The program comes from the programs' directory, as the next command
    // would take it: a COMPS.EXE planted in a data directory never runs.
    // TSHELL_SEG is inherited, so the child finds the shell segment as we did.
    const std::string program = shell::build_path(shell::off::prog_drive, shell::off::prog_dir, "COMPS.EXE");
    host::exec_result result;
    host::run_program(program, host::split_dos_args(comps_command_tail(report().report_name, key == console::key::alt_e)),
                      {}, result);
    while (!file_exists(path)) {
        console::put_text_centred(12, "Please Re-Insert Data Disk and", 9);
        console::put_text_centred(13, "Strike a Key When Ready...", 9);
        console::get_key();
    }
    header_read header;
    if (!read_report_header(path, header)) console::fatal_exit(2, "Unable to reload report file:  " + path);
    console::clear_screen(11);
    return true;
}

}  // namespace form
