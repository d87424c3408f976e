// host/doscmd_files: COPY, TYPE, DEL and REN over DOS paths with wildcards.
#include "host/doscmd_builtins.h"

#include "host/devices.h"
#include "host/dosfile.h"

#include <string>
#include <vector>

namespace host {
namespace {

// Carries out COPY, TYPE, DEL and REN on DOS paths. COPY, DEL and REN pass their patterns to
// find_files, which collects the matches of a pattern before any of them is changed, so a search
// does not run into its own results. COPY then either joins its sources through concatenate or
// copies them one by one; COPY and REN build new names with apply_83_pattern. Errors are printed
// to the command's output, and the commands return 0 or 1.
bool is_sep(char c) { return c == '\\' || c == '/' || c == ':'; }

bool has_wildcards(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

// "/B", "/A", "/V", "/Y", "/-Y": accepted; every copy here is binary.
bool is_switch(std::string_view w) {
  // The length and separator limits keep words such as "/TMP" and "/D/" as paths.
  return w.size() >= 2 && w.size() <= 3 && w[0] == '/' && w.find_first_of("\\/.:", 1) == std::string_view::npos;
}

// The directory part of a path with its separator ("C:\DIR\", "C:", "").
std::string dir_part(std::string_view path) {
  std::size_t cut = path.find_last_of("\\/");
  if (cut != std::string_view::npos) return std::string(path.substr(0, cut + 1));
  if (path.size() >= 2 && path[1] == ':') return std::string(path.substr(0, 2));
  return std::string();
}

// dir_part and name_part split a path without loss: joined again they give the same text.
// "C:A.TXT" splits into "C:" and "A.TXT".
std::string name_part(std::string_view path) { return std::string(path.substr(dir_part(path).size())); }

std::string join(std::string_view dir, std::string_view name) {
  std::string out(dir);
  // No backslash is put after "C:", because "C:A.TXT" is relative to the drive's current directory
  // and "C:\A.TXT" is not. An empty dir leaves the bare name.
  if (!out.empty() && !is_sep(out.back())) out += '\\';
  return out + std::string(name);
}

bool is_directory(std::string_view path) {
  // These forms count as directories by their spelling alone, including "C:", whose last character
  // is a separator. Whether the directory exists is not looked up.
  if (path.empty() || is_sep(path.back()) || name_part(path) == "." || name_part(path) == "..") return true;
  int a = 0;
  return dos_get_attrib(path, a) == doserr::ok && (a & attr::directory);
}

bool same_file(std::string_view a, std::string_view b) {
  std::string fa, fb;
  // Full paths are compared, so a relative and an absolute spelling of one file match. A path that
  // cannot be resolved counts as different.
  if (dos_full_path(a, fa) != doserr::ok || dos_full_path(b, fb) != doserr::ok || fa.size() != fb.size()) return false;
  for (std::size_t i = 0; i < fa.size(); ++i) {
    char x = fa[i], y = fb[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

struct found_file {
  std::string path;  // directory as given, name as found
  int attrib = 0;
};

// The files a pattern names (a directory stands for all of its files).
int find_files(std::string pattern, std::vector<found_file>& files) {
  // Devices are refused as sources, so copying from one reports "File not found".
  if (!has_wildcards(pattern) && !device_name(pattern).empty()) return doserr::file_not_found;
  if (!has_wildcards(pattern) && is_directory(pattern)) pattern = join(pattern, "*.*");
  find_handle find;
  int rc = find.first(pattern, 0);
  // A search that matches nothing may end in no_more_files, for which copy_error_text has no text
  // of its own.
  if (rc != doserr::ok) return rc == doserr::no_more_files ? doserr::file_not_found : rc;
  const std::string dir = dir_part(pattern);
  do files.push_back({dir + find.found().name, find.found().attrib});
  while (find.next() == doserr::ok);
  return doserr::ok;
}

std::string copy_error_text(int rc) {
  switch (rc) {
    case doserr::file_not_found: return "File not found";
    case doserr::path_not_found: return "Path not found";
    case doserr::access_denied: return "Access denied";
    case doserr::invalid_drive: return bad_drive_text;
    case doserr::disk_full: return "Insufficient disk space";
    default: return "File creation error";
  }
}

// Sources joined by '+' ("A+B", "A + B", "A+ B") form one group; COPY takes
// a source group and at most one destination.
std::vector<std::vector<std::string>> copy_groups(const std::vector<std::string>& words) {
  std::vector<std::vector<std::string>> groups;
  // Kept across words, which is how spaced plus signs work. For "A + B C", the lone "+" sets it, B
  // joins A's group and clears it, and C starts a second group, the destination.
  bool join_next = false;
  for (const std::string& w : words) {
    if (is_switch(w)) continue;
    std::size_t start = 0;
    // Runs one step past the last character so that the end of the word closes its final part, as
    // a '+' does.
    for (std::size_t i = 0; i <= w.size(); ++i) {
      if (i < w.size() && w[i] != '+') continue;
      std::string part = w.substr(start, i - start);
      if (!part.empty()) {
        if (join_next && !groups.empty())
          groups.back().push_back(part);
        else
          groups.push_back({part});
        join_next = false;
      }
      if (i < w.size()) join_next = true;
      start = i + 1;
    }
  }
  return groups;
}

void report_copied(dos_output& out, int count) { out.line(std::to_string(count) + " file(s) copied"); }

// Several sources into one file or device: their bytes one after the other.
int concatenate(const std::vector<found_file>& sources, const std::string& dst, dos_output& out) {
  std::string bytes, part;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    // Only the first source may be the destination itself ("COPY A+B A"):
    // any later one would already hold part of the result.
    if (i > 0 && same_file(sources[i].path, dst)) continue;
    // All sources are read into memory before anything is written, which lets the destination be
    // the first source. A failed read leaves the destination as it was.
    int rc = read_whole_file(sources[i].path, part);
    if (rc != doserr::ok) {
      out.line(copy_error_text(rc));
      report_copied(out, 0);
      return 1;
    }
    bytes += part;
  }
  std::string dev = device_name(dst);
  int rc = dev.empty() ? replace_file(dst, bytes) : write_to_device(dev, bytes);
  if (rc != doserr::ok) {
    out.line(copy_error_text(rc));
    report_copied(out, 0);
    return 1;
  }
  report_copied(out, 1);
  return 0;
}

}  // namespace

std::string apply_83_pattern(std::string_view pattern, std::string_view name) {
  // Applied to the base and the extension apart. Pattern "N*" on "REPORT" puts N in place of R and
  // then copies from position 1, giving "NEPORT". A '?' beyond the end of the found name adds
  // nothing.
  auto field = [](std::string_view p, std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < p.size(); ++i) {
      if (p[i] == '*') {
        if (i < s.size()) out.append(s.substr(i));
        break;
      }
      if (p[i] == '?') {
        if (i < s.size()) out += s[i];
      } else {
        out += p[i];
      }
    }
    return out;
  };
  std::size_t pd = pattern.find('.'), nd = name.find('.');
  // A pattern without a dot has an empty extension, so "NEW" applied to "OLD.TXT" gives "NEW", not
  // "NEW.TXT".
  std::string_view p_ext = pd == std::string_view::npos ? std::string_view{} : pattern.substr(pd + 1);
  std::string_view n_ext = nd == std::string_view::npos ? std::string_view{} : name.substr(nd + 1);
  std::string base = field(pattern.substr(0, pd), name.substr(0, nd));
  std::string ext = field(p_ext, n_ext);
  return ext.empty() ? base : base + "." + ext;
}

int dos_copy(const dos_text& tail, dos_output& out) {
  std::vector<std::vector<std::string>> groups = copy_groups(dos_words(tail));
  if (groups.empty()) {
    out.line("Required parameter missing");
    return 1;
  }
  // A second group is the destination, so it must be a single name: "A B+C" is refused.
  if (groups.size() > 2 || (groups.size() == 2 && groups[1].size() > 1)) {
    out.line("Too many parameters");
    return 1;
  }
  bool wild = false;
  std::vector<found_file> sources;
  for (const std::string& pattern : groups[0]) {
    wild = wild || has_wildcards(pattern);
    int rc = find_files(pattern, sources);
    // One source that cannot be found ends the command before anything is copied.
    if (rc != doserr::ok) {
      out.line(copy_error_text(rc));
      report_copied(out, 0);
      return 1;
    }
  }
  const bool joined = groups[0].size() > 1;
  // "COPY A+B" adds B to the end of A, as DOS did.
  std::string dst = groups.size() == 2 ? groups[1][0] : joined ? sources.front().path : ".";
  const bool to_device = !device_name(dst).empty();
  const bool to_dir = !to_device && is_directory(dst);
  const bool dst_wild = has_wildcards(dst);
  // Cases where many sources share one target. "COPY *.TXT ALL" joins the matches into ALL when
  // ALL is not a directory; copying them singly would leave just the last one.
  if (joined || (wild && !to_dir && !dst_wild && !to_device) || (to_device && sources.size() > 1)) {
    for (const found_file& f : sources)
      if (wild) out.line(f.path);
    return concatenate(sources, dst, out);
  }

  int copied = 0;
  bool failed = false;
  for (const found_file& f : sources) {
    std::string name = name_part(f.path);
    // The order of the tests matters: a device keeps its name, a directory takes the source's
    // name, and a pattern is filled from it. With "*.BAK" as destination, A.TXT goes to A.BAK.
    std::string target = to_device ? dst
                         : to_dir  ? join(dst, name)
                         : dst_wild ? dir_part(dst) + apply_83_pattern(name_part(dst), name)
                                    : dst;
    if (wild) out.line(f.path);
    // This is an error for the one file, and the loop goes on; a failed copy further down ends the
    // loop. Both lead to exit code 1.
    if (!to_device && same_file(f.path, target)) {
      out.line("File cannot be copied onto itself");
      failed = true;
      continue;
    }
    int rc = copy_file(f.path, target);
    if (rc != doserr::ok) {
      out.line(copy_error_text(rc));
      failed = true;
      break;
    }
    ++copied;
  }
  report_copied(out, copied);
  return failed || copied == 0 ? 1 : 0;
}

int dos_type(const dos_text& tail, dos_output& out) {
  std::vector<std::string> words = dos_words(tail);
  if (words.empty()) {
    out.line("Required parameter missing");
    return 1;
  }
  if (words.size() > 1) {
    out.line("Too many parameters");
    return 1;
  }
  if (!device_name(words[0]).empty()) return 0;  // devices read as empty
  if (has_wildcards(words[0])) {
    out.line("File not found");
    return 1;
  }
  int a = 0;
  // Without this test a directory would go on to read_whole_file and be reported by whatever error
  // that returns.
  if (dos_get_attrib(words[0], a) == doserr::ok && (a & attr::directory)) {
    out.line("Access denied");
    return 1;
  }
  std::string bytes;
  int rc = read_whole_file(words[0], bytes);
  if (rc != doserr::ok) {
    out.line(rc == doserr::file_not_found || rc == doserr::path_not_found ? "File not found" : "Access denied");
    return 1;
  }
  // TYPE shows a DOS text, which ends at its Ctrl-Z.
  out.write(std::string_view(bytes).substr(0, bytes.find('\x1a')));
  return 0;
}

int dos_del(const dos_text& tail, dos_output& out) {
  std::vector<std::string> patterns;
  for (const std::string& w : dos_words(tail))
    if (!is_switch(w)) patterns.push_back(w);
  if (patterns.empty()) {
    out.line("Required parameter missing");
    return 1;
  }
  bool failed = false;
  for (const std::string& pattern : patterns) {
    // A directory named alone would stand for all its files; without a
    // person to confirm that, only files named by a pattern are deleted.
    if (!has_wildcards(pattern) && is_directory(pattern)) {
      out.line("Access denied");
      failed = true;
      continue;
    }
    std::vector<found_file> files;
    if (find_files(pattern, files) != doserr::ok) {
      out.line("File not found");
      failed = true;
      continue;
    }
    for (const found_file& f : files) {
      // The read-only bit comes from the search result and is tested before dos_delete is called.
      // A refused file does not stop the others.
      if ((f.attrib & attr::read_only) || dos_delete(f.path) != doserr::ok) {
        out.line("Access denied");
        failed = true;
      }
    }
  }
  return failed ? 1 : 0;
}

int dos_ren(const dos_text& tail, dos_output& out) {
  std::vector<std::string> words = dos_words(tail);
  if (words.size() != 2) {
    out.line(words.size() < 2 ? "Required parameter missing" : "Too many parameters");
    return 1;
  }
  // The new name may not carry a drive or directory, so REN cannot move a file.
  if (words[1].find_first_of("\\/:") != std::string::npos) {
    out.line("Invalid parameter");
    return 1;
  }
  std::vector<found_file> files;
  // A directory named alone is refused, because find_files would expand it to all its files. files
  // then stays empty and the loop is skipped.
  bool failed = words[0].find_first_of("*?") == std::string::npos && is_directory(words[0]);
  if (!failed) failed = find_files(words[0], files) != doserr::ok;
  for (const found_file& f : files) {
    std::string target = dir_part(f.path) + apply_83_pattern(words[1], name_part(f.path));
    // The name is checked after the pattern is filled in, since a pattern holding '*' or '?' is
    // not yet a name. A failure does not stop the remaining renames; one message at the end covers
    // them all.
    if (!valid_83_name(target.substr(dir_part(target).size())) || dos_rename(f.path, target) != doserr::ok) failed = true;
  }
  if (failed) out.line("Duplicate file name or file not found");
  return failed ? 1 : 0;
}

}  // namespace host
