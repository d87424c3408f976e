// host/doscmd_dirs: MD, RD, CD and the drive change, on the DOS state the programs share.
#include "host/doscmd_builtins.h"

#include "host/dosfile.h"

namespace host {
namespace {

// The one directory word these commands take; false after saying what is wrong.
bool one_word(const dos_text& tail, dos_output& out, std::string& word) {
  std::vector<std::string> words = dos_words(tail);
  if (words.size() == 1) {
    word = words[0];
    return true;
  }
  out.line(words.empty() ? "Required parameter missing" : "Too many parameters");
  return false;
}

// Drives count from 0, so drive 2 gives "C:" followed by its current directory.
std::string drive_and_dir(int drive) { return std::string(1, static_cast<char>('A' + drive)) + ":" + current_dir(drive); }

}  // namespace

int dos_md(const dos_text& tail, dos_output& out) {
  std::string dir;
  // one_word has already printed the reason, so nothing more is said here.
  if (!one_word(tail, out, dir)) return 1;
  if (dos_mkdir(dir) == doserr::ok) return 0;
  out.line("Unable to create directory");
  return 1;
}

int dos_rd(const dos_text& tail, dos_output& out) {
  std::string dir;
  if (!one_word(tail, out, dir)) return 1;
  if (dos_rmdir(dir) == doserr::ok) return 0;
  out.line("Invalid path, not directory,");
  out.line("or directory not empty");
  return 1;
}

int dos_cd(const dos_text& tail, dos_output& out) {
  std::vector<std::string> words = dos_words(tail);
  if (words.empty()) {
    out.line(drive_and_dir(current_drive()));
    return 0;
  }
  if (words.size() > 1) {
    out.line("Too many parameters");
    return 1;
  }
  const std::string& w = words[0];
  // A drive alone asks for that drive's current directory and does not switch to it.
  if (w.size() == 2 && w[1] == ':') {
    // Setting bit 0x20 folds capitals to small letters: 'C' (0x43) becomes 'c' and gives 2. Other
    // characters can land just outside the alphabet, as '@' gives -1 and '[' gives 26, which the
    // range test rejects.
    int drive = (w[0] | 0x20) - 'a';
    if (drive < 0 || drive >= 26 || !drive_mapped(drive)) {
      out.line(bad_drive_text);
      return 1;
    }
    out.line(drive_and_dir(drive));
    return 0;
  }
  int rc = change_dir(w);
  if (rc == doserr::ok) return 0;
  out.line(rc == doserr::invalid_drive ? bad_drive_text : "Invalid directory");
  return 1;
}

int dos_select_drive(std::string_view drive, dos_output& out) {
  // Reads the first character unchecked, so drive must not be empty.
  int d = (drive[0] | 0x20) - 'a';
  // The range test comes first, so select_drive gets nothing outside 0 to 25.
  if (d >= 0 && d < 26 && select_drive(d) == doserr::ok) return 0;
  out.line(bad_drive_text);
  return 1;
}

}  // namespace host
