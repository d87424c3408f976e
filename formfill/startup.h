// formfill/startup: formfill's start-up, from the host layer to the loaded report.
#pragma once

namespace formfill {

// Runs the start-up steps in their order; returns only when there is a
// report to work on.
void start_up(int argc, char** argv);

}  // namespace formfill
