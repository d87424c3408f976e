// host/dosfind: find first/next over the 8.3 names of a host directory.
#include "host/dosfile.h"

#include "host/dosattr.h"

#include <algorithm>

#include <dirent.h>
#include <sys/stat.h>

namespace host {
namespace {

// Lists a host directory the way DOS would show it. `first` splits the pattern into directory and
// name, has dos_to_host resolve the directory, and takes a sorted snapshot of the names that pass
// valid_83_name and match_83. `next` walks that snapshot through pos_, looks up each name on the
// host and applies the attribute filter. `first` must therefore run before `next`, and a file
// created afterwards does not appear until the next `first`.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool name_char(unsigned char c) {
  if (c <= 0x20 || c == 0x7f) return false;
  switch (c) {
    case '"': case '*': case '+': case ',': case '/': case ':': case ';': case '<': case '=':
    case '>': case '?': case '[': case '\\': case ']': case '|': case '.':
      return false;
    default: return true;
  }
}

// Name and extension as the 11 blank-padded characters DOS compared.
std::string fields_of(std::string_view name, bool pattern) {
  // Positions 0-7 hold the name and 8-10 the extension, so "ab.c" becomes "AB", six blanks, "C",
  // two blanks. Characters beyond a field's width are dropped.
  std::string out(11, ' ');
  std::size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
  auto fill = [&](std::string_view part, std::size_t at, std::size_t width) {
    for (std::size_t i = 0; i < width && i < part.size(); ++i) {
      // A star turns the rest of its own field into '?' and ends that field, so "A*B.C" selects
      // the same names as "A*.C".
      if (pattern && part[i] == '*') {
        std::fill(out.begin() + static_cast<long>(at + i), out.begin() + static_cast<long>(at + width), '?');
        return;
      }
      out[at + i] = upper(part[i]);
    }
  };
  fill(base, 0, 8);
  fill(ext, 8, 3);
  return out;
}

}  // namespace

bool valid_83_name(std::string_view name) {
  std::size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  // "NAME." is refused, while a second dot falls into the extension, where name_char refuses it.
  // Names that begin with a dot, "." and ".." among them, already failed on the empty base.
  if (dot != std::string_view::npos && ext.empty()) return false;
  for (unsigned char c : base)
    if (!name_char(c)) return false;
  for (unsigned char c : ext)
    if (!name_char(c)) return false;
  // A host file named like a device could never be opened as a file.
  return device_name(name).empty();
}

// '?' also matches the blank padding, so "A?.C" finds "A.C". A lone "*" leaves the extension blank
// and finds only names without one; "*.*" finds them all.
bool match_83(std::string_view pattern, std::string_view name) {
  std::string p = fields_of(pattern, true);
  std::string n = fields_of(name, false);
  for (std::size_t i = 0; i < 11; ++i)
    if (p[i] != '?' && p[i] != n[i]) return false;
  return true;
}

int find_handle::first(std::string_view pattern, int attrib) {
  names_.clear();
  pos_ = 0;
  found_ = {};
  // The separator stays with the directory part, so "\*.*" searches the root rather than an empty
  // path. "C:*.*" has no separator and searches the current directory of C.
  std::size_t cut = pattern.find_last_of("\\/");
  // A bare name is looked for in the current directory.
  std::string dir_part(1, '.');
  std::string_view name_part = pattern;
  if (cut != std::string_view::npos) {
    dir_part = std::string(pattern.substr(0, cut + 1));
    name_part = pattern.substr(cut + 1);
  } else if (pattern.size() >= 2 && pattern[1] == ':') {
    dir_part = std::string(pattern.substr(0, 2));
    name_part = pattern.substr(2);
  }
  int rc = dos_to_host(dir_part, dir_);
  // The last component here is a directory, so a missing one is error 3 rather than the 2 that
  // dos_to_host gives for a file.
  if (rc == doserr::file_not_found) return doserr::path_not_found;
  if (rc != doserr::ok) return rc;
  if (name_part.empty()) return doserr::no_more_files;
  pattern_ = std::string(name_part);
  attrib_ = attrib;
  DIR* d = opendir(dir_.c_str());
  if (!d) return doserr::path_not_found;
  while (dirent* e = readdir(d))
    if (valid_83_name(e->d_name) && match_83(pattern_, e->d_name)) names_.emplace_back(e->d_name);
  closedir(d);
  // Listed in name order, as the user sees the names (upper case).
  std::sort(names_.begin(), names_.end(), [](const std::string& a, const std::string& b) {
    // Names equal but for case fall through to the size and byte comparison below, which keeps the
    // order the same on every run.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
      if (upper(a[i]) != upper(b[i])) return upper(a[i]) < upper(b[i]);
    return a.size() < b.size() || (a.size() == b.size() && a < b);
  });
  return next();
}

int find_handle::next() {
  while (pos_ < names_.size()) {
    const std::string& host_name = names_[pos_++];
    std::string host = (dir_ == "/" ? "" : dir_) + "/" + host_name;
    struct stat st;
    // The snapshot may be stale: an entry deleted since `first`, or a link that leads nowhere, is
    // passed over without ending the search.
    if (stat(host.c_str(), &st) != 0) continue;
    const bool is_dir = S_ISDIR(st.st_mode);
    if (!is_dir && !S_ISREG(st.st_mode)) continue;
    int a = stored_attrib_bits(host) | (is_dir ? attr::directory : attr::archive);
    if (!(st.st_mode & S_IWUSR)) a |= attr::read_only;
    // Hidden and system must each be asked for. A hidden file has a = 0x22; with attrib_ = 0x10,
    // 0x02 remains after the masking and the file is skipped.
    if ((a & (attr::hidden | attr::system)) & ~attrib_) continue;
    if (is_dir && !(attrib_ & attr::directory)) continue;
    found_.name.clear();
    for (char c : host_name) found_.name += upper(c);
    found_.attrib = a;
    found_.size = is_dir ? 0 : static_cast<std::uint64_t>(st.st_size);
    found_.mtime = st.st_mtime;
    return doserr::ok;
  }
  return doserr::no_more_files;
}

}  // namespace host
