#include "formfill/finish.h"

#include <array>
#include <cstdio>

#include "console/colours.h"
#include "console/fatal.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/nav_state.h"
#include "form/navigate.h"
#include "form/report_file.h"
#include "form/report_state.h"
#include "formfill/leave.h"
#include "shell/block.h"
#include "shell/paths.h"
#include "shell/segment.h"

namespace formfill {
namespace {

namespace off = shell::off;
namespace key = console::key;

// Programs that review a report on screen, by the form identifier at the
// start of its header. This form has none.
struct review_program {
    std::string_view form_id;
    std::string_view command_template;
};
constexpr std::array<review_program, 0> review_programs{};

// Programs are named through build_path, so that "0:" and empty drive and
// directory fields give a command tshell can run, as the file selector's do.
std::string entry_command(std::string_view report_name) {
    return shell::build_path(off::prog_drive, off::prog_dir, shell::block_string(off::entry_prog, shell::entry_prog_size)) +
           " " + std::string(report_name);
}

std::string sibling_command(std::string_view program, std::string_view report_name) {
    return shell::build_path(off::prog_drive, off::prog_dir, program) + " " + std::string(report_name);
}

// A command that does not fit its slot is named on row 23 and nothing is
// left for tshell: a cut command could start the wrong program or file.
bool place_commands(const leave_commands& c) {
    std::string refused;
    if (!shell::set_next_command(c.next)) {
        refused = c.next;
    } else if (!c.ret.empty() && !shell::set_return_command(c.ret)) {
        shell::set_next_command("");
        refused = c.ret;
    }
    if (refused.empty()) return true;
    console::put_text(23, 0, std::string(80, ' '), 11);
    console::put_text(23, 0, "Command too long: " + refused, 9);
    console::put_text(24, 0, "Hit RETURN when ready", 9);
    while (console::get_key() != key::enter) {
    }
    return false;
}

[[noreturn]] void leave_for_review(const std::string& report_name) {
    const std::string next = review_command(report_name, form::nav().review_viewer);
    if (place_commands({next, entry_command(report_name), ""})) {
        console::put_text(24, 0, "On-Screen Review Master...Please Wait...", 9);
        console::set_cursor(24, 40);
    }
    leave_program(0, "");
}

}  // namespace

leave_commands commands_for_key(int k, std::string_view report_name) {
    const std::string back = entry_command(report_name);
    switch (k) {
    case key::alt_c:
        return {sibling_command("COMPS.EXE", report_name), back, "Loading Comps Import Program..."};
    case key::alt_e:
        return {sibling_command("COMPS.EXE", report_name) + " -A", back, "Loading Comps Export Program..."};
    case key::alt_p:
        return {shell::build_path(off::print_drive, off::print_dir, shell::block_string(off::print_prog, shell::print_prog_size)) +
                    " " + std::string(report_name),
                back, "Loading Print Program..."};
    case key::alt_m:
        return {sibling_command("MLS.EXE", report_name), back, "Loading MLS Program..."};
    case key::alt_r:
        return {"", back, ""};
    default:
        return {shell::block_byte(off::use_preface) ? "preface.exe" : "pickfile.exe", "", "Loading File Selector..."};
    }
}

std::string review_command(std::string_view report_name, bool picture_viewer) {
    if (picture_viewer) {
        std::string file = shell::build_path(off::data_drive, off::data_dir, report_name);
        const auto name_start = file.find_last_of("\\:");
        const auto point = file.find('.', name_start == std::string::npos ? 0 : name_start + 1);
        if (point != std::string::npos) file.erase(point);
        file += ".$R$";
        char command[160];
        std::snprintf(command, sizeof command, "VIEW.EXE %s /S:3 /B /A1:%d /A2:%d /A3:%d", file.c_str(),
                      console::colour_attr(7), console::colour_attr(2), console::colour_attr(5));
        return command;
    }
    const std::string form_id(form::form_identifier);
    for (const review_program& p : review_programs) {
        if (p.form_id != form_id) continue;
        std::string out;
        shell::expand_command_vars(p.command_template, report_name, out);
        return out;
    }
    return {};
}

void save_at_exit() {
    form::report_state& rs = form::report();
    rs.report_path = shell::report_path(rs.report_name);
    // The backup is a copy: a failed backup leaves the report as it was and
    // the save below still runs.
    form::keep_backup(rs.report_path);
    form::write_report_with_retry();
}

void finish(int k) {
    console::set_main_loop_mark(false);
    form::nav().in_main_loop = false;
    if (form::nav().save_on_exit) save_at_exit();
    const std::string& name = form::report().report_name;
    if (k == key::alt_r) leave_for_review(name);
    const leave_commands c = commands_for_key(k, name);
    leave_program(0, place_commands(c) ? c.message : "");
}

}  // namespace formfill
