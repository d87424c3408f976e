// console/fatal: how the toolkit stops the program or asks it to save, without knowing which program it is in.
#pragma once

#include <string>

namespace console {

// formfill installs leave_program, prtform its error box. The default shows
// the message on row 23 and ends through host::exit_process.
using fatal_fn = void (*)(int code, const std::string& message);
void set_fatal_handler(fatal_fn fn);
[[noreturn]] void fatal_exit(int code, const std::string& message);

// Main-loop mark: while set, an allocation failure first writes the report
// and its addenda through the installed save routine.
void set_main_loop_mark(bool on);
bool main_loop_mark();

// with_retry: true asks Abort/Retry while the report write fails (heap
// exhaustion); false writes once (scratch exhaustion).
using save_fn = void (*)(bool with_retry);
void set_save_report_handler(save_fn fn);
void save_report_before_stop(bool with_retry);

}  // namespace console
