// host/dosreplace: stored files replaced whole through a flushed temporary, and copies made the same way.
#include "host/dosfile.h"

#include "host/dosattr.h"
#include "host/devices.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

// Replaces stored files whole: open creates a temporary beside the target, write fills it, and
// commit flushes it and renames it over the target. The temporary shares the target's directory
// because rename works only within one file system. replace_file and copy_file are built on this
// sequence, though copy_file writes straight to a device when the destination names one. The mode
// of new files comes from the umask, which can be read only by setting it, so it is put back at
// once and the result kept.
mode_t creation_mode() {
  static const mode_t mode = [] {
    mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

// Expects a host path with a '/' in it. For "/X" the part before the slash is empty, so "/" is
// returned.
std::string dir_of(const std::string& p) {
  std::size_t s = p.rfind('/');
  return s == 0 ? "/" : p.substr(0, s);
}

// Flushing the directory makes the rename itself last through a crash. Failures are ignored
// because the new file is already in place by then.
void sync_dir(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

int file_replacer::open(std::string_view dos_path) {
  abort();
  error_ = doserr::ok;
  if (!device_name(dos_path).empty()) return doserr::access_denied;
  int rc = dos_to_host(dos_path, target_, true);
  if (rc != doserr::ok) return rc;
  struct stat st;
  if (stat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return doserr::access_denied;
  // Ends in "$" like every temporary of the system, so leftovers of a crash are recognised.
  std::string tmpl = dir_of(target_) + "/RPXXXXXX.$$$";
  // The 4 is the length of the suffix ".$$$". The X's are overwritten in place, so temp_ is taken
  // from tmpl only after success and abort never unlinks a name that was not created.
  fd_ = mkostemps(tmpl.data(), 4, O_CLOEXEC);
  if (fd_ < 0) return doserr_from_errno(errno);
  temp_ = tmpl;
  // mkostemps creates the file with mode 0600. An existing target passes on its permissions; a new
  // file gets 0666 less the umask, for example 0644 with 022.
  fchmod(fd_, stat(target_.c_str(), &st) == 0 ? (st.st_mode & 07777) : creation_mode());
  return doserr::ok;
}

int file_replacer::write(std::string_view bytes) {
  if (fd_ < 0) return error_ ? error_ : doserr::invalid_handle;
  if (error_) return error_;
  // A write may take only part of the bytes, so the loop continues with the rest; an interrupted
  // call is simply repeated.
  while (!bytes.empty()) {
    ssize_t w = ::write(fd_, bytes.data(), bytes.size());
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      error_ = w < 0 ? doserr_from_errno(errno) : doserr::write_fault;
      return error_;
    }
    bytes.remove_prefix(static_cast<std::size_t>(w));
  }
  return doserr::ok;
}

int file_replacer::commit() {
  if (fd_ < 0) return error_ ? error_ : doserr::invalid_handle;
  int rc = error_;
  // The data must reach the disk before the rename, or a crash could leave the target's name on an
  // incomplete file.
  if (rc == doserr::ok && fsync(fd_) != 0) rc = doserr_from_errno(errno);
  if (rc == doserr::ok) carry_attrib(target_, temp_);
  int fd = fd_;
  // Cleared before close, so a later abort, also from the destructor, cannot close the same
  // descriptor twice.
  fd_ = -1;
  if (close(fd) != 0 && rc == doserr::ok) rc = doserr_from_errno(errno);
  if (rc == doserr::ok && std::rename(temp_.c_str(), target_.c_str()) != 0) rc = doserr_from_errno(errno);
  if (rc != doserr::ok) {
    unlink(temp_.c_str());
  } else {
    sync_dir(dir_of(target_));
  }
  temp_.clear();
  // After a failure, further calls repeat this error; after success they give invalid_handle until
  // the next open.
  error_ = rc;
  return rc;
}

void file_replacer::abort() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    unlink(temp_.c_str());
    temp_.clear();
  }
}

// On a failed write the early return leaves the clean-up to the destructor, which removes the
// temporary.
int replace_file(std::string_view dos_path, std::string_view bytes) {
  file_replacer r;
  int rc = r.open(dos_path);
  if (rc == doserr::ok) rc = r.write(bytes);
  if (rc == doserr::ok) rc = r.commit();
  return rc;
}

int copy_file(std::string_view from, std::string_view to) {
  std::FILE* in = nullptr;
  int rc = dos_fopen(from, "rb", in);
  if (rc != doserr::ok) return rc;
  char buf[65536];
  std::size_t n;
  std::string dev = device_name(to);
  if (!dev.empty()) {
    device_stream out;
    rc = out.open(dev);
    if (rc == doserr::ok) out.raw = true;
    while (rc == doserr::ok && (n = std::fread(buf, 1, sizeof buf, in)) > 0) {
      std::size_t written = 0;
      rc = out.write({buf, n}, written);
    }
    int rc2 = out.close();
    if (rc == doserr::ok) rc = rc2;
  } else {
    file_replacer out;
    rc = out.open(to);
    while (rc == doserr::ok && (n = std::fread(buf, 1, sizeof buf, in)) > 0) rc = out.write({buf, n});
    // fread returns 0 at the end and on an error alike. Without this test a failed read would
    // commit a shortened copy over the target.
    if (rc == doserr::ok && std::ferror(in)) rc = doserr::read_fault;
    if (rc == doserr::ok) rc = out.commit();
  }
  std::fclose(in);
  return rc;
}

}  // namespace host
