// host/dosattr: the hidden bit as an extended attribute, or in a per-directory sidecar where xattrs are refused.
#include "host/dosattr.h"

#include "host/dosfile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include <sys/xattr.h>
#include <unistd.h>

namespace host {
namespace {

// Stores the hidden and system bits of a file, first trying a one-byte extended attribute. When
// the file system refuses with ENOTSUP or EPERM, the bits go to a text file named .dosattr in the
// same directory, one line of hex bits and file name per marked file. A sidecar change reads that
// file into a map, edits the map and writes it out again. forget_attrib and move_attrib deal with
// the sidecar alone, carry_attrib with the extended attribute alone.
constexpr const char* xattr_name = "user.dos.attrib";
constexpr int kept_bits = attr::hidden | attr::system;

bool xattr_refused(int err) { return err == ENOTSUP || err == EPERM; }

std::string dir_of(const std::string& p) {
  std::size_t s = p.rfind('/');
  return s == std::string::npos ? "." : (s == 0 ? "/" : p.substr(0, s));
}
std::string name_of(const std::string& p) {
  std::size_t s = p.rfind('/');
  return s == std::string::npos ? p : p.substr(s + 1);
}
// The root is treated apart to give "/.dosattr" rather than "//.dosattr".
std::string sidecar_of(const std::string& dir) { return (dir == "/" ? "" : dir) + "/.dosattr"; }

using sidecar = std::map<std::string, int>;

sidecar read_sidecar(const std::string& dir) {
  sidecar sc;
  std::ifstream in(sidecar_of(dir));
  std::string line;
  while (std::getline(in, line)) {
    // The first space ends the bits, so a name may itself contain spaces. Lines without a name, or
    // whose kept bits are 0, are dropped.
    std::size_t sp = line.find(' ');
    if (sp == std::string::npos || sp + 1 >= line.size()) continue;
    int bits = static_cast<int>(std::strtol(line.substr(0, sp).c_str(), nullptr, 16)) & kept_bits;
    if (bits) sc[line.substr(sp + 1)] = bits;
  }
  return sc;
}

// The sidecar is itself replaced whole, so a crash never loses every mark.
int write_sidecar(const std::string& dir, const sidecar& sc) {
  std::string path = sidecar_of(dir);
  if (sc.empty()) {
    unlink(path.c_str());
    return doserr::ok;
  }
  // The temporary file sits in the same directory because rename can replace a file only within
  // one file system.
  std::string tmp = path + "$";
  {
    std::ofstream out(tmp, std::ios::trunc);
    char hex[8];
    for (const auto& [name, bits] : sc) {
      std::snprintf(hex, sizeof hex, "%02x", bits);
      out << hex << ' ' << name << '\n';
    }
    // Flushing here brings out a write error while the old sidecar is still in place.
    if (!out.flush()) {
      out.close();
      unlink(tmp.c_str());
      return doserr::write_fault;
    }
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    // Saved first, since unlink may overwrite errno.
    int err = errno;
    unlink(tmp.c_str());
    return doserr_from_errno(err);
  }
  return doserr::ok;
}

int sidecar_bits(const std::string& host_path) {
  sidecar sc = read_sidecar(dir_of(host_path));
  auto it = sc.find(name_of(host_path));
  return it == sc.end() ? 0 : it->second;
}

int store_sidecar(const std::string& host_path, int bits) {
  std::string dir = dir_of(host_path);
  sidecar sc = read_sidecar(dir);
  if (bits)
    sc[name_of(host_path)] = bits;
  else if (!sc.erase(name_of(host_path)))
    return doserr::ok;
  return write_sidecar(dir, sc);
}

}  // namespace

int stored_attrib_bits(const std::string& host_path) {
  char v[4];
  ssize_t n = getxattr(host_path.c_str(), xattr_name, v, sizeof v);
  if (n > 0) return static_cast<unsigned char>(v[0]) & kept_bits;
  if (n < 0 && xattr_refused(errno)) return sidecar_bits(host_path);
  return 0;
}

int store_attrib_bits(const std::string& host_path, int bits) {
  bits &= kept_bits;
  int rc = 0;
  if (bits) {
    char v = static_cast<char>(bits);
    rc = setxattr(host_path.c_str(), xattr_name, &v, 1, 0);
  } else {
    rc = removexattr(host_path.c_str(), xattr_name);
    // ENODATA means there was no record to remove, which is the state asked for.
    if (rc != 0 && errno == ENODATA) rc = 0;
  }
  if (rc == 0) return doserr::ok;
  if (xattr_refused(errno)) return store_sidecar(host_path, bits);
  return doserr_from_errno(errno);
}

void forget_attrib(const std::string& host_path) {
  if (access(sidecar_of(dir_of(host_path)).c_str(), F_OK) == 0) store_sidecar(host_path, 0);
}

void move_attrib(const std::string& from_host, const std::string& to_host) {
  if (access(sidecar_of(dir_of(from_host)).c_str(), F_OK) != 0) return;
  int bits = sidecar_bits(from_host);
  // The bits are read before the old record goes, and the new one is written last, so a move onto
  // the same name keeps its record.
  store_sidecar(from_host, 0);
  if (bits) store_sidecar(to_host, bits);
}

void carry_attrib(const std::string& old_host, const std::string& new_host) {
  char v[4];
  ssize_t n = getxattr(old_host.c_str(), xattr_name, v, sizeof v);
  if (n > 0) setxattr(new_host.c_str(), xattr_name, v, static_cast<std::size_t>(n), 0);
  // A sidecar record is kept by name, and the new file takes the old name.
}

}  // namespace host
