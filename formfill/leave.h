// formfill/leave: the one way formfill ends, with its message and exit code.
#pragma once

#include <string>

namespace formfill {

// Shows the message on row 23 (and, for a non-zero code, waits for Enter
// after "Hit RETURN when ready" on row 24), deletes the swap files,
// restores the cursor and ends the process through the host's cleanups.
[[noreturn]] void leave_program(int code, const std::string& message);

}  // namespace formfill
