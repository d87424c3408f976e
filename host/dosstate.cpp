// host/dosstate: reading and writing the carried-over DOS state file.
#include "host/dosstate.h"

#include "host/dospath.h"
#include "host/process.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace host {

// Carries the current drive and the directories from one program to the next as lines of text.
// save_dos_state writes what is formatted here, and load_dos_state hands the file's text to
// apply_dos_state, which replays it through change_dir and select_drive. Only mapped drives are
// written.
std::string format_dos_state() {
  std::string out;
  int cur = current_drive();
  if (cur >= 0) out += std::string("drive ") + static_cast<char>('A' + cur) + "\n";
  for (int d = 0; d < 26; ++d)
    if (drive_mapped(d)) out += std::string("dir ") + static_cast<char>('A' + d) + " " + current_dir(d) + "\n";
  return out;
}

void apply_dos_state(std::string_view text) {
  int drive = -1;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() == 7 && line.compare(0, 6, "drive ") == 0) {
      // "drive C" gives 2. A lower-case letter gives a number above 25, which the range test at
      // the end ignores.
      drive = line[6] - 'A';
    } else if (line.size() >= 7 && line.compare(0, 4, "dir ") == 0 && line[5] == ' ') {
      // "dir C \APPR\DATA" becomes "C:\APPR\DATA": the letter is at index 4 and the path starts at
      // 6.
      std::string path = line.substr(4, 1) + ":" + line.substr(6);
      change_dir(path);
    }
  }
  if (drive >= 0 && drive < 26) select_drive(drive);
}

bool load_dos_state() {
  const char* file = std::getenv("ERC_DOSSTATE");
  if (!file) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  apply_dos_state(text.str());
  return true;
}

void save_dos_state() {
  const char* file = std::getenv("ERC_DOSSTATE");
  if (!file) return;
  // Written beside and renamed over, so a reader never sees half a file.
  std::string tmp = std::string(file) + "$";
  {
    // The enclosing block closes the stream before the rename below.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << format_dos_state();
    if (!out.flush()) {
      out.close();
      unlink(tmp.c_str());
      return;
    }
  }
  if (std::rename(tmp.c_str(), file) != 0) unlink(tmp.c_str());
}

void register_dos_state_save() {
  static bool registered = false;
  // dos_init runs again after dos_reset, but the exit hook must be added only once.
  if (registered) return;
  registered = true;
  at_exit(save_dos_state);
}

}  // namespace host
