// host/dospath: drive map, current drive and directories, and the case-insensitive walk from a DOS path to a host file.
#include "host/dospath.h"

#include "host/dosstate.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

// Maps DOS paths onto host directories. All state sits in one dos_world: the drive map, the
// current drive and a current directory for each drive, filled once from the environment by
// dos_init, which the public calls that use the state trigger on demand. A path is first cut into
// components by parse and measured by check_lengths, as text only; dos_to_host then walks those
// components from the drive's root, matching each with find_entry and confirming that the result
// still lies in the drive.
constexpr std::size_t max_path_chars = 79;  // "C:\...": what fits an 80-byte DOS buffer
constexpr std::size_t max_dir_chars = 63;   // "\DIR\SUB" without drive and file name

struct drive_entry {
  bool mapped = false;
  std::string root;     // canonical host directory, no trailing '/'
  std::string cwd;      // components below the root, DOS upper case, '\'-joined ("" at the root)
};

struct dos_world {
  bool initialised = false;
  std::array<drive_entry, 26> drives;
  // Remains -1 when no drive is mapped; parse then answers invalid_drive for a path without a
  // drive letter.
  int current = -1;
};

dos_world& world() {
  static dos_world w;
  return w;
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = upper(c);
  return out;
}

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

bool is_sep(char c) { return c == '\\' || c == '/'; }

// Characters DOS refuses in a name; wildcards are refused too, since only
// find first/next takes them, and it splits its pattern off first.
bool valid_component(std::string_view name) {
  // Separators need no test because parse has already split on them. Blanks and names longer than
  // 8.3 pass here, although valid_83_name rejects them for listings.
  for (unsigned char c : name) {
    if (c < 0x20) return false;
    switch (c) {
      case '"': case '*': case '+': case ',': case ':': case ';': case '<':
      case '=': case '>': case '?': case '[': case ']': case '|':
        return false;
      default: break;
    }
  }
  return true;
}

// Everything below the drive root, as a list of components, after `.` and
// `..` are applied; `..` at the root stays at the root.
struct parsed_path {
  int drive = -1;
  std::vector<std::string> parts;
};

// Works on the text alone and touches no host file. The caller must have run ensure_init, since
// the drive map and the current directories are read here.
int parse(std::string_view p, parsed_path& out) {
  dos_world& w = world();
  out = {};
  // The host calls take C strings, so an embedded NUL would make them see a shorter path than the
  // one checked here.
  if (p.find('\0') != std::string_view::npos) return doserr::path_not_found;
  if (p.size() >= 2 && p[1] == ':') {
    char d = upper(p[0]);
    if (d < 'A' || d > 'Z') return doserr::invalid_drive;
    out.drive = d - 'A';
    p.remove_prefix(2);
  } else {
    out.drive = w.current;
  }
  if (out.drive < 0 || !w.drives[out.drive].mapped) return doserr::invalid_drive;
  // Without a leading separator the path starts from that drive's own directory: with cwd
  // "APPR\DATA", both "..\X" and "C:..\X" yield the parts APPR and X.
  if (p.empty() || !is_sep(p.front())) {
    const std::string& cwd = w.drives[out.drive].cwd;
    std::size_t start = 0;
    while (start < cwd.size()) {
      std::size_t end = cwd.find('\\', start);
      if (end == std::string::npos) end = cwd.size();
      out.parts.emplace_back(cwd.substr(start, end - start));
      start = end + 1;
    }
  }
  std::size_t i = 0;
  while (i < p.size()) {
    while (i < p.size() && is_sep(p[i])) ++i;
    std::size_t j = i;
    while (j < p.size() && !is_sep(p[j])) ++j;
    std::string_view comp = p.substr(i, j - i);
    i = j;
    if (comp.empty() || comp == ".") continue;
    // Applied to the text before any link is resolved, so "LINK\.." means the directory that holds
    // the link, not the parent of its target.
    if (comp == "..") {
      if (!out.parts.empty()) out.parts.pop_back();
      continue;
    }
    // The case is kept as typed, because find_entry prefers an exact match; dir_form makes the
    // upper-case form.
    out.parts.emplace_back(comp);
  }
  return doserr::ok;
}

// Joins the first `count` parts, each with a leading '\'. An empty list gives "\", so the result
// is never empty and change_dir can strip its first character.
std::string dir_form(const std::vector<std::string>& parts, std::size_t count) {
  std::string s;
  for (std::size_t k = 0; k < count; ++k) s += "\\" + upper(parts[k]);
  return s.empty() ? std::string("\\") : s;
}

// The last part counts as a file name and is left out of the directory length.
// "C:\APPR\DATA\X.TXT" has a directory of 10 characters and a full length of 2 + 16 = 18.
int check_lengths(const parsed_path& pp) {
  std::size_t dir_len = pp.parts.empty() ? 1 : dir_form(pp.parts, pp.parts.size() - 1).size();
  std::size_t full_len = 2 + dir_form(pp.parts, pp.parts.size()).size();
  if (dir_len > max_dir_chars || full_len > max_path_chars) return doserr::path_not_found;
  return doserr::ok;
}

// The host entry in `dir` whose name matches `name` without regard to case;
// an exact match wins, else the first match in name order, so the choice
// never depends on the order the file system lists them.
bool find_entry(const std::string& dir, const std::string& name, std::string& found) {
  struct stat st;
  // lstat lets a link that leads nowhere count as present, so dos_to_host refuses it instead of
  // treating the name as free for creation.
  if (lstat((dir + "/" + name).c_str(), &st) == 0) {
    found = name;
    return true;
  }
  DIR* d = opendir(dir.c_str());
  if (!d) return false;
  bool any = false;
  while (dirent* e = readdir(d)) {
    std::string_view n = e->d_name;
    if (n == "." || n == "..") continue;
    if (same_name(n, name) && (!any || n < found)) {
      found = n;
      any = true;
    }
  }
  closedir(d);
  return any;
}

// realpath resolves every link and fails for a path that does not exist. It allocates the result
// itself, hence the free.
bool canonical(const std::string& path, std::string& out) {
  char* r = realpath(path.c_str(), nullptr);
  if (!r) return false;
  out = r;
  std::free(r);
  return true;
}

// Both paths must be canonical. The character after the root must be '/', or root "/srv/c" would
// also accept "/srv/cd"; the root "/" has no such following separator and is handled first.
bool inside(const std::string& path, const std::string& root) {
  if (root == "/") return true;
  return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                          path[root.size()] == '/');
}

// A link may point anywhere; whatever it reaches must still lie in the drive.
bool stays_inside(const std::string& host, const std::string& root) {
  std::string real;
  if (!canonical(host, real)) return false;
  return inside(real, root);
}

bool is_device_base(std::string_view base) {
  static constexpr std::array<std::string_view, 9> names = {
      "CON", "PRN", "LPT1", "LPT2", "LPT3", "AUX", "COM1", "COM2", "NUL"};
  for (std::string_view n : names)
    if (same_name(base, n)) return true;
  return false;
}

void parse_drive_map(const char* text) {
  dos_world& w = world();
  if (!text) return;
  std::string_view s = text;
  while (!s.empty()) {
    std::size_t semi = s.find(';');
    std::string_view item = s.substr(0, semi);
    s = semi == std::string_view::npos ? std::string_view{} : s.substr(semi + 1);
    // Malformed entries, and below them roots that are missing or no directory, are skipped
    // without stopping the rest. When a letter occurs twice, the later valid entry wins.
    if (item.size() < 3 || item[1] != '=') continue;
    char d = upper(item[0]);
    if (d < 'A' || d > 'Z') continue;
    std::string root;
    if (!canonical(std::string(item.substr(2)), root)) continue;
    struct stat st;
    if (stat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
    drive_entry& e = w.drives[d - 'A'];
    e.mapped = true;
    e.root = root;
    e.cwd.clear();
  }
}

// A program started directly takes its place from the host working
// directory when that lies inside a drive (the deepest mapping wins).
void start_from_host_cwd() {
  dos_world& w = world();
  w.current = -1;
  std::string here;
  if (canonical(".", here)) {
    std::size_t best = 0;
    for (int d = 0; d < 26; ++d) {
      const drive_entry& e = w.drives[d];
      // The longest root wins: with drives on "/srv" and "/srv/c", a start in "/srv/c/data"
      // selects the second. On equal roots the strict comparison keeps the lower letter.
      if (e.mapped && inside(here, e.root) && (w.current < 0 || e.root.size() > best)) {
        w.current = d;
        best = e.root.size();
      }
    }
    if (w.current >= 0) {
      drive_entry& e = w.drives[w.current];
      // For root "/srv/c" and "/srv/c/appr/data" this leaves "/appr/data", which becomes
      // "\APPR\DATA" and, once the leading separator is stripped, "APPR\DATA".
      std::string rel = here.substr(e.root == "/" ? 1 : e.root.size());
      std::string dos;
      for (char c : rel) dos += c == '/' ? '\\' : upper(c);
      while (!dos.empty() && dos.front() == '\\') dos.erase(0, 1);
      // The 1 stands for the leading '\' that cwd leaves out. If the directory is too long, the
      // drive is still chosen but stays at its root.
      if (dos.size() + 1 <= max_dir_chars) e.cwd = dos;
      return;
    }
  }
  // Reached when the host directory lies in no drive: the lowest mapped letter becomes current.
  for (int d = 0; d < 26; ++d)
    if (w.drives[d].mapped) {
      w.current = d;
      return;
    }
}

void ensure_init() {
  if (!world().initialised) dos_init();
}

}  // namespace

void dos_init() {
  dos_world& w = world();
  if (w.initialised) return;
  w = dos_world{};
  // Must be set before load_dos_state, which comes back through change_dir and select_drive to
  // ensure_init; with the flag unset, that would call dos_init again without end.
  w.initialised = true;
  parse_drive_map(std::getenv("ERC_DRIVES"));
  start_from_host_cwd();
  // Comes after the map and the starting place, because saved directories can only be applied to
  // mapped drives and the saved state overrides the place taken from the host directory.
  if (std::getenv("ERC_DOSSTATE")) {
    load_dos_state();
    register_dos_state_save();
  }
}

void dos_reset() { world() = dos_world{}; }

bool drive_mapped(int drive) {
  ensure_init();
  return drive >= 0 && drive < 26 && world().drives[drive].mapped;
}

std::string drive_root(int drive) {
  return drive_mapped(drive) ? world().drives[drive].root : std::string();
}

int current_drive() {
  ensure_init();
  return world().current;
}

int select_drive(int drive) {
  if (!drive_mapped(drive)) return doserr::invalid_drive;
  world().current = drive;
  return doserr::ok;
}

std::string current_dir(int drive) {
  if (!drive_mapped(drive)) return std::string();
  const std::string& cwd = world().drives[drive].cwd;
  // cwd is stored without its leading '\', so adding one gives "\" at the root. An unmapped drive
  // gives an empty string instead.
  return "\\" + cwd;
}

// The path is proved on the host first and then parsed again, because what gets stored is the DOS
// form, not the host path. The directory changes only after every check has passed.
int change_dir(std::string_view dos_path) {
  ensure_init();
  std::string host;
  int rc = dos_to_host(dos_path, host);
  if (rc == doserr::file_not_found) return doserr::path_not_found;
  if (rc != doserr::ok) return rc;
  struct stat st;
  if (stat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return doserr::path_not_found;
  parsed_path pp;
  parse(dos_path, pp);
  // check_lengths left the last component out of the directory limit as a file name; here it is a
  // directory too, so the whole path is measured again.
  if (dir_form(pp.parts, pp.parts.size()).size() > max_dir_chars) return doserr::path_not_found;
  std::string cwd = dir_form(pp.parts, pp.parts.size()).substr(1);
  world().drives[pp.drive].cwd = cwd;
  return doserr::ok;
}

std::string device_name(std::string_view dos_path) {
  std::size_t cut = dos_path.find_last_of("\\/");
  std::string_view name = cut == std::string_view::npos ? dos_path : dos_path.substr(cut + 1);
  // A drive prefix needs removing only when there was no separator to cut at. "C:NUL.TXT" gives
  // "NUL"; "CON:" keeps its colon here, since its second character is 'O', and loses it below.
  if (cut == std::string_view::npos && name.size() >= 2 && name[1] == ':') name.remove_prefix(2);
  std::string_view base = name.substr(0, name.find('.'));
  if (!base.empty() && base.back() == ':') base.remove_suffix(1);
  return is_device_base(base) ? upper(base) : std::string();
}

// Needs a mapped drive but no existing file, as the host directories are not consulted.
int dos_full_path(std::string_view dos_path, std::string& full) {
  ensure_init();
  parsed_path pp;
  int rc = parse(dos_path, pp);
  if (rc != doserr::ok) return rc;
  if ((rc = check_lengths(pp)) != doserr::ok) return rc;
  full = std::string(1, static_cast<char>('A' + pp.drive)) + ":" + dir_form(pp.parts, pp.parts.size());
  return doserr::ok;
}

int dos_to_host(std::string_view dos_path, std::string& host_path, bool for_create) {
  ensure_init();
  parsed_path pp;
  int rc = parse(dos_path, pp);
  if (rc != doserr::ok) return rc;
  if ((rc = check_lengths(pp)) != doserr::ok) return rc;
  // A device has no host path, so callers that accept devices must test device_name themselves.
  // Drive and length are checked earlier, so "Q:\NUL" on an unmapped Q is error 15, not 5.
  if (!device_name(dos_path).empty()) return doserr::access_denied;
  const std::string& root = world().drives[pp.drive].root;
  std::string host = root;
  for (std::size_t k = 0; k < pp.parts.size(); ++k) {
    const bool last = k + 1 == pp.parts.size();
    const std::string& comp = pp.parts[k];
    if (!valid_component(comp)) return doserr::path_not_found;
    std::string found;
    std::string parent = host;
    if (!find_entry(parent, comp, found)) {
      // Only the last component may be missing: a gap before it is error 3 even when creating.
      if (!last) return doserr::path_not_found;
      if (!for_create) return doserr::file_not_found;
      host = (parent == "/" ? "" : parent) + "/" + upper(comp);
      // realpath cannot resolve a file that does not exist yet, so its parent is tested instead.
      return stays_inside(parent, root) ? (host_path = host, doserr::ok) : doserr::access_denied;
    }
    host = (parent == "/" ? "" : parent) + "/" + found;
    struct stat st;
    if (stat(host.c_str(), &st) != 0) {
      // A link that leads nowhere is never followed, even for creation.
      return last ? doserr::access_denied : doserr::path_not_found;
    }
    // Tested at every component, so a link out of the drive is refused before anything behind it
    // is searched.
    if (!stays_inside(host, root)) return doserr::access_denied;
    if (!last && !S_ISDIR(st.st_mode)) return doserr::path_not_found;
  }
  host_path = host;
  return doserr::ok;
}

// Looks only at prefixed names: "path" reads ERC_ENV_PATH. When it is not set, `value` is left
// unchanged.
bool dos_getenv(std::string_view name, std::string& value) {
  std::string var = "ERC_ENV_" + upper(name);
  const char* v = std::getenv(var.c_str());
  if (!v) return false;
  value = v;
  return true;
}

}  // namespace host
