/*
 * Start-up picks the first key, and finish acts on the last.
 */
#include "formfill/finish.h"
#include "formfill/run_loop.h"
#include "formfill/startup.h"

int main(int argc, char** argv) {
    const int start_key = formfill::start_up(argc, argv);
    formfill::finish(formfill::main_loop(start_key));
}
