// host/devices: device targets, spool commands and the critical errors a failing device raises.
#include "host/devices.h"

#include "host/dospath.h"
#include "host/process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace host {
namespace {

critical_error_fn critical_handler = nullptr;

// Folds ASCII letters only, so the result does not depend on the locale.
std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// Finds a device in ERC_DEVICES. The name must already be in upper case, because only the entry's
// side is folded here. When nothing matches, t is left as it was; "lpt1=|lp" gives LPT1 the
// command "lp".
bool lookup(std::string_view name, device_target& t) {
  const char* map = std::getenv("ERC_DEVICES");
  if (!map) return false;
  std::string_view s = map;
  bool found = false;
  while (!s.empty()) {
    std::size_t semi = s.find(';');
    std::string_view item = s.substr(0, semi);
    // The rest is cut off before the item is looked at, so each continue below still moves on and
    // the loop ends.
    s = semi == std::string_view::npos ? std::string_view{} : s.substr(semi + 1);
    std::size_t eq = item.find('=');
    if (eq == std::string_view::npos || eq + 1 >= item.size()) continue;
    if (upper(item.substr(0, eq)) != name) continue;
    std::string_view value = item.substr(eq + 1);
    if (value.front() == '|') {
      if (value.size() == 1) continue;
      t = {device_target::kind::command, std::string(value.substr(1))};
    } else {
      t = {device_target::kind::file, std::string(value)};
    }
    found = true;  // a later entry for the same name wins, as a later line of tshell.ini would
  }
  return found;
}

// EPIPE stands for a spool command that has gone away; write also uses it when there is no open
// descriptor.
int critical_code(int err) {
  switch (err) {
    case EPIPE: return crit::drive_not_ready;
    case ENOSPC: case EDQUOT: case EFBIG: return crit::out_of_paper;
    default: return crit::write_fault;
  }
}

}  // namespace

void set_critical_error_handler(critical_error_fn fn) { critical_handler = fn; }

// The device's own entry comes before its alias, so PRN follows LPT1 only when PRN is not mapped.
// With neither mapped, PRN ends in LPT1.PRN, because the name has been replaced by then. NUL
// cannot be remapped.
device_target device_target_of(std::string_view device) {
  std::string name = upper(device);
  device_target t;
  if (name == "NUL") return t;
  if (lookup(name, t)) return t;
  if (name == "PRN") name = "LPT1";
  if (name == "AUX") name = "COM1";
  if (lookup(name, t)) return t;
  const char* data = std::getenv("ERC_DATA_HOST");
  std::string dir = data && *data ? data : ".";
  return {device_target::kind::file, dir + "/" + name + ".PRN"};
}

device_stream::~device_stream() { close(); }

// Whatever was open before is finished first and its result dropped. Cooked mode is restored each
// time, so a caller that wants raw must set it after opening.
int device_stream::open(std::string_view device) {
  close();
  name_ = upper(device);
  target_ = device_target_of(name_);
  raw = false;
  return start();
}

// Opens whatever target_ names and touches nothing else of the stream's setup, so write can call
// it again to restart a spool command.
int device_stream::start() {
  switch (target_.how) {
    case device_target::kind::discard:
      return doserr::ok;
    case device_target::kind::file:
      fd_ = ::open(target_.where.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
      if (fd_ < 0) return errno == ENOENT || errno == ENOTDIR ? doserr::path_not_found : doserr::access_denied;
      return doserr::ok;
    case device_target::kind::command: {
      // A spool command that dies must show as an error on write, not end us.
      std::signal(SIGPIPE, SIG_IGN);
      int p[2];
      // Close-on-exec keeps the write end out of the command. If the command held its own input
      // open, it would never see end of file and finish would wait forever.
      if (pipe2(p, O_CLOEXEC) != 0) return doserr::too_many_files;
      pid_t pid = fork();
      if (pid < 0) {
        ::close(p[0]);
        ::close(p[1]);
        return doserr::write_fault;
      }
      if (pid == 0) {
        // The screen belongs to the program: the command's chatter goes nowhere.
        dup2(p[0], 0);
        int devnull = ::open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
          dup2(devnull, 1);
          dup2(devnull, 2);
        }
        // An ignored signal stays ignored across exec, so the default is put back for the command.
        std::signal(SIGPIPE, SIG_DFL);
        execl("/bin/sh", "sh", "-c", target_.where.c_str(), static_cast<char*>(nullptr));
        // _exit leaves the parent's buffered output and exit handlers alone in the child. The
        // non-zero status makes finish report a write fault.
        _exit(127);
      }
      ::close(p[0]);
      // Only the write end stays with the parent, so a command that dies leaves the pipe without a
      // reader and the next write gets EPIPE.
      fd_ = p[1];
      child_ = pid;
      return doserr::ok;
    }
  }
  return doserr::ok;
}

// Closes before it waits, because the command may read until end of file. A failed close counts
// only for a file; a command is judged by its exit status. target_ is kept, which lets write start
// the same command again.
int device_stream::finish() {
  int rc = doserr::ok;
  if (fd_ >= 0 && ::close(fd_) != 0 && target_.how == device_target::kind::file) rc = doserr::write_fault;
  fd_ = -1;
  if (child_ > 0) {
    int status = 0;
    // A signal can interrupt the wait; trying again keeps the child from being left uncollected.
    while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) rc = doserr::write_fault;
    child_ = -1;
  }
  return rc;
}

int device_stream::close() {
  int rc = finish();
  // The target falls back to discard, so a write after close counts its bytes and drops them.
  target_ = {};
  return rc;
}

int device_stream::write(std::string_view bytes, std::size_t& written) {
  written = 0;
  // Without a Ctrl-Z, find gives npos and substr keeps everything; "AB", Ctrl-Z, "C" is cut to two
  // bytes.
  if (!raw) bytes = bytes.substr(0, bytes.find('\x1a'));
  if (target_.how == device_target::kind::discard) {
    written = bytes.size();
    return doserr::ok;
  }
  // A short write only advances the count, and a retry goes on from there, so bytes already
  // accepted are not sent twice to the same target.
  while (written < bytes.size()) {
    int err = 0;
    if (fd_ < 0) {
      // Reached when a restart has failed: the handler is asked again on each pass until it stops
      // retrying or a restart works.
      err = EPIPE;
    } else {
      ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
      if (n > 0) {
        written += static_cast<std::size_t>(n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      err = n < 0 ? errno : EIO;
    }
    // Retry is the only answer that passes both tests below and goes round the loop again; with no
    // handler set, the write fails at once.
    critical_action act =
        critical_handler ? critical_handler(critical_code(err), name_) : critical_action::fail;
    if (act == critical_action::quit) exit_process(1);
    if (act == critical_action::fail) return doserr::write_fault;
    if (err == EPIPE) {
      // The spooler is gone: start it again for what is left.
      finish();
      if (start() != doserr::ok) fd_ = -1;
    }
  }
  return doserr::ok;
}

int write_to_device(std::string_view device, std::string_view bytes) {
  device_stream dev;
  int rc = dev.open(device);
  if (rc != doserr::ok) return rc;
  // Set after open, which turns raw off.
  dev.raw = true;
  std::size_t n = 0;
  rc = dev.write(bytes, n);
  int rc2 = dev.close();
  // The write's error takes precedence; otherwise close can still report a command that failed
  // after taking all the bytes.
  return rc != doserr::ok ? rc : rc2;
}

}  // namespace host
