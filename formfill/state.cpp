/*
 * Holds one record for the whole run, built on first use, and zeroes the three saved navigation
 * fields together.
 */
#include "formfill/state.h"

#include "form/nav_state.h"

namespace formfill {

run_state& state() {
    static run_state s;
    return s;
}

void clear_saved_position() {
    form::nav_state& nv = form::nav();
    nv.saved_letter = 0;
    nv.saved_page_offset = 0;
    nv.saved_field = 0;
}

}  // namespace formfill
