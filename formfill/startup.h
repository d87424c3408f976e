// formfill/startup: formfill's start-up, from the host layer to the loaded report.
#pragma once

namespace formfill {

// Runs the start-up steps in their order; returns only when there is a
// report to work on, with the main loop's start key (a screen letter of
// the current section, or Enter to resume or open the section menu).
int start_up(int argc, char** argv);

}  // namespace formfill
