// host/process: the one way a program of the system ends, and what must happen on the way out.
#pragma once

namespace host {

using cleanup_fn = void (*)();

// Registers work for the way out (swap files, key script, DOS state, the
// terminal); exit_process runs them last-registered first, each once.
void at_exit(cleanup_fn fn);

// Runs the cleanups and ends the process with the code. Safe to call from
// any path, including a signal handler's deferred exit.
[[noreturn]] void exit_process(int code);

// Called when a headless key script runs out while a key is wanted. The
// program installs its own exit routine (formfill: leave_program with 3 and
// no saving); the default takes a last snap and calls exit_process(3).
using script_end_fn = void (*)();
void set_script_end_handler(script_end_fn fn);
// The last snap is taken before the program's handler runs, so a handler
// only has to leave; when it returns, exit_process(3) follows.
[[noreturn]] void script_ended();

// SIGHUP/SIGTERM: the program's save-and-leave routine, run at the next key
// wait (never inside the signal handler). Default: exit_process(1).
using hangup_fn = void (*)();
void set_hangup_handler(hangup_fn fn);

// Catches SIGHUP/SIGTERM into a pending flag (terminal_start does this).
void install_hangup_signals();
// Runs the hangup handler when a signal is pending; the key wait calls it.
void check_hangup();

}  // namespace host
