// host/dosstate: the current drive and each drive's current directory, carried from one program to the next in a small file.
#pragma once

#include <string>
#include <string_view>

namespace host {

// The file named by ERC_DOSSTATE is plain text, one item a line:
//   drive C
//   dir C \APPR\DATA
//   dir P \   (a drive at its root)
// A line that names an unmapped drive or a directory that no longer exists
// is skipped (that drive keeps its root), so a stale file never stops a program.

// Reads the file into the current state; false when it is missing or unreadable.
bool load_dos_state();
// Writes the current state to the file (replaced as a whole); does nothing without ERC_DOSSTATE.
void save_dos_state();
// dos_init registers save_dos_state for the way out through here.
void register_dos_state_save();

std::string format_dos_state();
void apply_dos_state(std::string_view text);

}  // namespace host
