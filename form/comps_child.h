// form/comps_child: running the comparables program as a child from a grid page, when the shell block asks for it.
#pragma once

#include <string>
#include <string_view>

namespace form {

// The command tail handed to the comparables program: blank, report name,
// " -A" for an export.
std::string comps_command_tail(std::string_view report_name, bool do_export);

// Alt-C / Alt-E on a grid page with the child option set: the question, the
// save, the child run and the report read again; the screen is then clear
// and true tells the caller to draw the page again. False when the user
// said no (save_on_exit is then set). A report that cannot be read again
// ends the program (exit 2).
bool run_comps_child(int key);

}  // namespace form
