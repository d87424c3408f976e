// host/exec: a DOS command line run as a host child process, without any host shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

struct exec_result {
  int exit_code = 0;
  bool abnormal = false;  // ended by a signal (DOS: Ctrl-C or a hard error); exit_code is then 128 + signal
};

// Words as DOS C programs split a command tail: blanks separate, double
// quotes group (and are dropped), a backslash is an ordinary character.
std::vector<std::string> split_dos_args(std::string_view tail);

// The host file a DOS program name stands for: the name as given, else the
// same name without .EXE/.COM/.BAT; a name without a directory is looked up
// in the current directory and then along the DOS PATH. DOS error 2 when
// nothing is found, 5 when what was found cannot be run.
int find_program(std::string_view dos_name, std::string& host_path);

// Runs the program with the words of the command line after it. The child
// starts in the host directory of the current DOS directory, with the
// environment inherited; the terminal is handed over while it runs.
int run_command_line(std::string_view command_line, exec_result& result);
// The same with the arguments given, and `extra_env` ("NAME=value") added
// to (or replacing in) the inherited environment.
int run_program(std::string_view dos_name, const std::vector<std::string>& args,
                const std::vector<std::string>& extra_env, exec_result& result);
// A host executable already found (or a host shell named by the user's
// configuration), with its standard input and output on in_fd / out_fd
// (-1 keeps ours), in the host directory of the current DOS directory.
int run_host_program(const std::string& host_path, const std::vector<std::string>& args,
                     const std::vector<std::string>& extra_env, int in_fd, int out_fd, exec_result& result);

}  // namespace host
