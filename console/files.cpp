// console/files: the toolkit's DOS file wrappers over host/dosfile, the shared-drive test and the in-use mark.
#include "console/files.h"

#include "host/devices.h"
#include "host/dosfile.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace console {

bool file_error = false;
// No function here puts it back to 0. Left non-zero, it makes every later set_in_use_mark return
// false and turns a refused creation in lock_test into a no.
int critical_error_code = 0;

namespace {

// The one search state that find_first and find_next share, like the single DOS transfer area: two
// searches cannot be interleaved, since a new find_first takes over the state.
host::find_handle& dta() {
  static host::find_handle f;
  return f;
}

int drive_of(char letter) {
  if (letter >= 'a' && letter <= 'z') return letter - 'a';
  if (letter >= 'A' && letter <= 'Z') return letter - 'A';
  return -1;
}

// DOS error codes are positive numbers, so a return of 5 may be handle 5 or error 5; only
// file_error tells them apart.
int result(int rc, int value) {
  file_error = rc != host::doserr::ok;
  return file_error ? rc : value;
}

int drive_of_path(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') return drive_of(path[0]);
  return host::current_drive();
}

// Network file systems by their statfs magic numbers.
bool on_network_fs(const std::string& host_dir) {
  struct statfs fs;
  if (statfs(host_dir.c_str(), &fs) != 0) return true;  // as DOS: a failing remote test counts as remote
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x6969UL:      // NFS
    case 0x517BUL:      // SMB
    case 0xFF534D42UL:  // CIFS
    case 0xFE534D42UL:  // SMB2
    case 0x65735546UL:  // FUSE
      return true;
    default:
      return false;
  }
}

// Probes locking by doing it: a throwaway file in the directory gets a write lock on its first
// byte, then is closed and deleted whether or not the lock was granted.
bool lock_test(const std::string& host_dir) {
  std::string tmpl = host_dir + "/LKXXXXXX.$$$";
  int fd = mkostemps(tmpl.data(), 4, O_CLOEXEC);
  // A directory that merely refuses new files still counts as lockable, unless a critical error
  // was recorded.
  if (fd < 0) return errno == EACCES && critical_error_code == 0;
  // The braces also zero l_pid, which Linux requires for F_OFD_SETLK; with another value the call
  // fails with EINVAL.
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = 0;
  fl.l_len = 1;
  bool locked = fcntl(fd, F_OFD_SETLK, &fl) == 0;
  if (locked) {
    fl.l_type = F_UNLCK;
    fcntl(fd, F_OFD_SETLK, &fl);
  }
  close(fd);
  unlink(tmpl.c_str());
  return locked;
}

host::critical_action record_and_fail(int code, std::string_view) {
  // DOS code 0 (write-protected disk) is a real error, so it is stored as 1 and 0 keeps meaning
  // none.
  critical_error_code = code + 1;
  return host::critical_action::fail;
}

bool file_exists(std::string_view path) {
  int attrib = 0;
  return host::dos_get_attrib(path, attrib) == host::doserr::ok;
}

bool mark(std::string_view path, bool in_use) {
  // A bad drive letter gives -1 and so the character '@', which is_shared_drive rejects; such a
  // path takes the existence test like a local one.
  if (!is_shared_drive(static_cast<char>('A' + drive_of_path(path)))) return file_exists(path);
  return set_in_use_mark(path, in_use);
}

}  // namespace

void install_critical_fail_handler() { host::set_critical_error_handler(record_and_fail); }

long long free_bytes(char drive_letter) {
  host::disk_space s;
  int d = drive_of(drive_letter);
  if (d < 0 || !host::dos_disk_space(d, s)) return -1;
  return static_cast<long long>(s.free_bytes);
}

long long cluster_bytes(char drive_letter) {
  host::disk_space s;
  int d = drive_of(drive_letter);
  if (d < 0 || !host::dos_disk_space(d, s)) return -1;
  return static_cast<long long>(s.cluster_bytes);
}

int current_drive() { return host::current_drive(); }

void select_drive(int drive) { host::select_drive(drive); }

int open_read(std::string_view path) {
  // Deny-none sharing is what every host open already is.
  int h = -1;
  int rc = host::dos_open(path, host::open_mode::read, h);
  return result(rc, h);
}

int open_file(std::string_view path) {
  int h = -1;
  int rc = host::dos_open(path, host::open_mode::read, h);
  return result(rc, h);
}

int create_file(std::string_view path) {
  int h = -1;
  int rc = host::dos_create(path, host::attr::hidden, h);
  return result(rc, h);
}

int close_file(int handle) { return result(host::dos_close(handle), 0); }

int read_file(int handle, void* buf, std::size_t n) {
  std::size_t got = 0;
  int rc = host::dos_read(handle, buf, n, got);
  return result(rc, static_cast<int>(got));
}

int write_file(int handle, const void* buf, std::size_t n) {
  // In DOS a write of 0 bytes cuts the file at the current position, so an empty buffer must not
  // reach dos_write; truncate_file below uses that very effect.
  if (n == 0) {
    file_error = false;
    return 0;
  }
  std::size_t written = 0;
  int rc = host::dos_write(handle, buf, n, written);
  return result(rc, static_cast<int>(written));
}

int truncate_file(int handle, std::int64_t size) {
  std::int64_t pos = 0;
  int rc = host::dos_seek(handle, size, host::seek_from::start, pos);
  // Without a successful seek the empty write would cut the file at the wrong place.
  if (rc != host::doserr::ok) return result(rc, 0);
  std::size_t written = 0;
  return result(host::dos_write(handle, nullptr, 0, written), 0);
}

int delete_file(std::string_view path) { return result(host::dos_delete(path), 0); }

std::int64_t seek_file(int handle, std::int64_t offset, int whence) {
  std::int64_t pos = 0;
  int rc = host::dos_seek(handle, offset, static_cast<host::seek_from>(whence < 0 || whence > 2 ? 0 : whence), pos);
  // Not through result, whose int would cut off a 64-bit position.
  file_error = rc != host::doserr::ok;
  return file_error ? rc : pos;
}

int find_first(std::string_view pattern, std::string& name) {
  int rc = dta().first(pattern, host::attr::read_only | host::attr::hidden | host::attr::system | host::attr::archive);
  if (rc == host::doserr::ok) name = dta().found().name;
  return result(rc, 0);
}

int find_next(std::string& name) {
  int rc = dta().next();
  if (rc == host::doserr::ok) name = dta().found().name;
  return result(rc, 0);
}

bool is_shared_drive(char drive_letter) {
  int d = drive_of(drive_letter);
  if (d < 0 || !host::drive_mapped(d)) return false;
  std::string dir;
  if (host::dos_to_host(std::string(1, static_cast<char>('A' + d)) + ":" + host::current_dir(d), dir) != host::doserr::ok)
    return false;
  // The order keeps the probe file off local drives: lock_test runs only after on_network_fs has
  // said yes.
  return on_network_fs(dir) && lock_test(dir);
}

bool set_in_use_mark(std::string_view path, bool in_use) {
  std::string host_path;
  int rc = host::dos_to_host(path, host_path);
  if (rc != host::doserr::ok) return false;
  bool got = false;
  for (int tries = 0; tries < 10 && !got; ++tries) {
    // Deny-all: nobody else may hold the file while its mark changes.
    int fd = ::open(host_path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
      // Trying again cannot help a file that does not exist; other open errors use up one of the
      // ten tries.
      if (errno == ENOENT) return false;
      continue;
    }
    // The zeroed l_start and l_len make the lock cover the whole file, however long it grows.
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    got = fcntl(fd, F_OFD_SETLK, &fl) == 0;
    close(fd);
    if (critical_error_code != 0) return false;
  }
  if (!got) return false;
  int attrib = 0;
  if (host::dos_get_attrib(path, attrib) != host::doserr::ok) return false;
  const bool hidden = (attrib & host::attr::hidden) != 0;
  if (hidden == in_use) return true;
  int want = in_use ? (attrib | host::attr::hidden) : (attrib & ~host::attr::hidden);
  // DOS does not let this call set the directory bit. The archive bit is masked out with it, so a
  // change of mark also clears archive.
  return host::dos_set_attrib(path, want & ~(host::attr::directory | host::attr::archive)) == host::doserr::ok;
}

bool hide_file(std::string_view path) { return mark(path, true); }
bool unhide_file(std::string_view path) { return mark(path, false); }

}  // namespace console
