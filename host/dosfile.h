// host/dosfile: DOS file services on host files: handles, find first/next, attributes, disk space, locks, safe replacement.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "host/dospath.h"

namespace host {

namespace doserr {
constexpr int current_directory = 16, not_same_device = 17;
}

// File attribute bits as DOS kept them.
namespace attr {
constexpr int read_only = 0x01, hidden = 0x02, system = 0x04, volume = 0x08, directory = 0x10,
              archive = 0x20;
}

enum class open_mode { read = 0, write = 1, read_write = 2 };
enum class seek_from { start = 0, current = 1, end = 2 };

// Handles count from 5 upward (0-4 were DOS's own); a device name opens the device.
int dos_open(std::string_view dos_path, open_mode mode, int& handle);
// Creates or truncates, read/write; `attrib` may carry the hidden bit.
int dos_create(std::string_view dos_path, int attrib, int& handle);
int dos_close(int handle);
int dos_read(int handle, void* buf, std::size_t n, std::size_t& got);
// A write of 0 bytes sets the file's end at the current position, as DOS did.
int dos_write(int handle, const void* buf, std::size_t n, std::size_t& written);
int dos_seek(int handle, std::int64_t offset, seek_from from, std::int64_t& pos);
// Raw/cooked flag of a device handle; a file handle refuses (error 1).
int dos_set_raw(int handle, bool raw);
bool dos_is_device(int handle);

// Byte-range record locks; a range another holder locked is error 33.
int dos_lock(int handle, std::int64_t offset, std::int64_t length);
int dos_unlock(int handle, std::int64_t offset, std::int64_t length);

int dos_delete(std::string_view dos_path);
// Fails with 5 when the new name exists (DOS never replaced a file by rename).
int dos_rename(std::string_view from, std::string_view to);
int dos_mkdir(std::string_view dos_path);
int dos_rmdir(std::string_view dos_path);

// The hidden and system bits live in the extended attribute
// "user.dos.attrib"; where the file system refuses those, in the sidecar
// file ".dosattr" of the directory (lines "<hex attrib> <host name>").
// Read-only stands for the owner's write permission, directory for the
// file type; archive is reported for every file.
int dos_get_attrib(std::string_view dos_path, int& attrib);
int dos_set_attrib(std::string_view dos_path, int attrib);

// Disk space of a drive (statvfs); false for an unmapped drive.
struct disk_space {
  std::uint64_t free_bytes = 0;
  std::uint64_t cluster_bytes = 0;
};
bool dos_disk_space(int drive, disk_space& space);

// Find first/next over 8.3 names: `*` and `?` as DOS matched them, names
// upper case, host names that are no 8.3 names never listed. Hidden and
// system files only with those bits in `attrib`, directories only with the
// directory bit.
struct find_data {
  std::string name;
  int attrib = 0;
  std::uint64_t size = 0;
  std::int64_t mtime = 0;  // seconds since the epoch
};
class find_handle {
 public:
  int first(std::string_view pattern, int attrib);  // 18 when nothing matches
  int next();
  const find_data& found() const { return found_; }

 private:
  std::string dir_;
  std::string pattern_;  // 11 characters, blank-padded name and extension
  int attrib_ = 0;
  std::vector<std::string> names_;  // host names in sorted order, taken at `first`
  std::size_t pos_ = 0;
  find_data found_;
};
bool valid_83_name(std::string_view name);
bool match_83(std::string_view pattern, std::string_view name);

// Whole files and streams.
int read_whole_file(std::string_view dos_path, std::string& bytes);
// fopen of a DOS path (files only); on failure the DOS error and a null stream.
int dos_fopen(std::string_view dos_path, const char* mode, std::FILE*& stream);
// Reads one text line (CR LF or LF; Ctrl-Z ends the text) without its line
// end. A line longer than `max` is cut to `max`, the rest of it skipped.
// False at the end of the text.
bool read_text_line(std::FILE* stream, std::string& line, std::size_t max);

// Every stored file is written through here: a temporary "*.$$$" in the
// same directory, flushed, then renamed over the old one, whose attributes
// it takes. On any failure the old file is untouched and the temporary gone.
int replace_file(std::string_view dos_path, std::string_view bytes);
class file_replacer {
 public:
  file_replacer() = default;
  ~file_replacer() { abort(); }
  file_replacer(const file_replacer&) = delete;
  file_replacer& operator=(const file_replacer&) = delete;

  int open(std::string_view dos_path);
  int write(std::string_view bytes);  // a failure sticks: commit then fails too
  int commit();
  void abort();

 private:
  std::string target_;
  std::string temp_;
  int fd_ = -1;
  int error_ = doserr::ok;
};
// A copy made through replace_file; backups are copies, never moves.
int copy_file(std::string_view from, std::string_view to);

// DOS error for a host errno.
int doserr_from_errno(int err);

}  // namespace host
