// host/doscmd: the system's own small DOS command interpreter (the default COMSPEC "COMMAND.COM") and the way to any other.
#pragma once

#include <string_view>

#include "host/exec.h"

namespace host {

// Carries out one command line: %NAME% from the DOS environment, "> file",
// ">> file" and "< file" on DOS paths (devices too: "> PRN", "> NUL"), the
// built-ins COPY, TYPE, DEL/ERASE, REN/RENAME, MD/MKDIR, RD/RMDIR,
// CD/CHDIR, ECHO, SET, IF [NOT] EXIST and "X:", and any other command as a
// program through host/exec. Built-ins end with exit code 0 or 1, a
// program with its own. Returns 0 when the command ran, else the DOS error
// (2 for "Bad command or file name"), which is then the exit code as well.
int run_dos_command(std::string_view command_line, exec_result& result);

// What system() did: the command line through the interpreter COMSPEC names.
//   unset/empty or "COMMAND.COM" (any case, any directory): run_dos_command;
//   a host path ("/bin/sh", starting with '/': only tshell.ini names one):
//     that shell with "-c" and the line, every %NAME% value single-quoted;
//   anything else: that DOS program with "/C" and the line.
// Returns a DOS error only when the interpreter itself cannot be started;
// what the command did is in `result`.
int run_comspec(std::string_view comspec, std::string_view command_line, exec_result& result);

}  // namespace host
