// formfill/state: what one run of formfill knows about the report it edits.
#pragma once

#include <string>

namespace formfill {

struct run_state {
    std::string report_name;   // first argument, unchanged
    std::string second_arg;    // "create", "DRAW", "APEX" or empty
};

run_state& state();

}  // namespace formfill
