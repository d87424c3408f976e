// formfill/state: what one run of formfill knows about the report it edits.
#pragma once

#include <string>

namespace formfill {

struct run_state {
    std::string report_name;   // first argument, unchanged
    std::string second_arg;    // "create", "DRAW", "APEX" or empty
    bool save_on_exit = false;
    int autosave_counter = 0;
};

run_state& state();

}  // namespace formfill
