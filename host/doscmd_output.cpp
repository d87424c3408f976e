// host/doscmd_output: the interpreter's output on standard output, a DOS file or a device.
#include "host/doscmd_output.h"

#include "host/dosfile.h"

#include <cerrno>

#include <unistd.h>

namespace host {

// Sends the interpreter's text to one sink: a handle of the DOS file layer when a redirection was
// opened, the process's standard output otherwise. The first error sticks: later writes are
// dropped and close() returns it, so a caller can write freely and check once. Opening closes the
// previous target and clears that error; an append turns into a creation only when the file was
// not found.
int dos_output::open(const dos_redirection& redirect) {
  close();
  error_ = doserr::ok;
  if (redirect.output.empty()) return doserr::ok;
  int rc = doserr::file_not_found;
  if (redirect.append) {
    rc = dos_open(redirect.output, open_mode::write, handle_);
    std::int64_t pos = 0;
    if (rc == doserr::ok && !dos_is_device(handle_)) rc = dos_seek(handle_, 0, seek_from::end, pos);
    if (rc != doserr::ok && handle_ >= 0) {
      dos_close(handle_);
      handle_ = -1;
    }
  }
  if (rc == doserr::file_not_found) rc = dos_create(redirect.output, 0, handle_);
  if (rc != doserr::ok) handle_ = -1;
  return rc;
}

void dos_output::write(std::string_view bytes) {
  // Empty text must stop here, because dos_write() with zero bytes cuts a file off at its current
  // position.
  if (error_ != doserr::ok || bytes.empty()) return;
  if (handle_ >= 0) {
    std::size_t written = 0;
    int rc = dos_write(handle_, bytes.data(), bytes.size(), written);
    // A cooked device stops at a Ctrl-Z on purpose; anything else short is a failure.
    if (rc == doserr::ok && written < bytes.size() && !dos_is_device(handle_)) rc = doserr::disk_full;
    error_ = rc;
    return;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = doserr::write_fault;
      return;
    }
    done += static_cast<std::size_t>(n);
  }
}

void dos_output::line(std::string_view text) {
  write(text);
  write("\r\n");
}

int dos_output::close() {
  if (handle_ >= 0) {
    int rc = dos_close(handle_);
    // Forgotten even when closing failed, since dos_close() frees the slot anyway and the number
    // may soon belong to another file.
    handle_ = -1;
    if (error_ == doserr::ok) error_ = rc;
  }
  return error_;
}

}  // namespace host
