#include "formfill/startup.h"

#include <cstring>

#include "console/fatal.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/addenda_file.h"
#include "form/definition.h"
#include "form/file_util.h"
#include "form/model.h"
#include "form/nav_state.h"
#include "form/navigate.h"
#include "form/report_file.h"
#include "form/report_state.h"
#include "form/screen_store.h"
#include "formfill/leave.h"
#include "formfill/services.h"
#include "formfill/state.h"
#include "host/dospath.h"
#include "host/process.h"
#include "host/terminal.h"
#include "shell/block.h"
#include "shell/paths.h"
#include "shell/segment.h"

namespace formfill {
namespace {

namespace off = shell::off;
namespace key = console::key;

constexpr std::size_t max_report_name = 79;

void fatal_from_toolkit(int code, const std::string& message) { leave_program(code, message); }

// The key script ran out (the host layer has taken the last snap): leave as
// after any other stop, without saving.
void script_ran_out() { leave_program(3, ""); }

// One try at the report and its addenda, for when no question can be asked.
void save_once() {
    form::record_position();
    form::write_report(form::report().report_path);
    form::save_addenda();
}

// The terminal went away or the system is shutting down: keep what was
// typed, as an autosave would, and leave quietly.
void hang_up() {
    if (state().report_open) save_once();
    leave_program(0, "");
}

// The allocator's last word before it stops the program.
void save_before_stop(bool with_retry) {
    if (!state().report_open) return;
    if (with_retry)
        form::write_report_with_retry();
    else
        save_once();
}

bool defaults_addenda_exist() {
    const std::string name = form::companion_path("DEFAULTS", 'A');
    return form::file_exists(shell::build_path(off::defaults_drive, off::defaults_dir, name)) ||
           form::file_exists(shell::build_path(off::addenda_drive, off::addenda_dir, name));
}

}  // namespace

int start_up(int argc, char** argv) {
    // Ctrl-C, Ctrl-Break and the print-screen key are the host layer's:
    // it ignores the first two and defers the third to the key wait.
    host::dos_init();
    host::terminal_start();
    console::set_fatal_handler(fatal_from_toolkit);
    host::set_script_end_handler(script_ran_out);
    host::set_hangup_handler(hang_up);

    switch (shell::check_shell(shell::program_id_formfill)) {
    case shell::shell_status::no_segment:
        leave_program(1, "MUST RUN WITH TSHELL");
    case shell::shell_status::improper_logon:
        leave_program(1, "Improper Logon");
    case shell::shell_status::ok:
        break;
    }

    run_state& st = state();
    form::report_state& rs = form::report();
    if (argc > 1) rs.report_name.assign(argv[1], strnlen(argv[1], max_report_name));
    if (argc > 2) st.second_arg = argv[2];
    form::init_screen_store();
    form::reset_addenda();

    form::select_section(0);
    form::nav().letter = 0;
    form::nav().saved_page_offset = 0;
    form::nav().field = -1;
    form::nav().autosave_counter = shell::block_byte(off::autosave_pages);
    form::nav().save_on_exit = true;

    if (rs.report_name.empty()) leave_program(0, "Loading Previous Program...");

    // The swap files carry the report's name, so they are made once it is known.
    form::create_screen_swap_file(rs.report_name);
    form::create_addenda_swap_file(rs.report_name);
    install_services();
    console::set_save_report_handler(save_before_stop);

    form::load_form_definition();
    console::put_text(12, 22, "Loading Report - Please Wait...(   )", 9);
    rs.report_path = shell::report_path(rs.report_name);

    const bool create = st.second_arg == "create";
    const form::report_open opened = form::open_report(rs.report_path);
    st.report_open = true;
    int start_key = key::enter;
    if (opened == form::report_open::created || create) {
        form::select_section(0);
        start_key = static_cast<unsigned char>(form::current_section().screen_letters.front());
        rs.menu_first = false;
    }
    form::load_addenda(create);
    if (create && defaults_addenda_exist()) form::save_addenda();

    form::nav_state& nv = form::nav();
    if (form::in_list(start_key, form::current_section().screen_letters) != 0) {
        clear_saved_position();
        rs.resume = false;
    } else if (start_key != key::f3 && start_key != key::esc && !rs.menu_first) {
        start_key = static_cast<unsigned char>(rs.saved_letter);
        nv.saved_letter = rs.saved_letter;
        nv.saved_page_offset = rs.saved_page;
        nv.saved_field = rs.start_field;
        rs.resume = true;
    }

    if (st.second_arg == "DRAW" || st.second_arg == "APEX") {
        if (sketch_import()) sketch_import()(st.second_arg);
    }
    return start_key;
}

}  // namespace formfill
