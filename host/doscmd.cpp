// host/doscmd: one interpreter command line carried out: redirections set up, a built-in or a program run.
#include "host/doscmd.h"

#include "host/doscmd_builtins.h"
#include "host/doscmd_output.h"
#include "host/doscmd_parse.h"
#include "host/exec.h"
#include "host/dosfile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace host {
namespace {

// Takes a command line from text to exit code. run_comspec picks the interpreter, and lines for
// the built-in one are parsed and handed to run_parsed, which sets up the redirection and runs a
// drive change, a built-in or a program. IF re-enters run_parsed with the rest of its line, while
// current_redirect carries the redirection across. Syntax and redirection errors are printed and
// become exit code 1; a returned DOS error means a program could not be run.
class fd_guard {
 public:
  explicit fd_guard(int fd = -1) : fd_(fd) {}
  ~fd_guard() {
    if (fd_ >= 0) ::close(fd_);
  }
  fd_guard(const fd_guard&) = delete;
  fd_guard& operator=(const fd_guard&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// The redirection of the line being run; IF passes it on to its command.
const dos_redirection* current_redirect = nullptr;

// A host descriptor to read a redirected input from; devices read as empty.
int open_input(const std::string& dos_path, int& fd) {
  std::string host_path = "/dev/null";
  if (device_name(dos_path).empty()) {
    int rc = dos_to_host(dos_path, host_path);
    if (rc != doserr::ok) return rc;
  }
  fd = ::open(host_path.c_str(), O_RDONLY | O_CLOEXEC);
  return fd < 0 ? doserr::access_denied : doserr::ok;
}

// A program's redirected output is caught whole and then written where
// the redirection points, so that devices and DOS files take it like any
// other output of ours.
int run_program_redirected(const dos_command& cmd, dos_output& out, exec_result& result) {
  std::string host_path;
  // The program is looked up first, so an unknown command fails before any descriptor is opened.
  int rc = find_program(cmd.name, host_path);
  if (rc != doserr::ok) return rc;
  int in = -1;
  if (!cmd.redirect.input.empty() && (rc = open_input(cmd.redirect.input, in)) != doserr::ok) return rc;
  fd_guard in_guard(in);
  // memfd_create gives an unnamed file in memory that disappears once its last descriptor closes.
  // With input redirected alone, the guard holds -1 and nothing is caught.
  fd_guard caught(cmd.redirect.output.empty() ? -1 : memfd_create("erc-doscmd", MFD_CLOEXEC));
  if (!cmd.redirect.output.empty() && caught.get() < 0) return doserr::too_many_files;
  rc = run_host_program(host_path, cmd.words, {}, in, caught.get(), result);
  if (rc != doserr::ok || caught.get() < 0) return rc;
  char buf[65536];
  ssize_t n;
  off_t at = 0;
  // Reads at its own offset, because the program's writes may have left the shared file position
  // at the end.
  while ((n = pread(caught.get(), buf, sizeof buf, at)) > 0) {
    out.write(std::string_view(buf, static_cast<std::size_t>(n)));
    at += n;
  }
  return doserr::ok;
}

int run_parsed(const dos_command& cmd, exec_result& result) {
  result = {};
  dos_output out;
  if (cmd.what == dos_command::kind::empty) return doserr::ok;
  if (cmd.what == dos_command::kind::syntax_error) {
    out.line("Syntax error");
    result.exit_code = 1;
    return doserr::ok;
  }
  // Handled before any redirection is opened, so a false condition leaves the output file
  // untouched.
  if (cmd.what == dos_command::kind::builtin && cmd.name == "IF") {
    // The redirection belongs to the command IF runs, and only when it runs.
    const dos_redirection* outer = current_redirect;
    current_redirect = &cmd.redirect;
    result.exit_code = dos_if(cmd.tail, out);
    // Restored because IF commands nest: an inner IF points it at its own command's redirection
    // for a while.
    current_redirect = outer;
    return doserr::ok;
  }
  // A bad input path ends the command here, before out.open is reached. This applies to built-ins
  // too, although they are not passed the input.
  if (!cmd.redirect.input.empty()) {
    std::string host_path;
    if (device_name(cmd.redirect.input).empty() && dos_to_host(cmd.redirect.input, host_path) != doserr::ok) {
      out.line("File not found");
      result.exit_code = 1;
      return doserr::ok;
    }
  }
  if (out.open(cmd.redirect) != doserr::ok) {
    out.line("File creation error");
    result.exit_code = 1;
    return doserr::ok;
  }
  if (cmd.what == dos_command::kind::drive) {
    result.exit_code = dos_select_drive(cmd.name, out);
  } else if (cmd.what == dos_command::kind::builtin) {
    result.exit_code = find_dos_builtin(cmd.name)(cmd.tail, out);
  } else {
    int rc = cmd.redirect.input.empty() && cmd.redirect.output.empty()
                 ? run_program(cmd.name, cmd.words, {}, result)
                 : run_program_redirected(cmd, out, result);
    if (rc != doserr::ok) {
      // The redirected output is closed first, and the message goes through a new dos_output that
      // has no redirection.
      out.close();
      dos_output screen;
      screen.line(rc == doserr::access_denied ? "Access denied" : "Bad command or file name");
      result = {};
      result.exit_code = rc;
      return rc;
    }
  }
  // A failure to finish the redirected output turns success into 1, but a program's own non-zero
  // code is kept.
  if (out.close() != doserr::ok && result.exit_code == 0) result.exit_code = 1;
  return doserr::ok;
}

// Devices exist in every directory that exists: "IF EXIST C:\\DIR\\NUL" is the DOS test for a directory.
bool file_exists(const std::string& file) {
  if (device_name(file).empty()) {
    find_handle find;
    return find.first(file, 0) == doserr::ok;
  }
  std::size_t cut = file.find_last_of("\\/");
  // A device without a directory, such as "NUL" or "C:NUL", counts as existing.
  if (cut == std::string::npos) return true;
  // The separator is dropped except after a root: "C:\DIR\NUL" gives "C:\DIR", while "C:\NUL"
  // gives "C:\" and "\NUL" gives "\".
  std::string dir = file.substr(0, cut == 0 || file[cut - 1] == ':' ? cut + 1 : cut);
  int a = 0;
  return dos_get_attrib(dir, a) == doserr::ok && (a & attr::directory);
}

bool is_command_com(std::string_view comspec) {
  std::size_t cut = comspec.find_last_of("\\/:");
  std::string_view base = cut == std::string_view::npos ? comspec : comspec.substr(cut + 1);
  std::string name(base);
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name.empty() || name == "COMMAND.COM";
}

}  // namespace

int dos_if(const dos_text& tail, dos_output& out) {
  auto upper = [](std::string w) {
    for (char& c : w)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return w;
  };
  std::size_t pos = 0;
  std::string word;
  next_dos_word(tail, pos, word);
  const bool negate = upper(word) == "NOT";
  if (negate) next_dos_word(tail, pos, word);
  std::string file;
  // After these reads pos stands behind the file name. For "NOT EXIST A.TXT COPY B.TXT A.TXT", the
  // text left to parse is the COPY command.
  if (upper(word) != "EXIST" || !next_dos_word(tail, pos, file)) {
    out.line("Syntax error");
    return 1;
  }
  dos_command cmd = parse_dos_words(tail.substr(pos));
  if (cmd.what == dos_command::kind::empty) {
    out.line("Syntax error");
    return 1;
  }
  const bool exists = file_exists(file);
  // The command runs when exactly one of exists and negate is true. A false condition is no error
  // and gives exit code 0.
  if (exists == negate) return 0;
  if (current_redirect) cmd.redirect = *current_redirect;
  exec_result r;
  // The returned error can be ignored, since run_parsed also puts it in r.exit_code.
  run_parsed(cmd, r);
  return r.exit_code;
}

int run_dos_command(std::string_view command_line, exec_result& result) {
  return run_parsed(parse_dos_command(command_line), result);
}

int run_comspec(std::string_view comspec, std::string_view command_line, exec_result& result) {
  result = {};
  if (is_command_com(comspec)) {
    // A command that fails is still an interpreter that started, so its error stays in result and
    // ok is returned.
    run_dos_command(command_line, result);
    return doserr::ok;
  }
  // front() needs a non-empty string; an empty comspec has already been taken by is_command_com.
  if (comspec.front() == '/')
    return run_host_program(std::string(comspec), {"-c", expand_for_host_shell(command_line)}, {}, -1, -1, result);
  return run_program(comspec, {"/C", std::string(command_line)}, {}, result);
}

}  // namespace host
