#include "formfill/leave.h"
#include "formfill/startup.h"

int main(int argc, char** argv) {
    formfill::start_up(argc, argv);
    // Report entry arrives with the page navigator; until then a report
    // argument is refused rather than opened half-way.
    formfill::leave_program(1, "Report entry is not available in this build.");
}
