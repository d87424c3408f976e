// formfill/state: what one run of formfill knows beyond the report state: its second argument and whether a report is open.
#pragma once

#include <string>

namespace formfill {

struct run_state {
    std::string second_arg;    // "create", "DRAW", "APEX" or empty
    bool report_open = false;  // the body is in the screen store: a hangup saves it
};

run_state& state();

// Forgets the position navigation would resume at (screen, page, field).
void clear_saved_position();

}  // namespace formfill
