// host/exec: program lookup on DOS paths, DOS argument splitting and fork/exec of the child.
#include "host/exec.h"

#include "host/dospath.h"
#include "host/dosstate.h"
#include "host/terminal.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Turns a DOS command line into a running child and waits for its end. run_command_line splits the
// words, run_program looks up the first one through find_program, and run_host_program does the
// fork, with the DOS state saved before it and loaded again afterwards. Return values are DOS
// error codes about starting the program; how the program itself ended goes into exec_result.
extern char** environ;

namespace host {
namespace {

bool has_dir(std::string_view name) {
  return name.find_first_of("\\/:") != std::string_view::npos;
}

// DOS gave up on the first directory that held the name; so do we, and
// report whether it can run.
int try_file(const std::string& dos_path, std::string& host_path, bool& seen) {
  std::string host;
  if (dos_to_host(dos_path, host) != doserr::ok) return doserr::file_not_found;
  struct stat st;
  if (stat(host.c_str(), &st) != 0) return doserr::file_not_found;
  // The name exists from here on, so a file that cannot run gives access_denied and try_in tries
  // no other spelling.
  seen = true;
  if (!S_ISREG(st.st_mode) || access(host.c_str(), X_OK) != 0) return doserr::access_denied;
  host_path = host;
  return doserr::ok;
}

int try_in(const std::string& prefix, std::string_view name, std::string& host_path) {
  bool seen = false;
  int rc = try_file(prefix + std::string(name), host_path, seen);
  if (seen) return rc;
  // The extension is dropped only after the full name was not seen: "wp.exe" is tried first, then
  // "wp". More than four characters are required so that ".EXE" alone does not become an empty
  // name.
  if (name.size() > 4) {
    std::string ext(name.substr(name.size() - 4));
    for (char& c : ext)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (ext == ".EXE" || ext == ".COM" || ext == ".BAT") {
      rc = try_file(prefix + std::string(name.substr(0, name.size() - 4)), host_path, seen);
      if (seen) return rc;
    }
  }
  return doserr::file_not_found;
}

// Inherited variables whose names occur in extra are left out and extra goes at the end, so a
// replaced name does not appear twice. Names are compared with their case.
std::vector<std::string> child_environment(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    std::string_view var = *e;
    std::string_view name = var.substr(0, var.find('='));
    bool replaced = false;
    for (const std::string& x : extra)
      if (std::string_view(x).substr(0, x.find('=')) == name) replaced = true;
    if (!replaced) env.emplace_back(var);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

// An empty result means there is no usable DOS directory; the child then skips chdir and starts
// where this process is.
std::string child_dir() {
  int d = current_drive();
  std::string host;
  if (d < 0 || dos_to_host(std::string(1, static_cast<char>('A' + d)) + ":" + current_dir(d), host) != doserr::ok)
    return std::string();
  return host;
}

}  // namespace

// A quote only switches grouping and does not end a word: x "a b"c "" gives the three words x, a
// bc and an empty one. An unclosed quote runs to the end of the tail.
std::vector<std::string> split_dos_args(std::string_view tail) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (true) {
    while (i < tail.size() && (tail[i] == ' ' || tail[i] == '\t')) ++i;
    if (i >= tail.size()) break;
    std::string word;
    bool quoted = false;
    for (; i < tail.size(); ++i) {
      char c = tail[i];
      if (c == '"') {
        quoted = !quoted;
      } else if (!quoted && (c == ' ' || c == '\t')) {
        break;
      } else {
        word += c;
      }
    }
    words.push_back(std::move(word));
  }
  return words;
}

int find_program(std::string_view dos_name, std::string& host_path) {
  if (dos_name.empty()) return doserr::file_not_found;
  if (has_dir(dos_name)) return try_in("", dos_name, host_path);
  int rc = try_in("", dos_name, host_path);
  // Anything but "not found" ends the search, so a file here that cannot run hides a runnable one
  // further along the PATH.
  if (rc != doserr::file_not_found) return rc;
  std::string path;
  if (!dos_getenv("PATH", path)) return doserr::file_not_found;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(';', start);
    if (end == std::string::npos) end = path.size();
    std::string dir = path.substr(start, end - start);
    start = end + 1;
    if (dir.empty()) continue;
    // A bare drive such as "C:" gets no backslash, which would turn its current directory into the
    // root.
    if (dir.back() != '\\' && dir.back() != '/' && dir.back() != ':') dir += '\\';
    rc = try_in(dir, dos_name, host_path);
    if (rc != doserr::file_not_found) return rc;
  }
  return doserr::file_not_found;
}

int run_host_program(const std::string& host_path, const std::vector<std::string>& args,
                     const std::vector<std::string>& extra_env, int in_fd, int out_fd, exec_result& result) {
  result = {};
  std::string host = host_path;
  std::vector<std::string> env = child_environment(extra_env);
  std::vector<char*> argv, envp;
  // argv and envp only point into host, args and env, so those strings must stay unchanged until
  // the exec. Building them before the fork leaves the child no memory to allocate.
  argv.push_back(host.data());
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string dir = child_dir();

  // The DOS state is system-wide: a child of ours sees ours and may change it.
  save_dos_state();
  int report[2];
  // The pipe tells a failed start from a program that ran: a successful execve closes the write
  // end and the parent reads end of file, while a failure sends errno through it.
  if (pipe2(report, O_CLOEXEC) != 0) return doserr::too_many_files;
  suspend_terminal();
  pid_t pid = fork();
  if (pid == 0) {
    // What we ignore (Ctrl-C, broken pipes) the child must not inherit.
    for (int sig = 1; sig < NSIG; ++sig) std::signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if ((in_fd >= 0 && dup2(in_fd, STDIN_FILENO) < 0) || (out_fd >= 0 && dup2(out_fd, STDOUT_FILENO) < 0) ||
        (!dir.empty() && chdir(dir.c_str()) != 0)) {
      int err = errno;
      (void)!::write(report[1], &err, sizeof err);
      _exit(127);
    }
    execve(host.c_str(), argv.data(), envp.data());
    int err = errno;
    (void)!::write(report[1], &err, sizeof err);
    _exit(127);
  }
  // While the parent held this end open, its read below would not see end of file after a
  // successful start.
  close(report[1]);
  if (pid < 0) {
    close(report[0]);
    resume_terminal();
    return doserr::too_many_files;
  }
  int err = 0;
  ssize_t got;
  while ((got = ::read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  int status = 0;
  // The child is reaped even when it failed to start, or it would stay behind as a zombie.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  resume_terminal();
  load_dos_state();
  // A full errno means the program never ran, so its exit status of 127 is not passed on as a
  // result.
  if (got == static_cast<ssize_t>(sizeof err))
    return err == ENOENT || err == ENOTDIR ? doserr::file_not_found : doserr::access_denied;
  if (WIFEXITED(status)) {
    result.exit_code = WEXITSTATUS(status);
  } else {
    result.abnormal = true;
    // A child ended by SIGINT, signal 2, gives 130.
    result.exit_code = 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  }
  return doserr::ok;
}

int run_program(std::string_view dos_name, const std::vector<std::string>& args,
                const std::vector<std::string>& extra_env, exec_result& result) {
  result = {};
  std::string host;
  int rc = find_program(dos_name, host);
  if (rc != doserr::ok) return rc;
  return run_host_program(host, args, extra_env, -1, -1, result);
}

int run_command_line(std::string_view command_line, exec_result& result) {
  std::vector<std::string> words = split_dos_args(command_line);
  if (words.empty()) {
    result = {};
    return doserr::file_not_found;
  }
  std::string program = words.front();
  words.erase(words.begin());
  return run_program(program, words, {}, result);
}

}  // namespace host
