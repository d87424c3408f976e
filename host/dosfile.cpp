// host/dosfile: the handle table, file and directory services, attributes, disk space and record locks.
#include "host/dosfile.h"

#include "host/dosattr.h"
#include "host/devices.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace host {
namespace {

// Maps small DOS handle numbers to host descriptors or output devices and carries out file
// services on them, returning DOS error codes. Opening and creating fill a slot in one shared
// table; reading, writing, seeking, locking and closing look the slot up again and branch on
// whether it holds a device. Services that take a path translate it to a host path first, and
// calls that change files keep the separately stored attribute bits in step. Handle numbers start
// at 5, above DOS's five standard handles.
constexpr int first_handle = 5;
constexpr std::size_t table_size = 40;

// A used slot holds either a device in `dev` or a descriptor in `fd`, never both; `dev` being set
// is the test for a device throughout.
struct handle_entry {
  bool used = false;
  int fd = -1;
  bool writable = false;
  std::unique_ptr<device_stream> dev;
};

std::array<handle_entry, table_size>& table() {
  static std::array<handle_entry, table_size> t;
  return t;
}

// Returns null for a number outside 5 to 44 or for a closed slot, so callers can turn a stale
// handle into invalid_handle. The pointer leads into the table itself, and changes through it
// last.
handle_entry* entry_of(int handle) {
  int i = handle - first_handle;
  if (i < 0 || i >= static_cast<int>(table_size) || !table()[i].used) return nullptr;
  return &table()[i];
}

// Takes the lowest free slot, so a closed handle's number is soon given out again.
int free_slot() {
  for (std::size_t i = 0; i < table_size; ++i)
    if (!table()[i].used) return static_cast<int>(i);
  return -1;
}

int open_device(const std::string& dev, int& handle) {
  // Looked for before the device is opened, so a full table leaves the device untouched.
  int slot = free_slot();
  if (slot < 0) return doserr::too_many_files;
  auto stream = std::make_unique<device_stream>();
  int rc = stream->open(dev);
  if (rc != doserr::ok) return rc;
  handle_entry& e = table()[slot];
  e = {};
  e.used = true;
  e.writable = true;
  e.dev = std::move(stream);
  handle = first_handle + slot;
  return doserr::ok;
}

// Owns `fd` from the call on: it goes into the table or, when no slot is free, is closed here.
// Callers must not close it after a failure.
int take_fd(int fd, bool writable, int& handle) {
  int slot = free_slot();
  if (slot < 0) {
    close(fd);
    return doserr::too_many_files;
  }
  handle_entry& e = table()[slot];
  e = {};
  e.used = true;
  e.fd = fd;
  e.writable = writable;
  handle = first_handle + slot;
  return doserr::ok;
}

bool is_dir(const std::string& host) {
  struct stat st;
  return stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Uses lstat, so a symbolic link whose target is gone still counts as an existing name.
bool exists(const std::string& host) {
  struct stat st;
  return lstat(host.c_str(), &st) == 0;
}

int lock_range(int handle, std::int64_t offset, std::int64_t length, bool lock) {
  handle_entry* e = entry_of(handle);
  if (!e) return doserr::invalid_handle;
  if (e->dev) return doserr::ok;
  if (offset < 0 || length < 0) return doserr::invalid_function;
  // The braces zero the whole structure; open-file-description locks require l_pid to be 0.
  struct flock fl {};
  // A write lock needs a descriptor open for writing, so a read-only handle gets a shared lock
  // instead.
  fl.l_type = static_cast<short>(!lock ? F_UNLCK : (e->writable ? F_WRLCK : F_RDLCK));
  fl.l_whence = SEEK_SET;
  fl.l_start = offset;
  fl.l_len = length;
  // Open-file-description locks belong to the handle, as DOS locks did;
  // process locks would not conflict between two handles of one program.
  if (fcntl(e->fd, F_OFD_SETLK, &fl) == 0) return doserr::ok;
  if (errno == EAGAIN || errno == EACCES) return doserr::lock_violation;
  return doserr_from_errno(errno);
}

}  // namespace

// Errors without a close DOS counterpart, permission failures among them, end as access_denied.
int doserr_from_errno(int err) {
  switch (err) {
    case 0: return doserr::ok;
    case ENOENT: return doserr::file_not_found;
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: return doserr::path_not_found;
    case EMFILE: case ENFILE: return doserr::too_many_files;
    case EBADF: return doserr::invalid_handle;
    case ENOSPC: case EDQUOT: case EFBIG: return doserr::disk_full;
    case EIO: return doserr::write_fault;
    case EXDEV: return doserr::not_same_device;
    case EAGAIN: return doserr::lock_violation;
    default: return doserr::access_denied;
  }
}

int dos_open(std::string_view dos_path, open_mode mode, int& handle) {
  std::string dev = device_name(dos_path);
  if (!dev.empty()) return open_device(dev, handle);
  std::string host;
  int rc = dos_to_host(dos_path, host);
  if (rc != doserr::ok) return rc;
  // The host would let a directory be opened for reading, so it has to be refused before the open.
  if (is_dir(host)) return doserr::access_denied;
  // Close-on-exec keeps the descriptor from leaking into programs the process starts.
  int flags = O_CLOEXEC | (mode == open_mode::read ? O_RDONLY : mode == open_mode::write ? O_WRONLY : O_RDWR);
  int fd = ::open(host.c_str(), flags);
  if (fd < 0) return doserr_from_errno(errno);
  return take_fd(fd, mode != open_mode::read, handle);
}

int dos_create(std::string_view dos_path, int attrib, int& handle) {
  std::string dev = device_name(dos_path);
  if (!dev.empty()) return open_device(dev, handle);
  std::string host;
  int rc = dos_to_host(dos_path, host, true);
  if (rc != doserr::ok) return rc;
  if (is_dir(host)) return doserr::access_denied;
  int fd = ::open(host.c_str(), O_CLOEXEC | O_RDWR | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) return doserr_from_errno(errno);
  // DOS create gives the file the attributes asked for, replacing the old ones.
  rc = store_attrib_bits(host, attrib);
  // Removing write permission does not affect the descriptor already open, so the creator can
  // still fill a file it asked to be read-only.
  if (rc == doserr::ok && (attrib & attr::read_only)) {
    struct stat st;
    if (fstat(fd, &st) == 0) fchmod(fd, st.st_mode & ~static_cast<mode_t>(0222));
  }
  if (rc != doserr::ok) {
    close(fd);
    return rc;
  }
  return take_fd(fd, true, handle);
}

int dos_close(int handle) {
  handle_entry* e = entry_of(handle);
  if (!e) return doserr::invalid_handle;
  int rc = doserr::ok;
  // The slot is emptied whatever the result, so a handle is gone after one close even when that
  // close reports an error.
  if (e->dev)
    rc = e->dev->close();
  else if (close(e->fd) != 0)
    rc = doserr_from_errno(errno);
  *e = {};
  return rc;
}

int dos_read(int handle, void* buf, std::size_t n, std::size_t& got) {
  got = 0;
  handle_entry* e = entry_of(handle);
  if (!e) return doserr::invalid_handle;
  if (e->dev) return doserr::ok;  // output devices read as empty
  // Loops because the host may return less than asked, for example from a pipe. End of file is
  // success with `got` below `n`, or 0 when nothing was left.
  while (got < n) {
    ssize_t r = ::read(e->fd, static_cast<char*>(buf) + got, n - got);
    if (r < 0 && errno == EINTR) continue;
    // The slot was found valid, so EBADF here means the file was opened for writing only, which
    // DOS calls access denied.
    if (r < 0) return errno == EBADF ? doserr::access_denied : doserr::read_fault;
    if (r == 0) break;
    got += static_cast<std::size_t>(r);
  }
  return doserr::ok;
}

int dos_write(int handle, const void* buf, std::size_t n, std::size_t& written) {
  written = 0;
  handle_entry* e = entry_of(handle);
  if (!e) return doserr::invalid_handle;
  if (!e->writable) return doserr::access_denied;
  if (e->dev) return e->dev->write({static_cast<const char*>(buf), n}, written);
  // A DOS write of zero bytes sets the file's length to the current position: at 100 in a 300-byte
  // file it drops the last 200 bytes, and past the end it extends the file.
  if (n == 0) {
    off_t pos = lseek(e->fd, 0, SEEK_CUR);
    if (pos < 0 || ftruncate(e->fd, pos) != 0) return doserr_from_errno(errno);
    return doserr::ok;
  }
  // With room for 600 of 1000 bytes, the host takes 600 and the next round fails with ENOSPC; the
  // result is ok with `written` at 600. Callers must therefore compare the count as well as the
  // code.
  while (written < n) {
    ssize_t w = ::write(e->fd, static_cast<const char*>(buf) + written, n - written);
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) {
      // DOS reports a full disk as a short write, not as an error.
      if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG) return written ? doserr::ok : doserr::disk_full;
      return doserr_from_errno(errno);
    }
    written += static_cast<std::size_t>(w);
  }
  return doserr::ok;
}

int dos_seek(int handle, std::int64_t offset, seek_from from, std::int64_t& pos) {
  pos = 0;
  handle_entry* e = entry_of(handle);
  if (!e) return doserr::invalid_handle;
  if (e->dev) return doserr::ok;
  int whence = from == seek_from::start ? SEEK_SET : from == seek_from::current ? SEEK_CUR : SEEK_END;
  off_t r = lseek(e->fd, static_cast<off_t>(offset), whence);
  // Chiefly a position before the start of the file; the old position stays in force then, though
  // `pos` reads 0.
  if (r < 0) return doserr::invalid_function;
  pos = r;
  return doserr::ok;
}

int dos_set_raw(int handle, bool raw) {
  handle_entry* e = entry_of(handle);
  if (!e) return doserr::invalid_handle;
  if (!e->dev) return doserr::invalid_function;
  e->dev->raw = raw;
  return doserr::ok;
}

// False for an invalid handle too, so a false result does not prove that a file is open.
bool dos_is_device(int handle) {
  handle_entry* e = entry_of(handle);
  return e && e->dev;
}

int dos_lock(int handle, std::int64_t offset, std::int64_t length) { return lock_range(handle, offset, length, true); }
int dos_unlock(int handle, std::int64_t offset, std::int64_t length) { return lock_range(handle, offset, length, false); }

int dos_delete(std::string_view dos_path) {
  std::string host;
  int rc = dos_to_host(dos_path, host);
  if (rc != doserr::ok) return rc;
  if (is_dir(host)) return doserr::access_denied;
  if (unlink(host.c_str()) != 0) return doserr_from_errno(errno);
  // Only after the unlink succeeded, so a failed delete leaves the stored attributes with the
  // file.
  forget_attrib(host);
  return doserr::ok;
}

int dos_rename(std::string_view from, std::string_view to) {
  std::string full_from, full_to;
  // Both paths are completed first, so a name without a drive letter can still be compared by
  // drive. C: to D: is refused even when both lie on one host file system.
  int rc = dos_full_path(from, full_from);
  if (rc == doserr::ok) rc = dos_full_path(to, full_to);
  if (rc != doserr::ok) return rc;
  if (full_from[0] != full_to[0]) return doserr::not_same_device;
  std::string src, dst;
  if ((rc = dos_to_host(from, src)) != doserr::ok) return rc;
  if ((rc = dos_to_host(to, dst, true)) != doserr::ok) return rc;
  if (exists(dst)) return doserr::access_denied;
  // RENAME_NOREPLACE makes the host itself refuse an existing target, covering a file that appears
  // after the check above.
  if (renameat2(AT_FDCWD, src.c_str(), AT_FDCWD, dst.c_str(), RENAME_NOREPLACE) != 0) {
    // EINVAL or ENOSYS can mean that the file system or kernel lacks the flag; plain rename then
    // does the work, with the earlier exists() check guarding the target. Other errors are final.
    if (errno != EINVAL && errno != ENOSYS) return errno == EEXIST ? doserr::access_denied : doserr_from_errno(errno);
    if (std::rename(src.c_str(), dst.c_str()) != 0) return doserr_from_errno(errno);
  }
  move_attrib(src, dst);
  return doserr::ok;
}

int dos_mkdir(std::string_view dos_path) {
  std::string host;
  int rc = dos_to_host(dos_path, host, true);
  if (rc != doserr::ok) return rc;
  if (exists(host)) return doserr::access_denied;
  if (mkdir(host.c_str(), 0777) != 0) return doserr_from_errno(errno);
  return doserr::ok;
}

int dos_rmdir(std::string_view dos_path) {
  std::string full, host;
  int rc = dos_full_path(dos_path, full);
  if (rc != doserr::ok) return rc;
  if (full.size() <= 3) return doserr::access_denied;  // a drive's root
  // For "C:\TEMP" this asks for the current directory of drive 2 and compares it with "\TEMP".
  if (current_dir(full[0] - 'A') == full.substr(2)) return doserr::current_directory;
  // A missing directory is reported as a path error, not as a missing file.
  if ((rc = dos_to_host(dos_path, host)) != doserr::ok) return rc == doserr::file_not_found ? doserr::path_not_found : rc;
  if (!is_dir(host)) return doserr::path_not_found;
  // Whatever the host's reason, such as a directory that is not empty, the caller sees
  // access_denied.
  if (rmdir(host.c_str()) != 0) return doserr::access_denied;
  return doserr::ok;
}

int dos_get_attrib(std::string_view dos_path, int& attrib) {
  std::string host;
  int rc = dos_to_host(dos_path, host);
  if (rc != doserr::ok) return rc;
  struct stat st;
  if (stat(host.c_str(), &st) != 0) return doserr_from_errno(errno);
  // The answer is put together from two sources: stored bits, and what the host knows. Each
  // non-directory reports the archive bit, and read-only follows the owner's write permission.
  attrib = stored_attrib_bits(host) | (S_ISDIR(st.st_mode) ? attr::directory : attr::archive);
  if (!(st.st_mode & S_IWUSR)) attrib |= attr::read_only;
  return doserr::ok;
}

int dos_set_attrib(std::string_view dos_path, int attrib) {
  std::string host;
  int rc = dos_to_host(dos_path, host);
  if (rc != doserr::ok) return rc;
  struct stat st;
  if (stat(host.c_str(), &st) != 0) return doserr_from_errno(errno);
  // These two bits describe what an entry is and cannot be set; the check comes before anything is
  // stored.
  if (attrib & (attr::volume | attr::directory)) return doserr::access_denied;
  if ((rc = store_attrib_bits(host, attrib)) != doserr::ok) return rc;
  mode_t mode = st.st_mode & 07777;
  // Read-only removes write permission for everyone, but clearing it gives it back to the owner
  // alone: 0664 becomes 0444 and then 0644.
  mode_t want = (attrib & attr::read_only) ? (mode & ~static_cast<mode_t>(0222)) : (mode | S_IWUSR);
  if (want != mode && chmod(host.c_str(), want) != 0) return doserr_from_errno(errno);
  return doserr::ok;
}

bool dos_disk_space(int drive, disk_space& space) {
  if (!drive_mapped(drive)) return false;
  struct statvfs vfs;
  if (statvfs(drive_root(drive).c_str(), &vfs) != 0) return false;
  // statvfs counts blocks in units of f_frsize; f_bsize steps in when that is 0. With 1000
  // available blocks of 4096 bytes, free_bytes is 4096000.
  std::uint64_t unit = vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize;
  // Uses f_bavail, the blocks open to ordinary users, and so leaves out space the file system
  // reserves for root.
  space.free_bytes = static_cast<std::uint64_t>(vfs.f_bavail) * unit;
  space.cluster_bytes = unit;
  return true;
}

}  // namespace host
